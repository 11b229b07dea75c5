#pragma once
// The objects that belong together behind one obstacle (the jewels of one glass case).
#include <vector>

#include "crime_missions/transportable_object.h"
#include "engine/object/behaviour.h"

class TransportableObjectsGroup : public engine::Behaviour {
 public:
  std::vector<engine::Ref<TransportableObject>> objects;

  void Describe(engine::Fields& f) override;
};
