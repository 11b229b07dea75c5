#pragma once
// The camera glide between the player on foot and the car: one camera leaves its rig, rides on
// this object from its own pose to another camera's pose and field of view, then goes back under
// its rig. One instance for the whole run, kept across scene loads; the play-scene driver starts
// glides on getting in and out and finishes the switch when a glide ends.
#include <functional>
#include <optional>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/world_event.h"

namespace engine {
class Camera;
class Object;
class Transform;
}  // namespace engine

/// One glide: where the camera came from and where it goes.
struct CameraTransactionState {
  /// The camera's parent when the glide began (none for a top-level camera).
  engine::Ref<engine::Transform> originParent;
  /// The camera's local pose when the glide began, given back at the end.
  engine::Vector3 startPos;
  engine::Quaternion startRot = engine::Quaternion::identity;
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::Transform> to;
  /// Target field of view, degrees.
  float fov = 60;
};

class CameraTransaction : public engine::Behaviour {
 public:
  /// Glide rate, per second of physics time.
  static constexpr float TRANSACTIONT_SPEED = 5;
  /// Distance to the target, metres, under which the glide ends.
  static constexpr float TRANSACION_TRESSHOLD = 0.03f;

  using Completion = std::function<void()>;

  /// Raised at the end of every glide.
  static inline engine::WorldEvent<> onTransactionComplete;

  /// The live instance, or none.
  static CameraTransaction* Instance();

  /// Glides camera to target's pose and field of view. A given completion runs once, at the next
  /// glide end (also when this glide is replaced before it ends); with an owner, it is dropped
  /// unrun once the owner is destroyed. Makes the "CameraTransaction" object on first use.
  static void StartTransaction(engine::Camera* camera, engine::Camera* target, Completion onComplete,
                               const engine::Object* owner = nullptr);
  static void StartTransaction(engine::Camera* camera, engine::Transform* target, float fov,
                               Completion onComplete, const engine::Object* owner = nullptr);
  /// Begins a glide on this instance, replacing a running one, without a completion.
  void StartTransaction(engine::Camera& camera, engine::Transform& target, float fov);

  /// The running glide, or none.
  const std::optional<CameraTransactionState>& CurrentTransaction() const { return current_; }
  /// Completions waiting for the next glide end.
  std::size_t PendingCompletions() const;

  void Awake() override;
  void FixedUpdate() override;

 private:
  /// Ends the glide: the camera back under its rig, then every completion.
  void Finish();
  /// Puts a glide's camera back under its rig with its local pose and the target field of view.
  static void Restore(const CameraTransactionState& state);

  std::optional<CameraTransactionState> current_;
};
