#pragma once
// One place of the taxi rides: where the pick-up or drop-off zone is put, and the spots where
// passengers wait there (and where dropped-off passengers walk to).
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"

class TaxiPosition final : public engine::Behaviour {
 public:
  /// Where the zone of a ride at this position goes.
  engine::Ref<engine::Transform> trigger;
  /// The passengers' spots.
  std::vector<engine::Ref<engine::Transform>> clients;

  /// A ride can use it: it has a zone place and at least one spot.
  bool Usable() const { return trigger && !clients.empty(); }

  void Describe(engine::Fields& f) override;
};
