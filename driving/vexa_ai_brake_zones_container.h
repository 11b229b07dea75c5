#pragma once
// The brake zones of an AI path; each is a trigger volume with a Vexa_AIBrakeZone.
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

class Vexa_AIBrakeZonesContainer final : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Transform>> brakeZones;
  void Describe(engine::Fields& f) override;
};
