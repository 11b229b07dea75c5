#pragma once
// A breakable prop (a bin, a sign, a hydrant, a fence part): it stands still until a body of its
// layers comes into its trigger volume, then gains a rigid body so that it can be knocked over;
// a crash is counted in the saved game, the prop disappears after lifeTime and comes back at its
// first pose resetTime later. Its model (a child with the colliders and meshes) reports contacts
// through a DynamicObjectCollider.
#include <string>
#include <vector>

#include "core/collider_trigger.h"
#include "engine/reflect/type_registry.h"
#include "engine/math/vector3.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"
#include "engine/runtime/world_event.h"
#include "engine/widgets/scene_event.h"

namespace engine {
class AudioClip;
class Collision;
class GameObject;
class Prefab;
class Rigidbody;
class Transform;
}  // namespace engine

class DynamicObject : public TZ::Global::ColliderTrigger {
 public:
  /// The movable body of the prop.
  engine::Ref<engine::GameObject> model;
  /// Optional point that sets the body's centre of mass.
  engine::Ref<engine::Transform> COM;
  float mass = 0;
  /// Seconds from the first crash until the prop disappears.
  float lifeTime = 20;
  /// Seconds from its disappearance until it is put back.
  float resetTime = 60;
  /// Layers whose bodies inside the volume make the prop movable and whose contacts always crash it.
  engine::LayerMask collisionMask;
  std::vector<engine::AudioClip*> crashClips;
  engine::Prefab* particle = nullptr;
  /// Shown while the prop is intact.
  engine::Ref<engine::GameObject> alliveObject;
  /// Raised on every crash (bound in the scene).
  engine::SceneEvent<> onCrashed;

  /// Relative speed above which a contact with a body of any layer crashes the prop.
  static constexpr float CRASH_SPEED = 10;

  /// Raised on every crash contact (the prop, the contact as its model saw it).
  static inline engine::WorldEvent<DynamicObject*, const engine::Collision&> onObjectCrashed;
  /// Props crashed so far, kept in the saved game.
  static int TotalCrashed();
  static void SetTotalCrashed(int value);
  /// The saved-game key of TotalCrashed.
  static const std::string& TotalCrashedKey();

  bool IsCrashed() const { return isCrashed_; }
  /// Bodies' colliders of collisionMask layers inside the volume.
  int Count() const { return count_; }
  /// A uniformly random crash clip, null without any.
  engine::AudioClip* crashClip() const;
  /// The rigid body made on demand, or null.
  engine::Rigidbody* Body() const;

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h) {
    h("Hide", &DynamicObject::Hide);
    h("Reset", &DynamicObject::Reset);
  }
  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// True: gives the model a rigid body when it has none; false: takes it away unless crashed.
  void SetPhysicsEnabled(bool enabled);
  /// A contact of the model, forwarded by its DynamicObjectCollider.
  void OnModelCollision(const engine::Collision& collision);
  /// The crash (collision null when it did not come from a contact).
  virtual void OnCrashed(const engine::Collision* collision);
  /// Deactivates the model and schedules Reset.
  void Hide();
  /// Puts the prop back intact at its first pose.
  void Reset();
  /// Activates the model.
  void Show();

 private:
  bool isCrashed_ = false;
  int count_ = 0;
  engine::Vector3 startPosition_, startEuler_;
  // Game times at which Hide and Reset are due (negative: none), so that a prop whose delayed
  // calls ended with its object (culled, streamed out) picks them up again when it comes back.
  double hideDue_ = -1, resetDue_ = -1;
};
