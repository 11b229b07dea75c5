#pragma once
// A component with an enabled flag and the lifecycle that the world calls:
// Awake, OnEnable, Start, FixedUpdate, contacts, Update, routines, LateUpdate, OnDisable, OnDestroy.
#include <string_view>

#include "engine/object/component.h"
#include "engine/runtime/routine.h"

namespace engine {

class Collider;
class Collision;
class ControllerColliderHit;

class Behaviour : public Component {
 public:
  bool Enabled() const { return enabled_; }
  /// Runs OnEnable / OnDisable at once when the object is active.
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Lifecycle, called by the world (never call these yourself).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnGUI() {}

  // Contacts, called after each physics step.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  /// Runs the routine until its first wait, then every frame as its waits say. Refused (logged,
  /// empty handle) on an inactive object. Routines end when this behaviour is disabled or destroyed,
  /// when its object is deactivated, or by StopRoutine / StopAllRoutines.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  /// Delayed calls of a named handler (see TypeRegistry handlers), in game time.
  void Invoke(std::string_view handler, float delay);
  void InvokeRepeating(std::string_view handler, float delay, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(std::string_view handler);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view handler) const;

 private:
  friend class World;
  friend class GameObject;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  std::size_t liveIndex_ = 0;   // place in the world's list of enabled behaviours
};

}  // namespace engine
