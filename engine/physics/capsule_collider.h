#pragma once
// A capsule along one local axis (`direction` 0 = x, 1 = y, 2 = z); `height` includes both caps.
#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  // Edited at run time on a static collider: call SettingsChanged().
  Vector3 center;
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  ColliderShape Shape() override;
  void Describe(Fields& f) override;

 private:
  float goodRadius_ = 0.5f;
  float goodHeight_ = 2.0f;
};

}  // namespace engine
