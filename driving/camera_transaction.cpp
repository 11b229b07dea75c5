/*
 * Glides a camera to a target's pose by letting it ride on a kept object, then hands it back to
 * the rig it came from. The static StartTransaction queues the completion, finds or creates the
 * single instance and starts the glide; FixedUpdate moves the carrier, and Finish restores the
 * camera before telling anyone. The instance and the queue live in per-world state. Completions
 * belong to the queue rather than to a glide, so those of a replaced glide run when its successor
 * ends.
 */
#include "driving/camera_transaction.h"

#include <utility>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"

namespace {

// A completion waiting for the next glide end; one with an owner is dropped once the owner is gone.
struct PendingCompletion {
  CameraTransaction::Completion run;
  engine::Ref<const engine::Object> owner;
  // Tells a completion registered without an owner from one whose owner is gone, as the reference
  // is empty in both cases.
  bool owned = false;
};

struct TransactionState {
  engine::Ref<CameraTransaction> instance;
  std::vector<PendingCompletion> pending;
};

TransactionState& State() { return engine::WorldLocal<TransactionState>(); }

}  // namespace

CameraTransaction* CameraTransaction::Instance() {
  // An instance already marked for destruction counts as absent, so a new one can take over before
  // it is gone.
  CameraTransaction* live = State().instance.Get();
  return live && !live->IsDestroyRequested() ? live : nullptr;
}

std::size_t CameraTransaction::PendingCompletions() const { return State().pending.size(); }

void CameraTransaction::StartTransaction(engine::Camera* camera, engine::Camera* target, Completion onComplete,
                                         const engine::Object* owner) {
  // Without a target the 60 is only a filler, since the overload ends the glide before using it.
  StartTransaction(camera, target ? &target->transform() : nullptr, target ? target->fieldOfView : 60,
                   std::move(onComplete), owner);
}

void CameraTransaction::StartTransaction(engine::Camera* camera, engine::Transform* target, float fov,
                                         Completion onComplete, const engine::Object* owner) {
  // Queued before the check for missing arguments, so that the Finish below runs it within this
  // same call.
  if (onComplete) State().pending.push_back({std::move(onComplete), owner, owner != nullptr});
  CameraTransaction* instance = Instance();
  if (!instance) instance = &engine::GameObject::Create("CameraTransaction")->AddComponent<CameraTransaction>();
  if (!camera || !target) {
    // Nothing to glide to: ends at once, as a glide whose target is gone.
    instance->Finish();
    return;
  }
  instance->StartTransaction(*camera, *target, fov);
}

void CameraTransaction::StartTransaction(engine::Camera& camera, engine::Transform& target, float fov) {
  engine::Transform& cam = camera.transform();
  CameraTransactionState state;
  if (current_ && current_->camera.Get() == &camera) {
    // The same camera, replaced midway: it still rides here, so it keeps the rig it came from.
    state.originParent = current_->originParent;
    state.startPos = current_->startPos;
    state.startRot = current_->startRot;
  } else {
    // Another camera is handed back at once, but no completion runs yet.
    if (current_) Restore(*current_);
    state.originParent = cam.Parent();
    state.startPos = cam.LocalPosition();
    state.startRot = cam.LocalRotation();
  }
  state.camera = &camera;
  state.to = &target;
  state.fov = fov;
  current_ = std::move(state);

  // The carrier takes the camera's pose before the camera is attached, so the view does not jump
  // when the glide starts.
  transform().SetPositionAndRotation(cam.Position(), cam.Rotation());
  cam.SetParent(&transform(), true);
  cam.SetLocalPosition(engine::Vector3::zero);
  cam.SetLocalRotation(engine::Quaternion::identity);
}

void CameraTransaction::Awake() {
  TransactionState& state = State();
  if (CameraTransaction* live = Instance(); live && live != this) {
    // A second instance removes only itself and leaves the registered one and its glide untouched.
    engine::Destroy(this);
    return;
  }
  state.instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void CameraTransaction::FixedUpdate() {
  if (!current_) return;
  const float rate = engine::Time::fixedDeltaTime() * TRANSACTIONT_SPEED;
  engine::Transform* to = current_->to.Get();
  if (to) {
    transform().SetPosition(engine::Vector3::Lerp(transform().Position(), to->Position(), engine::Mathf::Clamp01(rate)));
    transform().SetRotation(engine::Quaternion::Slerp(transform().Rotation(), to->Rotation(), rate));
  }
  if (engine::Camera* camera = current_->camera.Get()) {
    camera->fieldOfView = engine::Mathf::Lerp(camera->fieldOfView, current_->fov, rate);
  }
  // Each step covers a share of what remains: at a rate of 0.1, nine tenths of the distance are
  // left. The target is therefore approached but not met exactly, and a threshold ends the glide.
  // A vanished target ends it at once.
  if (!to || engine::Vector3::Distance(transform().Position(), to->Position()) < TRANSACION_TRESSHOLD) Finish();
}

void CameraTransaction::Restore(const CameraTransactionState& state) {
  engine::Camera* camera = state.camera.Get();
  if (!camera) return;
  engine::Transform& cam = camera->transform();
  // A camera whose rig is gone goes to the top level rather than riding on this kept object.
  cam.SetParent(state.originParent.Get(), true);
  // The local pose is written after the parent, because it is measured from the original rig.
  cam.SetLocalPosition(state.startPos);
  cam.SetLocalRotation(state.startRot);
  // The camera returns to its old place but takes the glide's final field of view, which the steps
  // only approached.
  camera->fieldOfView = state.fov;
}

void CameraTransaction::Finish() {
  if (current_) {
    // The glide is cleared before any callback, so one that starts a new glide does not find this
    // one still running and restore it again.
    CameraTransactionState state = std::move(*current_);
    current_.reset();
    Restore(state);
  }
  if (onTransactionComplete.HasListeners()) onTransactionComplete.Raise();
  // Taken out first: a completion that starts the next glide registers for that glide's end.
  std::vector<PendingCompletion> due = std::exchange(State().pending, {});
  for (PendingCompletion& c : due) {
    if (c.owned && !c.owner) continue;
    c.run();
  }
}
