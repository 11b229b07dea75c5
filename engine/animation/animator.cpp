/*
 * Keeps an animator's parameters and runs its state machine. Declare copies the template's
 * parameters into state_, where the setters write and the transition conditions read. Update
 * advances the clock of the current state and follows the first transition that is open, and Enter
 * is the single way into a state, shared by OnEnable, Play and Update. Disabling resets the values
 * and forgets the state unless the animator is told to keep them.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"

namespace engine {

namespace {

const char* TypeName(AnimatorControllerParameterType t) {
  switch (t) {
    case AnimatorControllerParameterType::Float: return "float";
    case AnimatorControllerParameterType::Int: return "int";
    case AnimatorControllerParameterType::Bool: return "bool";
    case AnimatorControllerParameterType::Trigger: return "trigger";
  }
  return "unknown";
}

// Depth first, starting with the object itself; when several objects share the name, the first in
// child order wins.
Transform* FindDescendant(Transform& t, std::string_view name) {
  if (t.gameObject().Name() == name) return &t;
  for (int i = 0; i < t.ChildCount(); ++i)
    if (Transform* found = FindDescendant(*t.GetChild(i), name)) return found;
  return nullptr;
}

}  // namespace

// The quoted names here and in the other Describe methods are the keys of the template records, so
// renaming one cuts off existing data.
void AnimatorControllerParameter::Describe(Fields& f) {
  f("name", name);
  f("type", type);
  f("defaultFloat", defaultFloat);
  f("defaultInt", defaultInt);
  f("defaultBool", defaultBool);
}

void HumanBone::Describe(Fields& f) {
  f("humanName", humanName);
  f("boneName", boneName);
}

void AnimatorCondition::Describe(Fields& f) {
  f("mode", mode);
  f("parameter", parameter);
  f("threshold", threshold);
}

void AnimatorStateTransition::Describe(Fields& f) {
  f("destinationState", destinationState);
  f("conditions", conditions);
  f("hasExitTime", hasExitTime);
  f("exitTime", exitTime);
}

void AnimatorState::Describe(Fields& f) {
  f("name", name);
  f("transitions", transitions);
}

void Animator::Describe(Fields& f) {
  Behaviour::Describe(f);
  f("parameters", parameters);
  f("states", states);
  f("defaultState", defaultState);
  f("humanBones", humanBones);
  f("speed", speed);
  f("keepAnimatorControllerStateOnDisable", keepAnimatorControllerStateOnDisable);
}

void Animator::Awake() { Declare(); }

void Animator::OnEnable() {
  // A kept state is resumed, not entered again: its clock goes on and no onStateEnter is raised.
  // On the very first enable current_ is still empty, so the default is entered even with the keep
  // flag set.
  if (states.empty() || (!current_.empty() && keepAnimatorControllerStateOnDisable)) return;
  Enter(defaultState.empty() ? states.front().name : defaultState);
}

void Animator::OnDisable() {
  if (keepAnimatorControllerStateOnDisable) return;
  Rebind();
  // The empty name is what makes the next OnEnable enter the default state.
  current_.clear();
}

const AnimatorState* Animator::FindState(std::string_view name) const {
  for (const auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

void Animator::Play(std::string_view state) {
  if (!FindState(state)) {
    Debug::LogWarning("Animator '{0}': no state '{1}'", Name(), state);
    return;
  }
  Enter(std::string(state));
}

// Name and clock are set before the event is raised, so a listener that reads CurrentState or
// TimeInState sees the new state.
void Animator::Enter(const std::string& state) {
  current_ = state;
  timeInState_ = 0;
  onStateEnter.Raise(current_);
}

bool Animator::Holds(const AnimatorCondition& c) const {
  const Value* v = Find(c.parameter);
  // A missing parameter counts as not set: IfNot holds and every other mode fails, NotEqual
  // included.
  if (!v) return c.mode == AnimatorConditionMode::IfNot;
  float number = v->type == AnimatorControllerParameterType::Int ? static_cast<float>(v->i) : v->f;
  switch (c.mode) {
    case AnimatorConditionMode::If: return v->b;
    case AnimatorConditionMode::IfNot: return !v->b;
    case AnimatorConditionMode::Greater: return number > c.threshold;
    case AnimatorConditionMode::Less: return number < c.threshold;
    case AnimatorConditionMode::Equals: return number == c.threshold;
    case AnimatorConditionMode::NotEqual: return number != c.threshold;
  }
  return false;
}

void Animator::Update() {
  if (current_.empty()) return;
  // Speed scales the clock: at speed 2, an exitTime of 1 is reached after half a second.
  timeInState_ += Time::deltaTime() * speed;
  const AnimatorState* state = FindState(current_);
  if (!state) return;
  // The order of the list is the priority, since the first open transition ends the loop.
  for (const auto& t : state->transitions) {
    if (t.hasExitTime && timeInState_ < t.exitTime) continue;
    // With no conditions all_of is true, so such a transition is taken at once, or as soon as its
    // exit time has passed.
    if (!std::all_of(t.conditions.begin(), t.conditions.end(), [this](const AnimatorCondition& c) { return Holds(c); }))
      continue;
    // Checked before any trigger is cleared, so a transition that leads nowhere consumes nothing.
    // It still ends the frame's search, and later transitions are not tried.
    if (!FindState(t.destinationState)) {
      // A broken controller stays where it is, logged once per missing state.
      std::string key = "state:" + t.destinationState;
      // The list is shared with Writable, which stores bare parameter names; the "state:" prefix
      // keeps a state and a parameter of the same name apart.
      if (std::find(mismatchLogged_.begin(), mismatchLogged_.end(), key) == mismatchLogged_.end()) {
        mismatchLogged_.push_back(key);
        Debug::LogWarning("Animator '{0}': transition to unknown state '{1}'", Name(), t.destinationState);
      }
      return;
    }
    // Only the triggers tested by the taken transition are cleared, and before Enter, so a trigger
    // that an onStateEnter listener sets again survives.
    for (const auto& c : t.conditions)
      if (auto* v = const_cast<Value*>(Find(c.parameter)); v && v->type == AnimatorControllerParameterType::Trigger)
        v->b = false;
    Enter(t.destinationState);
    return;
  }
}

void Animator::Declare() {
  // Runs once, from Awake or from an earlier setter call. A value set before Awake is therefore
  // not overwritten by it.
  if (declared_) return;
  declared_ = true;
  for (const auto& p : parameters) {
    if (Find(p.name)) {
      Debug::LogWarning("Animator '{0}': parameter '{1}' declared twice; the first is kept", Name(), p.name);
      continue;
    }
    // The defaults are stored twice: first as the current values, then as the copy that Rebind
    // returns to.
    state_.push_back(Value{p.name, p.type, p.defaultFloat, p.defaultInt, p.defaultBool, p.defaultFloat, p.defaultInt,
                           p.defaultBool});
  }
}

const Animator::Value* Animator::Find(std::string_view name) const {
  for (const auto& v : state_)
    if (v.name == name) return &v;
  return nullptr;
}

Animator::Value* Animator::Writable(std::string_view name, AnimatorControllerParameterType type) {
  // Declared parameters must be in place first; otherwise the setter would add its own entry and
  // the template's type and default would be dropped as a duplicate.
  Declare();
  if (auto* v = const_cast<Value*>(Find(name))) {
    if (v->type == type) return v;
    std::string key(name);
    if (std::find(mismatchLogged_.begin(), mismatchLogged_.end(), key) == mismatchLogged_.end()) {
      mismatchLogged_.push_back(key);
      Debug::LogWarning("Animator '{0}': parameter '{1}' is of type {2}, not {3}; not set", Name(), key, TypeName(v->type),
                        TypeName(type));
    }
    return nullptr;
  }
  // An added parameter has zero defaults. The push may move the vector's storage, so pointers
  // handed out earlier must not be kept.
  state_.push_back(Value{std::string(name), type});
  return &state_.back();
}

void Animator::SetFloat(std::string_view name, float value) {
  if (auto* v = Writable(name, AnimatorControllerParameterType::Float)) v->f = value;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (auto* v = Writable(name, AnimatorControllerParameterType::Int)) v->i = value;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (auto* v = Writable(name, AnimatorControllerParameterType::Bool)) v->b = value;
}

void Animator::SetTrigger(std::string_view name) {
  if (auto* v = Writable(name, AnimatorControllerParameterType::Trigger)) v->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (auto* v = Writable(name, AnimatorControllerParameterType::Trigger)) v->b = false;
}

float Animator::GetFloat(std::string_view name) const {
  const Value* v = Find(name);
  return v && v->type == AnimatorControllerParameterType::Float ? v->f : 0;
}

int Animator::GetInteger(std::string_view name) const {
  const Value* v = Find(name);
  return v && v->type == AnimatorControllerParameterType::Int ? v->i : 0;
}

bool Animator::GetBool(std::string_view name) const {
  const Value* v = Find(name);
  return v && (v->type == AnimatorControllerParameterType::Bool || v->type == AnimatorControllerParameterType::Trigger) &&
         v->b;
}

bool Animator::HasParameter(std::string_view name) const { return Find(name) != nullptr; }

// Parameters added by setters stay in the list with zero values, so parameterCount does not
// shrink. Triggers are cleared whatever their declared default.
void Animator::Rebind() {
  for (auto& v : state_) {
    v.f = v.defaultFloat;
    v.i = v.defaultInt;
    v.b = v.defaultBool && v.type != AnimatorControllerParameterType::Trigger;
  }
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
  std::string_view human = HumanBoneName(bone);
  // Without this, LastBone, which has no name, could match an avatar entry whose humanName is
  // empty.
  if (human.empty()) return nullptr;
  // The first entry for the bone decides, even when its transform is not found.
  for (const auto& b : humanBones)
    if (b.humanName == human) return b.boneName.empty() ? nullptr : FindDescendant(transform(), b.boneName);
  return nullptr;
}

}  // namespace engine
