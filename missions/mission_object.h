#pragma once
// A scene object shown in one phase of its mission only: while the mission runs, or while it
// does not. It attaches itself to its mission at creation; the mission and the manager switch it.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

class Mission;

class MissionObject : public engine::Behaviour {
 public:
  enum class MissionObjectType { ENABLE_OWNED = 0, DISABLE_OWNED = 1 };

  /// Its mission; when not set, the one among its parents.
  engine::Ref<Mission> owner;
  /// Bit mask over the mission types under which the manager hides it (-1: all).
  int missionMask = -1;
  MissionObjectType type = MissionObjectType::ENABLE_OWNED;
  /// Kept while the player is in an online room.
  bool supportOnline = false;
  /// Not read.
  bool any = false;

  void Describe(engine::Fields& f) override;
  void Awake() override;
};
