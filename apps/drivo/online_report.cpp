#include "apps/drivo/online_report.h"

#include "engine/log/format.h"
#include "engine/net/network_view.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "engine/widgets/text.h"
#include "online/play/network_condition_manager.h"
#include "online/profile.h"
#include "online/profile_holder.h"

namespace drivo {

std::string OnlineReport() {
  static const char* const kSignals[] = {"Off", "Right", "Left", "All"};
  std::string out;
  for (NetworkConditionManager* car : engine::World::Current().FindObjectsOfType<NetworkConditionManager>()) {
    const engine::net::NetworkView* view = car->nexoView.Get();
    if (!view || view->IsMine()) continue;
    const Profile* profile = car->gameObject().GetComponentInChildren<Profile>(true);
    const ProfileHolder* plate = profile ? profile->holder.Get() : nullptr;
    const std::string name = plate && plate->nicknameText ? plate->nicknameText->text : std::string();
    const int signals = car->Indicators >= 0 && car->Indicators <= 3 ? car->Indicators : 0;
    out += engine::Format("{0}{1} plate \"{2}\", signals {3}, horn {4}, brake {5}", out.empty() ? "Online: " : "; ",
                          car->gameObject().Name(), name, kSignals[signals], car->HornSound ? "on" : "off",
                          car->BrakeLight ? "on" : "off");
  }
  return out;
}

}  // namespace drivo
