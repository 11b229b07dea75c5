/*
 * Turns the friction or bounce values of two touching surfaces into one number: the stronger of
 * their two combine modes is chosen first and then applied to both values.
 */
#include "engine/physics/physic_material.h"

#include <algorithm>

#include "engine/reflect/fields.h"

namespace engine {
namespace {
// The enum's stored numbers put Multiply (1) below Minimum (2), so comparing them directly would
// swap those two ranks.
int Priority(PhysicMaterialCombine m) {
  switch (m) {
    case PhysicMaterialCombine::Average: return 0;
    case PhysicMaterialCombine::Minimum: return 1;
    case PhysicMaterialCombine::Multiply: return 2;
    case PhysicMaterialCombine::Maximum: return 3;
  }
  return 0;
}
}  // namespace

void PhysicMaterial::Describe(Fields& f) {
  f("dynamicFriction", dynamicFriction);
  f("staticFriction", staticFriction);
  f("bounciness", bounciness);
  f("frictionCombine", frictionCombine);
  f("bounceCombine", bounceCombine);
}

float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
  // A tie means both modes are equal, so the result does not depend on argument order. Average 0.2
  // against Multiply 0.8 gives 0.16.
  PhysicMaterialCombine mode = Priority(modeA) >= Priority(modeB) ? modeA : modeB;
  switch (mode) {
    case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
    case PhysicMaterialCombine::Minimum: return std::min(a, b);
    case PhysicMaterialCombine::Multiply: return a * b;
    case PhysicMaterialCombine::Maximum: return std::max(a, b);
  }
  return (a + b) * 0.5f;
}

const PhysicMaterial& PhysicMaterial::Default() {
  // Built on the first call and shared by later callers.
  static PhysicMaterial material;
  return material;
}

}  // namespace engine
