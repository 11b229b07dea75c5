/*
 * Answers waypoint lookups with a range check and measures the path once on waking, storing the
 * length that PathDistance returns.
 */
#include "driving/vexa_ai_waypoints_container.h"

#include "engine/log/debug.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"

engine::Transform* Vexa_AIWaypointsContainer::Get(int index) const {
  if (index < 0 || index >= Count()) {
    engine::Debug::LogError("Waypoints container {0} has no waypoint {1} ({2} waypoints)", Name(), index, Count());
    return nullptr;
  }
  return waypoints[index].Get();
}

float Vexa_AIWaypointsContainer::CalculatePathDistance() {
  const int n = Count();
  float total = 0;
  // Three points give two legs when open and three when closed. An empty list gives none, so the
  // modulo below never divides by 0.
  for (int i = 0; i < n - 1 + (closeCircle ? 1 : 0); ++i) {
    engine::Transform* a = waypoints[i].Get();
    engine::Transform* b = waypoints[(i + 1) % n].Get();
    // A waypoint that is gone drops both legs touching it.
    if (a && b) total += (b->Position() - a->Position()).magnitude();
  }
  pathDistance_ = total;
  return total;
}

void Vexa_AIWaypointsContainer::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("closeCircle", closeCircle);
  f("waypoints", waypoints);
  f("passDistance", passDistance);
}

void Vexa_AIWaypointsContainer::Awake() { CalculatePathDistance(); }
