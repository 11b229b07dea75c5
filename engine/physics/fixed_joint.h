#pragma once
// Holds two bodies (or a body and the world) in their relative pose.
#include "engine/physics/joint.h"

namespace engine {

class FixedJoint : public Joint {
 public:
  std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) override;
  bool ApplySettings(btTypedConstraint& constraint, float step) override;
};

}  // namespace engine
