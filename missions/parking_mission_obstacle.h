#pragma once
// Marks an obstacle of a parking course: its box (the navigation obstacle's, around the object's
// position, unrotated) keeps traffic and pedestrians from spawning there while the course runs.
#include "engine/math/bounds.h"
#include "engine/object/behaviour.h"

class ParkingMissionObstacle final : public engine::Behaviour {
 public:
  /// World position plus the navigation obstacle's centre, with its size; empty without one.
  engine::Bounds bounds() const;
};
