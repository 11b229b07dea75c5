/*
 * Finds the movers and props in the scene on each call and turns them into at most one line per
 * report. An empty string means the scene has none, and SessionLog then skips the line.
 */
#include "apps/drivo/scenery_report.h"

#include "core/dynamic_object.h"
#include "core/simple_waypoints_move_object.h"
#include "core/waypoints_move_object.h"
#include "engine/log/format.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"

namespace drivo {
namespace {

// Only x and z are printed, so a change in height does not show.
std::string Place(const engine::GameObject& go) {
  const engine::Vector3 p = go.transform().Position();
  return engine::Format("({0:0.0}, {1:0.0})", p.x, p.z);
}

}  // namespace

std::string LakeReport() {
  std::string boat, ferry;
  for (auto* mover : engine::FindObjectsOfType<WaypointsMoveObject>()) {
    const engine::GameObject& go = mover->gameObject();
    if (go.Name() == "Boat")
      boat = engine::Format("boat {0} to point {1}", Place(go), mover->waypoint());
    else if (go.Name() == "Ferry") {
      // The ferry can carry two movers: while the looping one is disabled, the point comes from
      // the simple one, or is 0 if that is missing.
      const auto* crossing = go.GetComponent<SimpleWaypointsMoveObject>();
      const std::string leg = mover->Enabled() ? std::string("on its loop")
                                               : engine::Format("on its crossing to point {0}",
                                                                crossing ? crossing->waypoint() : 0);
      ferry = engine::Format("ferry {0} {1}", Place(go), leg);
    }
  }
  if (boat.empty() && ferry.empty()) return {};
  // The comma appears only when both parts are there.
  return "Lake: " + boat + (boat.empty() || ferry.empty() ? "" : ", ") + ferry;
}

std::string PropsReport() {
  const auto props = engine::FindObjectsOfType<DynamicObject>();
  if (props.empty()) return {};
  int crashed = 0;
  // Each bool adds 0 or 1.
  for (auto* p : props) crashed += p->IsCrashed();
  return engine::Format("Props: {0} of {1} knocked over, TotalCrashed {2}", crashed, props.size(),
                        DynamicObject::TotalCrashed());
}

}  // namespace drivo
