#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"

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

Transform* FindDescendant(Transform& t, std::string_view name) {
  if (t.gameObject().Name() == name) return &t;
  for (int i = 0; i < t.ChildCount(); ++i)
    if (Transform* found = FindDescendant(*t.GetChild(i), name)) return found;
  return nullptr;
}

}  // namespace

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

void Animator::Describe(Fields& f) {
  Behaviour::Describe(f);
  f("parameters", parameters);
  f("humanBones", humanBones);
  f("speed", speed);
  f("keepAnimatorControllerStateOnDisable", keepAnimatorControllerStateOnDisable);
}

void Animator::Awake() { Declare(); }

void Animator::OnDisable() {
  if (!keepAnimatorControllerStateOnDisable) Rebind();
}

void Animator::Declare() {
  if (declared_) return;
  declared_ = true;
  for (const auto& p : parameters) {
    if (Find(p.name)) {
      Debug::LogWarning("Animator '{0}': parameter '{1}' declared twice; the first is kept", Name(), p.name);
      continue;
    }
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

void Animator::Rebind() {
  for (auto& v : state_) {
    v.f = v.defaultFloat;
    v.i = v.defaultInt;
    v.b = v.defaultBool && v.type != AnimatorControllerParameterType::Trigger;
  }
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
  std::string_view human = HumanBoneName(bone);
  if (human.empty()) return nullptr;
  for (const auto& b : humanBones)
    if (b.humanName == human) return b.boneName.empty() ? nullptr : FindDescendant(transform(), b.boneName);
  return nullptr;
}

}  // namespace engine
