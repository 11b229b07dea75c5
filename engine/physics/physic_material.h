#pragma once
// Surface properties of a collider: friction and bounce, and how two surfaces combine them.
// Shared by pointer; its identity is a valid map key (wheels look up ground data by it).
#include "engine/assets/asset.h"

namespace engine {

/// How two surfaces' values combine; when the two differ, the later one in this list wins:
/// Average, Minimum, Multiply, Maximum.
enum class PhysicMaterialCombine { Average = 0, Multiply = 1, Minimum = 2, Maximum = 3 };

class PhysicMaterial : public Asset {
 public:
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0.0f;
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

  void Describe(Fields& f) override;

  /// The value of a contact between two surfaces.
  static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);
  /// The material of colliders that have none.
  static const PhysicMaterial& Default();
};

}  // namespace engine
