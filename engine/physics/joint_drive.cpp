/*
 * Names the drive's spring, damper and force cap for loading and saving.
 */
#include "engine/physics/joint_drive.h"

#include "engine/reflect/fields.h"

namespace engine {

void JointDrive::Describe(Fields& f) {
  f("positionSpring", positionSpring);
  f("positionDamper", positionDamper);
  f("maximumForce", maximumForce);
}

}  // namespace engine
