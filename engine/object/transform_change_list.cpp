/*
 * Keeps the watched transforms in a dense array and the changed ones in a queue, tied together by
 * indices: a transform holds its place in watched_, and that entry holds its slot in changed_. The
 * queued_ flag admits a transform once, until Take hands the queue over and clears the flags.
 */
#include "engine/object/transform_change_list.h"

#include <vector>

#include "engine/object/transform.h"

namespace engine {

TransformChangeList::~TransformChangeList() {
  for (const Watched& w : watched_) {
    Transform* t = w.transform;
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
  watched_.push_back({&t, -1});
}

void TransformChangeList::Unwatch(Transform& t) {
  if (t.watcher_ != this || --t.watchCount_ > 0) return;
  Watched& entry = watched_[static_cast<size_t>(t.watchIndex_)];
  if (t.queued_) {
    // Nulled, not erased: erasing would shift the slots that other entries' queueIndex values
    // name.
    changed_[static_cast<size_t>(entry.queueIndex)] = nullptr;
    if (--queuedCount_ == 0) changed_.clear();  // nothing but null slots left
  }
  // The last entry fills the gap and takes over its index: unwatching A in A, B, C leaves C, B. If
  // t is itself last, this rewrites its own index, so t is reset only afterwards.
  entry = watched_.back();
  entry.transform->watchIndex_ = t.watchIndex_;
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
  watched_[static_cast<size_t>(t.watchIndex_)].queueIndex = static_cast<int>(changed_.size());
  changed_.push_back(&t);
  ++queuedCount_;
}

void TransformChangeList::Take(std::vector<Transform*>& out) {
  out.clear();
  out.swap(changed_);
  if (out.size() != static_cast<size_t>(queuedCount_)) std::erase(out, nullptr);
  queuedCount_ = 0;
  for (Transform* t : out) t->queued_ = false;
}

}  // namespace engine
