#pragma once
// A component with an enabled flag and the lifecycle that the world calls:
// Awake, OnEnable, Start, FixedUpdate, contacts, Update, routines, LateUpdate, OnDisable, OnDestroy.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/object/component.h"
#include "engine/runtime/routine.h"

namespace engine {

class Collider;
class Collision;
class ControllerColliderHit;

/// The callbacks the world calls from a list of its own, one list per kind, so that a behaviour
/// that does not override one costs nothing for it.
enum class CallbackKind { Update, LateUpdate, FixedUpdate, ApplicationPause, ApplicationFocus, Count };

/// The contact callbacks, noted the same way: most behaviours on a collider's object handle none
/// of them, and a contact delivered every step to those would walk their object for nothing.
enum class ContactCallback { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

class Behaviour : public Component {
 public:
  Behaviour() { kind_ = ObjectKind::Behaviour; }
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

  /// Records which callbacks T overrides; called on creation by AddComponent and the type
  /// registry. `&T::Update` names Behaviour::Update exactly when no class from Behaviour down to
  /// T overrides it; anything else (an override, a hidden or inaccessible name) counts as an
  /// override. A behaviour made without its static type keeps every callback.
  template <class T>
  void NoteCallbacks() {
    unsigned mask = 0;
    if (!requires { { &T::Update } -> std::same_as<void (Behaviour::*)()>; }) mask |= Bit(CallbackKind::Update);
    if (!requires { { &T::LateUpdate } -> std::same_as<void (Behaviour::*)()>; }) mask |= Bit(CallbackKind::LateUpdate);
    if (!requires { { &T::FixedUpdate } -> std::same_as<void (Behaviour::*)()>; }) mask |= Bit(CallbackKind::FixedUpdate);
    if (!requires { { &T::OnApplicationPause } -> std::same_as<void (Behaviour::*)(bool)>; })
      mask |= Bit(CallbackKind::ApplicationPause);
    if (!requires { { &T::OnApplicationFocus } -> std::same_as<void (Behaviour::*)(bool)>; })
      mask |= Bit(CallbackKind::ApplicationFocus);
    callbacks_ = mask;
    using TriggerHandler = void (Behaviour::*)(Collider&);
    using CollisionHandler = void (Behaviour::*)(const Collision&);
    unsigned contacts = 0;
    if (!requires { { &T::OnTriggerEnter } -> std::same_as<TriggerHandler>; }) contacts |= Bit(ContactCallback::TriggerEnter);
    if (!requires { { &T::OnTriggerStay } -> std::same_as<TriggerHandler>; }) contacts |= Bit(ContactCallback::TriggerStay);
    if (!requires { { &T::OnTriggerExit } -> std::same_as<TriggerHandler>; }) contacts |= Bit(ContactCallback::TriggerExit);
    if (!requires { { &T::OnCollisionEnter } -> std::same_as<CollisionHandler>; })
      contacts |= Bit(ContactCallback::CollisionEnter);
    if (!requires { { &T::OnCollisionStay } -> std::same_as<CollisionHandler>; })
      contacts |= Bit(ContactCallback::CollisionStay);
    if (!requires { { &T::OnCollisionExit } -> std::same_as<CollisionHandler>; })
      contacts |= Bit(ContactCallback::CollisionExit);
    contacts_ = contacts;
  }
  /// Whether the world calls this kind of callback on this behaviour.
  bool TakesCallback(CallbackKind kind) const { return callbacks_ & Bit(kind); }
  /// Whether this behaviour handles that contact callback (see NoteCallbacks).
  bool TakesContact(ContactCallback kind) const { return contacts_ & Bit(kind); }
  /// The ContactCallback bits it handles.
  unsigned ContactCallbacks() const { return contacts_; }
  static constexpr unsigned Bit(ContactCallback kind) { return 1u << static_cast<unsigned>(kind); }

 private:
  friend class World;
  friend class GameObject;
  friend class BehaviourList;
  static constexpr unsigned Bit(CallbackKind kind) { return 1u << static_cast<unsigned>(kind); }
  static constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);
  static constexpr std::uint32_t kNoRoutine = static_cast<std::uint32_t>(-1);

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  unsigned callbacks_ = ~0u;    // CallbackKind bits this behaviour takes
  unsigned contacts_ = ~0u;     // ContactCallback bits it handles
  std::size_t listIndex_[static_cast<int>(CallbackKind::Count)] = {kNotListed, kNotListed, kNotListed, kNotListed,
                                                                   kNotListed};
  std::size_t startIndex_ = kNotListed;      // place in the world's list of pending Starts
  std::uint32_t firstRoutine_ = kNoRoutine;  // slot of the newest of its routines (a list through the slots)
  int invokeCount_ = 0;                      // delayed calls queued for it (cancelled ones included)
};

}  // namespace engine
