#pragma once
// The enabled behaviours of active objects that take one kind of callback, in the order they
// were enabled. Adding and removing are O(1) (a removal leaves a hole); the holes close in one
// pass after a walk, so a frame costs what the list holds, never what the world holds.
#include <cstddef>
#include <vector>

#include "engine/object/behaviour.h"

namespace engine {

class BehaviourList {
 public:
  explicit BehaviourList(CallbackKind kind) : kind_(static_cast<int>(kind)) {}

  void Add(Behaviour& b) {
    if (holes_ * 2 > items_.size() + 16) Compact();  // lists that are seldom walked stay small
    b.listIndex_[kind_] = items_.size();
    items_.push_back(&b);
  }
  void Remove(Behaviour& b) {
    std::size_t& i = b.listIndex_[kind_];
    if (i < items_.size() && items_[i] == &b) {
      items_[i] = nullptr;
      ++holes_;
    }
    i = Behaviour::kNotListed;
  }
  /// Calls fn on each listed behaviour; those added during the walk wait for the next one.
  template <class Fn>
  void ForEach(Fn&& fn) {
    ++walking_;
    std::size_t n = items_.size();
    for (std::size_t i = 0; i < n; ++i)
      if (Behaviour* b = items_[i]) fn(*b);
    --walking_;
    Compact();
  }
  std::size_t size() const { return items_.size() - holes_; }

 private:
  void Compact() {
    if (holes_ == 0 || walking_) return;
    std::size_t out = 0;
    for (Behaviour* b : items_)
      if (b) {
        b->listIndex_[kind_] = out;
        items_[out++] = b;
      }
    items_.resize(out);
    holes_ = 0;
  }

  int kind_;
  std::vector<Behaviour*> items_;
  std::size_t holes_ = 0;
  int walking_ = 0;
};

}  // namespace engine
