/*
 * Gives the motor's settings the keys they have in records.
 */
#include "engine/physics/joint_motor.h"

#include "engine/reflect/fields.h"

namespace engine {

void JointMotor::Describe(Fields& f) {
  f("targetVelocity", targetVelocity);
  f("force", force);
  f("freeSpin", freeSpin);
}

}  // namespace engine
