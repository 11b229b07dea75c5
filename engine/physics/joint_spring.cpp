/*
 * Gives the spring's settings the keys they have in records.
 */
#include "engine/physics/joint_spring.h"

#include "engine/reflect/fields.h"

namespace engine {

void JointSpring::Describe(Fields& f) {
  f("spring", spring);
  f("damper", damper);
  f("targetPosition", targetPosition);
}

}  // namespace engine
