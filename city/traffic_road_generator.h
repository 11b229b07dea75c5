#pragma once
// The designer's marker of the traffic point being edited; nothing in play.
#include "city/traffic_point.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"

class TrafficRoadGenerator final : public engine::Behaviour {
 public:
  engine::Ref<TrafficPoint> activePoint;

  void Describe(engine::Fields& f) override {
    engine::Behaviour::Describe(f);
    f("activePoint", activePoint);
  }
};
