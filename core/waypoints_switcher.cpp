/*
 * Flips two movers into opposite states, on call or when the additional one reports its last
 * point, which is heard only while this component is enabled.
 */
#include "core/waypoints_switcher.h"

#include "core/simple_waypoints_move_object.h"
#include "core/waypoints_move_object.h"
#include "engine/reflect/fields.h"

void WaypointsSwitcher::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("main", main);
  f("additional", additional);
}

void WaypointsSwitcher::OnEnable() {
  if (additional) additional->OnReachLastPoint.Subscribe(this, &WaypointsSwitcher::Switch);
}

void WaypointsSwitcher::OnDisable() {
  if (additional) additional->OnReachLastPoint.Unsubscribe(this, &WaypointsSwitcher::Switch);
}

void WaypointsSwitcher::Switch() {
  if (!main || !additional) return;
  main->SetEnabled(!main->Enabled());
  // Reads main after its flip, so the two end up opposite even if both were enabled before.
  additional->SetEnabled(!main->Enabled());
  if (additional->Enabled()) additional->SetWaypoint(0);
}
