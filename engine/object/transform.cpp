/*
 * Keeps local position, rotation and scale as the source of truth and derives world matrices from
 * them on demand. A setter stores local values and calls MarkDirty, which flags the whole subtree;
 * the next world read recomputes what it needs, pulling from the parents upward. World setters
 * first convert into the parent's space and then store local values. Hierarchy edits go through
 * SetParent, which keeps the parent link, the parent's child list and the world's records in step.
 */
#include "engine/object/transform.h"
#include "engine/object/transform_change_list.h"

#include <algorithm>
#include <atomic>

#include "engine/log/debug.h"
#include "engine/runtime/world.h"

namespace engine {
namespace {
// One counter serves all transforms, so no two changes share a number. It starts at 1, leaving 0
// for a transform that was never marked.
std::uint64_t NextVersion() {
  static std::uint64_t counter = 0;
  return ++counter;
}
}  // namespace

// Walks the whole subtree even when it is already dirty, because version, hasChanged and the
// watcher's queue must register each change. Descendants have to be flagged: a clean child returns
// its cached matrix without looking at its parent.
void Transform::MarkDirty() {
  hasChanged = true;
  version_ = NextVersion();
  dirty_ = true;
  inverseDirty_ = true;
  if (watcher_ && !queued_) watcher_->Queue(*this);
  for (Transform* c : children_)
    if (c) c->MarkDirty();
}

Transform::~Transform() {
  // The watcher is told before the memory goes, whatever the watch count was.
  if (watcher_) {
    watchCount_ = 1;
    watcher_->Unwatch(*this);
  }
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
  if (dirty_) {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
      localToWorld_ = parent_->LocalToWorldMatrix() * local;
      // World rotation is multiplied up separately rather than extracted from the matrix, where
      // scale is mixed in. The parent's matrix was refreshed one line earlier, so this call uses
      // its cache.
      worldRotation_ = parent_->Rotation() * localRotation_;
    } else {
      localToWorld_ = local;
      worldRotation_ = localRotation_;
    }
    dirty_ = false;
  }
  return localToWorld_;
}

Vector3 Transform::Position() const {
  const Matrix4x4& m = LocalToWorldMatrix();
  // The fourth column of the matrix holds the translation.
  return Vector3(m(0, 3), m(1, 3), m(2, 3));
}

Quaternion Transform::Rotation() const {
  // Called for its side effect: it refreshes worldRotation_ when the transform is dirty.
  LocalToWorldMatrix();
  return worldRotation_;
}

void Transform::SetPosition(const Vector3& position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->Rotation()) * rotation : rotation);
}

// Stores both values before a single MarkDirty, so the subtree is walked once instead of twice.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  if (parent_) {
    localPosition_ = parent_->InverseTransformPoint(position);
    localRotation_ = Quaternion::Inverse(parent_->Rotation()) * rotation;
  } else {
    localPosition_ = position;
    localRotation_ = rotation;
  }
  MarkDirty();
}

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
  // Normalising here keeps repeated small rotations from drifting away from unit length.
  localRotation_ = q.normalized();
  MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  MarkDirty();
}

// A local scale of 2 under a parent scaled 3 gives 6 on that axis.
Vector3 Transform::LossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
  return s;
}

const Matrix4x4& Transform::WorldToLocalMatrix() const {
  // The forward matrix must be current before it is inverted. The inverse has its own flag, so
  // transforms that only need the forward matrix never pay for the inversion.
  const Matrix4x4& m = LocalToWorldMatrix();
  if (inverseDirty_) {
    worldToLocal_ = m.inverse();
    inverseDirty_ = false;
  }
  return worldToLocal_;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return WorldToLocalMatrix().MultiplyPoint3x4(p); }

Vector3 Transform::InverseTransformVector(const Vector3& v) const { return WorldToLocalMatrix().MultiplyVector(v); }

// In Self space the offset is rotated but not scaled, so a translation of 1 moves one world unit
// whatever the object's scale.
void Transform::Translate(const Vector3& translation, Space relativeTo) {
  if (relativeTo == Space::World)
    SetPosition(Position() + translation);
  else
    SetPosition(Position() + TransformDirection(translation));
}

