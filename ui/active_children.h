#pragma once
// Components below an object whose objects are active (their own flags, up to the object).
// Read this way, rather than by active-in-hierarchy, a lookup made while the tree is being
// activated (Awake, OnEnable) already sees the children that are about to become active.
#include <vector>

#include "engine/object/component.h"
#include "engine/object/transform.h"

template <class T>
std::vector<T*> ActiveComponentsBelow(const engine::Component& root) {
  std::vector<T*> out;
  for (T* c : root.GetComponentsInChildren<T>(true)) {
    bool active = true;
    for (const engine::Transform* t = &c->transform(); t && t != &root.transform(); t = t->Parent())
      active = active && t->gameObject().ActiveSelf();
    if (active) out.push_back(c);
  }
  return out;
}

template <class T>
T* ActiveComponentBelow(const engine::Component& root) {
  auto all = ActiveComponentsBelow<T>(root);
  return all.empty() ? nullptr : all.front();
}
