/*
 * Welds two bodies with a six-axis spring constraint whose ranges are closed to zero. There are no
 * settings to push later, so the step call reports no change.
 */
#include "engine/physics/fixed_joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

namespace engine {

std::unique_ptr<btTypedConstraint> FixedJoint::CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                                const btTransform& frameA, const btTransform& frameB) {
  auto c = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB);
  // Equal lower and upper limits lock an axis; a lower limit above the upper would free it.
  c->setLinearLowerLimit(btVector3(0, 0, 0));
  c->setLinearUpperLimit(btVector3(0, 0, 0));
  c->setAngularLowerLimit(btVector3(0, 0, 0));
  c->setAngularUpperLimit(btVector3(0, 0, 0));
  return c;
}

bool FixedJoint::ApplySettings(btTypedConstraint&, float) { return false; }

}  // namespace engine
