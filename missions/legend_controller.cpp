/*
 * Sets the legend icons from the stored completion of their missions each time the component is
 * enabled; a mission completed while it stays enabled shows at the next enabling.
 */
#include "missions/legend_controller.h"

#include "engine/object/game_object.h"
#include "missions/mission.h"

void LegendController::MissionLegendIcon::Describe(engine::Fields& f) {
  f("icon", icon);
  f("mode", mode);
  f("missions", missions);
}

void LegendController::OnEnable() {
  for (const MissionLegendIcon& entry : icons) {
    bool completed = true;
    for (const auto& mission : entry.missions)
      if (mission && !mission->IsCompleted()) completed = false;
    const bool active = entry.mode == MissionLegendIcon::Mode::ENABLE_ON_COMPLETE ? completed : !completed;
    if (entry.icon) entry.icon->SetActive(active);
  }
}

void LegendController::Describe(engine::Fields& f) { f("icons", icons); }
