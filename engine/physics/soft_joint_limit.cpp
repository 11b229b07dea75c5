/*
 * Lists a joint limit's values for reflection, each under its field name.
 */
#include "engine/physics/soft_joint_limit.h"

#include "engine/reflect/fields.h"

namespace engine {

void SoftJointLimit::Describe(Fields& f) {
  f("limit", limit);
  f("bounciness", bounciness);
  f("contactDistance", contactDistance);
}

}  // namespace engine
