/*
 * Finds components by type on an object, down its subtree or up its parents. Matching uses
 * dynamic_cast, so T may be a base class or an interface as well as the exact type. Components
 * already marked for destruction are passed over. Results are plain pointers that the objects
 * still own.
 */
#pragma once
// Template bodies of the component lookups; they need Component, GameObject and Transform
// complete, so transform.h includes this last.
#include "engine/object/transform.h"

namespace engine {

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (!c->IsDestroyRequested())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (!c->IsDestroyRequested())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

namespace detail {
// Walks depth first, an object before its children and children in order, so the first hit is the
// object's own component if it has one.
template <class T, class Out>
void CollectInChildren(const Transform& t, bool includeInactive, Out& out, bool firstOnly) {
  const GameObject& go = t.gameObject();
  // Ends the whole branch: below an inactive object nothing is active in the hierarchy either.
  if (!includeInactive && !go.ActiveInHierarchy()) return;
  for (auto& c : go.Components()) {
    if (c->IsDestroyRequested()) continue;
    if (auto* p = dynamic_cast<T*>(c.get())) {
      out.push_back(p);
      if (firstOnly) return;
    }
  }
  for (int i = 0; i < t.ChildCount(); ++i) {
    CollectInChildren<T>(*t.GetChild(i), includeInactive, out, firstOnly);
    // A hit deeper down shows only as a non-empty list, so the list must start out empty when
    // firstOnly is set.
    if (firstOnly && !out.empty()) return;
  }
}
}  // namespace detail

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  detail::CollectInChildren<T>(transform(), includeInactive, out, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  detail::CollectInChildren<T>(transform(), includeInactive, out, false);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = &transform(); t; t = t->Parent()) {
    // Goes on upwards instead of stopping, because an inactive object can have active parents.
    // With an inactive child under an active root, the child is skipped and the root is still
    // searched.
    if (!includeInactive && !t->gameObject().ActiveInHierarchy()) continue;
    if (auto* p = t->gameObject().GetComponent<T>()) return p;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> out;
  for (const Transform* t = &transform(); t; t = t->Parent()) {
    if (!includeInactive && !t->gameObject().ActiveInHierarchy()) continue;
    for (auto* p : t->gameObject().GetComponents<T>()) out.push_back(p);
  }
  return out;
}

// The Component versions start from the owning object, so a component can find itself, and they
// need it to be attached.
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const {
  return gameObject_->GetComponentInChildren<T>(inc);
}
template <class T> T* Component::GetComponentInParent(bool inc) const {
  return gameObject_->GetComponentInParent<T>(inc);
}
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
  return gameObject_->GetComponentsInChildren<T>(inc);
}
template <class T> std::vector<T*> Component::GetComponentsInParent(bool inc) const {
  return gameObject_->GetComponentsInParent<T>(inc);
}
template <class T> bool Component::TryGetComponent(T*& out) const { return gameObject_->TryGetComponent(out); }
template <class A> void Component::SendMessage(std::string_view handler, const A& arg) const {
  gameObject_->SendMessage(handler, MessageArg(arg));
}

}  // namespace engine
