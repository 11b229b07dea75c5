#pragma once
// On the map marker template of missions: the marker's double-reward mark.
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"

class MissionMarkerHolder : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> doubleRewardUI;

  void Describe(engine::Fields& f) override { f("doubleRewardUI", doubleRewardUI); }
};
