/*
 * Builds log text about networked cars by polling the world. OnlineReport keeps nothing between
 * calls and describes the cars whose network view is not the player's. OnlineLeaveReport::Update
 * keeps state from frame to frame: it notes the player's own network car while there is one,
 * starts a wait once the current car is a different kind, and a second later gives one line with
 * both poses.
 */
#include "apps/drivo/online_report.h"

#include "core/scenes/game_controller.h"
#include "engine/log/format.h"
#include "engine/net/network_view.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "engine/widgets/text.h"
#include "online/play/network_condition_manager.h"
#include "online/profile.h"
#include "online/profile_holder.h"

namespace drivo {
namespace {

std::string Pose(const engine::Vector3& p, float heading) {
  return engine::Format("({0:0.0}, {1:0.0}, {2:0.0}) heading {3:0.0}", p.x, p.y, p.z, heading);
}

}  // namespace

std::string OnlineReport() {
  static const char* const kSignals[] = {"Off", "Right", "Left", "All"};
  std::string out;
  for (NetworkConditionManager* car : engine::World::Current().FindObjectsOfType<NetworkConditionManager>()) {
    const engine::net::NetworkView* view = car->nexoView.Get();
    if (!view || view->IsMine()) continue;
    const Profile* profile = car->gameObject().GetComponentInChildren<Profile>(true);
    const ProfileHolder* plate = profile ? profile->holder.Get() : nullptr;
    // A car without a profile, plate or nickname text is still listed, with an empty plate.
    const std::string name = plate && plate->nicknameText ? plate->nicknameText->text : std::string();
    // The value indexes kSignals, so anything outside 0 to 3 is shown as "Off".
    const int signals = car->Indicators >= 0 && car->Indicators <= 3 ? car->Indicators : 0;
    out += engine::Format("{0}{1} plate \"{2}\", signals {3}, horn {4}, brake {5}", out.empty() ? "Online: " : "; ",
                          car->gameObject().Name(), name, kSignals[signals], car->HornSound ? "on" : "off",
                          car->BrakeLight ? "on" : "off");
  }
  return out;
}

std::string OnlineLeaveReport::Update(float now) {
  const GameController* game = GameController::Instance();
  engine::GameObject* car = game ? game->CurrentCar.gameObject.Get() : nullptr;
  if (!car) return {};
  const engine::net::NetworkView* view = car->GetComponent<engine::net::NetworkView>();
  // Name and pose are copied each frame because the network car may no longer exist when the line
  // is written. Resetting leftAt_ drops a wait that was under way when the player went online
  // again.
  if (view && view->IsInstantiated() && view->IsMine()) {
    online_ = car->Name();
    onlinePosition_ = car->transform().Position();
    onlineHeading_ = car->transform().EulerAngles().y;
    leftAt_ = -1;
    return {};
  }
  if (online_.empty()) return {};
  // A change of car during the wait starts the second anew. With leftAt_ at 20, the line comes at
  // the first call with now at 21 or later.
  if (leftAt_ < 0 || offline_.Get() != car) {
    offline_ = car;
    leftAt_ = now;
  }
  if (now < leftAt_ + 1) return {};
  std::string line = engine::Format("Left online: {0} last at {1}, {2} at {3}", online_, Pose(onlinePosition_, onlineHeading_),
                                    car->Name(), Pose(car->transform().Position(), car->transform().EulerAngles().y));
  // The emptied name makes later calls return early until the next online stay, which keeps it to
  // one line per stay.
  online_.clear();
  offline_ = nullptr;
  leftAt_ = -1;
  return line;
}

}  // namespace drivo
