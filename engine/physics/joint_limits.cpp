/*
 * Lets one function both load and save a hinge's limits.
 */
#include "engine/physics/joint_limits.h"

#include "engine/reflect/fields.h"

namespace engine {

void JointLimits::Describe(Fields& f) {
  f("min", min);
  f("max", max);
  f("bounciness", bounciness);
}

}  // namespace engine
