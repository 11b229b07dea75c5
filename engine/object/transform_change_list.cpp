#include "engine/object/transform_change_list.h"

#include <algorithm>

#include "engine/object/transform.h"

namespace engine {

TransformChangeList::~TransformChangeList() {
  for (Transform* t : watched_) {
    t->watcher_ = nullptr;
    t->watchCount_ = 0;
    t->watchIndex_ = -1;
    t->queued_ = false;
  }
}

void TransformChangeList::Watch(Transform& t) {
  if (t.watcher_ && t.watcher_ != this) t.watcher_->Unwatch(t);  // one watcher per transform
  if (t.watcher_ == this) {
    ++t.watchCount_;
    return;
  }
  t.watcher_ = this;
  t.watchCount_ = 1;
  t.watchIndex_ = static_cast<int>(watched_.size());
  watched_.push_back(&t);
}

void TransformChangeList::Unwatch(Transform& t) {
  if (t.watcher_ != this || --t.watchCount_ > 0) return;
  if (t.queued_) changed_.erase(std::find(changed_.begin(), changed_.end(), &t));
  Transform* last = watched_.back();
  watched_[static_cast<size_t>(t.watchIndex_)] = last;
  last->watchIndex_ = t.watchIndex_;
  watched_.pop_back();
  t.watcher_ = nullptr;
  t.watchCount_ = 0;
  t.watchIndex_ = -1;
  t.queued_ = false;
}

void TransformChangeList::Touch(Transform& t) {
  if (t.watcher_ == this && !t.queued_) Queue(t);
}

void TransformChangeList::Queue(Transform& t) {
  t.queued_ = true;
  changed_.push_back(&t);
}

void TransformChangeList::Take(std::vector<Transform*>& out) {
  out.clear();
  out.swap(changed_);
  for (Transform* t : out) t->queued_ = false;
}

}  // namespace engine
