#pragma once
// A sphere; its radius scales with the largest axis of the object's scale.
#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  // Edited at run time on a static collider: call SettingsChanged().
  Vector3 center;
  float radius = 0.5f;

  ColliderShape Shape() override;
  void Describe(Fields& f) override;

 private:
  float goodRadius_ = 0.5f;
};

}  // namespace engine
