#pragma once
// A box, centred at `center` in the object's space, `size` along its axes (scaled by the object).
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  // Edited at run time on a static collider: call SettingsChanged().
  Vector3 center;
  Vector3 size{1, 1, 1};

  ColliderShape Shape() override;
  void Describe(Fields& f) override;

 private:
  Vector3 goodSize_{1, 1, 1};
};

}  // namespace engine
