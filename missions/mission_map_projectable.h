#pragma once
// The map marker of a mission; the mission refreshes it whenever it resets, hides or locks.
#include "city/map_projectable.h"
#include "engine/object/ref.h"

class Mission;

class MissionMapProjectable : public MapProjectable {
 public:
  /// Its mission; when not set, the one among its parents.
  engine::Ref<Mission> mission;

  void Describe(engine::Fields& f) override;
  void Awake() override;
};
