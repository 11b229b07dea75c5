/*
 * Gives a new contact its friction and bounce by finding the collider on each side and mixing the
 * values of their two materials.
 */
#include "engine/physics/contact_materials.h"

#include "engine/physics/collider.h"
#include "engine/physics/physic_material.h"

namespace engine::detail {

bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
  Collider* a = ColliderOf(w0->getCollisionObject(), index0);
  Collider* b = ColliderOf(w1->getCollisionObject(), index1);
  // A side without a collider or a material of its own still takes part, with the default's values
  // and combine modes.
  const PhysicMaterial& ma = a && a->sharedMaterial ? *a->sharedMaterial : PhysicMaterial::Default();
  const PhysicMaterial& mb = b && b->sharedMaterial ? *b->sharedMaterial : PhysicMaterial::Default();
  cp.m_combinedFriction = PhysicMaterial::Combine(ma.dynamicFriction, ma.frictionCombine, mb.dynamicFriction, mb.frictionCombine);
  cp.m_combinedRestitution = PhysicMaterial::Combine(ma.bounciness, ma.bounceCombine, mb.bounciness, mb.bounceCombine);
  return true;
}

}  // namespace engine::detail