// Multiplying on the right turns about the object's own axes, on the left about the world's.
void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
  Quaternion q = Quaternion::Euler(eulers);
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * Rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
  if (relativeTo == Space::Self)
    SetRotation(Rotation() * Quaternion::AngleAxis(angle, axis));
  else
    SetRotation(Quaternion::AngleAxis(angle, axis) * Rotation());
}

// Turns the offset from the point and the orientation together. With point (1,0,0), position
// (3,0,0) and 180 degrees about up, the offset (2,0,0) becomes (-2,0,0) and the object lands at
// (-1,0,0).
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  SetPositionAndRotation(point + q * (Position() - point), q * Rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  Vector3 dir = worldPosition - Position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation is left alone.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

// The object or one above it is in a tree whose OnDestroy callbacks run: the tree goes as it is.
// (A destroy only asked for, due at the end of the frame, and the tree's OnDisable callbacks,
// leave it free to change.)
bool Transform::InDyingTree(const Transform* t) {
  // Null is in no tree, so detaching to the root passes the check for the new parent.
  for (; t; t = t->parent_)
    if (t->gameObject().beingDestroyed_) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->IsChildOf(*this))) return;  // no cycles
  // An OnDestroy of a tree being freed would take an object out of what is freed, or put one in.
  if (InDyingTree(this) || InDyingTree(parent)) {
    Debug::LogWarning("Cannot change the parent of {0} while it or its new parent is being destroyed",
                      gameObject().Name());
    return;
  }
  // The world pose must be read before the links change, since afterwards it would be worked out
  // through the new parent.
  Vector3 pos = Position();
  Quaternion rot = Rotation();
  Vector3 lossy = LossyScale();
  Transform* old = parent_;
  if (old) old->RemoveChild(this);
  parent_ = parent;
  if (parent) parent->children_.Add(this);
  if (worldPositionStays) {
    if (parent) {
      localPosition_ = parent->InverseTransformPoint(pos);
      localRotation_ = (Quaternion::Inverse(parent->Rotation()) * rot).normalized();
      Vector3 ps = parent->LossyScale();
      // A world scale of 6 under a parent scale of 3 becomes a local 2. A parent axis scaled to
      // zero cannot be divided out, so the world value is kept as it is.
      auto div = [](float a, float b) { return b == 0 ? a : a / b; };
      localScale_ = Vector3(div(lossy.x, ps.x), div(lossy.y, ps.y), div(lossy.z, ps.z));
    } else {
      localPosition_ = pos;
      localRotation_ = rot;
      localScale_ = lossy;
    }
  }
  // Needed even when the local pose is kept, because the same local values mean another world pose
  // under the new parent.
  MarkDirty();
  // The world is told last, when links and pose are final. The old parent is null if the object
  // was a root.
  gameObject().world().OnParentChanged(gameObject(), old);
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// Each path segment is matched against the direct children of the transform found so far, and the
// first match is taken without backtracking. Empty segments are skipped, so "a//b" equals "a/b",
// and a path with no names returns null. Children already asked to be destroyed are passed over,
// while inactive ones are found.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (head.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c && c->gameObject().Name() == head && !c->gameObject().IsDestroyRequested()) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<Transform*>(at == this ? nullptr : at);
}

// A transform counts as a child of itself, which SetParent relies on to refuse cycles.
bool Transform::IsChildOf(const Transform& parent) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &parent) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return gameObject().world().RootIndexOf(gameObject());
  return static_cast<int>(parent_->children_.PositionOf(const_cast<Transform*>(this)));
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    gameObject().world().SetRootIndex(gameObject(), index);
    return;
  }
  // Removal comes first because Insert expects an item that is not in the list. The index
  // therefore counts the remaining siblings, and one past the end is clamped to last.
  parent_->children_.Remove(this);
  parent_->children_.Insert(static_cast<size_t>(std::max(index, 0)), this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::DetachChildren() {
  // SetParent removes each child from children_, so the loop runs over a copy.
  auto copy = children_.Items();
  for (Transform* c : copy) c->SetParent(nullptr, true);
}

std::string Transform::Path() const {
  std::string p = gameObject().Name();
  // Climbs from the object to the root, putting each name in front: "Coins", "Shop/Coins",
  // "Canvas/Shop/Coins".
  for (const Transform* t = parent_; t; t = t->parent_) p = t->gameObject().Name() + "/" + p;
  return p;
}

void Transform::RemoveChild(Transform* child) {
  children_.Remove(child);
}

}  // namespace engine
