/*
 * Fills the type registry with the physics types and connects painting to physics. Both happen in
 * one call: the registrations bind each type to a string, then a raycast callback is handed to
 * PaintScreenHit. That callback captures nothing, so it depends on neither the registry nor this
 * call's lifetime.
 */
#include "engine/physics/register_physics.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/paint_screen_hit.h"

namespace engine {

// The strings are the keys scene files use; changing one orphans scenes that hold the old name.
void RegisterPhysicsTypes(TypeRegistry& r) {
  r.Register<Collider>("Collider");
  r.Register<BoxCollider>("BoxCollider");
  r.Register<SphereCollider>("SphereCollider");
  r.Register<CapsuleCollider>("CapsuleCollider");
  r.Register<MeshCollider>("MeshCollider");
  r.Register<WheelCollider>("WheelCollider");
  r.Register<Rigidbody>("Rigidbody");
  r.Register<Joint>("Joint");
  r.Register<FixedJoint>("FixedJoint");
  r.Register<HingeJoint>("HingeJoint");
  r.Register<ConfigurableJoint>("ConfigurableJoint");
  r.Register<PhysicMaterial>("PhysicMaterial");
  r.Register<PhysicsSettings>("PhysicsSettings");
  // The painting package's fingers land on colliders, which only this module sees.
  PaintScreenHit::SetRaycaster([](const Ray& ray, float maxDistance, int layerMask, PaintScreenHit::SurfaceHit& hit) {
    RaycastHit h;
    // Paintable bodies are triggers: they take touches, not contacts.
    if (!Physics::Raycast(ray, h, maxDistance, layerMask, QueryTriggerInteraction::Collide)) return false;
    // Only place and normal cross over; after a miss the caller's hit is left as it was.
    hit.point = h.point;
    hit.normal = h.normal;
    return true;
  });
}

}  // namespace engine
