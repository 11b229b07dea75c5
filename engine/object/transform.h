#pragma once
// Position, rotation and scale of an object, and its place in the hierarchy.
// Left-handed, Y up, Z forward; angles in degrees.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object/component.h"
#include "engine/object/ordered_slots.h"

namespace engine {

enum class Space { World, Self };
struct SiblingSlot;

class TransformChangeList;

class Transform final : public Component {
 public:
  Vector3 Position() const;
  void SetPosition(const Vector3& position);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& rotation);
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
  Vector3 EulerAngles() const { return Rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }

  const Vector3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p);
  const Quaternion& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q);
  Vector3 LocalEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Quaternion::Euler(euler)); }
  const Vector3& LocalScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s);
  /// The world scale as the product of the local scales (rotation ignored).
  Vector3 LossyScale() const;

  Vector3 Forward() const { return Rotation() * Vector3::forward; }
  Vector3 Right() const { return Rotation() * Vector3::right; }
  Vector3 Up() const { return Rotation() * Vector3::up; }
  void SetForward(const Vector3& forward) { SetRotation(Quaternion::LookRotation(forward)); }
  void SetUp(const Vector3& up) { SetRotation(Quaternion::FromToRotation(Vector3::up, up)); }
  void SetRight(const Vector3& right) { SetRotation(Quaternion::FromToRotation(Vector3::right, right)); }

  const Matrix4x4& LocalToWorldMatrix() const;
  const Matrix4x4& WorldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(const Vector3& p) const;
  /// Rotation only.
  Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(Rotation()) * d; }
  /// Rotation and scale.
  Vector3 TransformVector(const Vector3& v) const { return LocalToWorldMatrix().MultiplyVector(v); }
  Vector3 InverseTransformVector(const Vector3& v) const;

  void Translate(const Vector3& translation, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float angle);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
  void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up) { LookAt(target.Position(), worldUp); }

  Transform* Parent() const { return parent_; }
  /// Re-parents; with worldPositionStays the world pose is kept, otherwise the local pose.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& Root();
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  /// A descendant by name or by path "a/b/c" (direct children first), or null.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& parent) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  void DetachChildren();
  /// The path from the root, names joined by '/'.
  std::string Path() const;

  /// Grows on every change of this transform's world pose; physics uses it to spot teleports.
  std::uint64_t Version() const { return version_; }
  /// The change list this transform reports to, or null.
  TransformChangeList* Watcher() const { return watcher_; }

  ~Transform() override;

 private:
  static bool InDyingTree(const Transform* t);
  friend class GameObject;
  friend class World;
  friend class TransformChangeList;
  friend struct SiblingSlot;
  Transform() { kind_ = ObjectKind::Transform; }
  void MarkDirty();
  void RemoveChild(Transform* child);

  // What a pose change touches on every transform below it comes first, side by side: a moving
  // car or walker dirties its whole tree each step.
  mutable bool dirty_ = true;
  mutable bool inverseDirty_ = true;
  bool queued_ = false;

 public:
  /// Set whenever the pose changes (here or above); cleared by whoever watches it.
  bool hasChanged = true;

 private:
  std::uint64_t version_ = 0;
  TransformChangeList* watcher_ = nullptr;
  OrderedSlots<Transform, SiblingSlot> children_;
  Transform* parent_ = nullptr;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_{1, 1, 1};
  mutable Quaternion worldRotation_;
  mutable Matrix4x4 localToWorld_;
  mutable Matrix4x4 worldToLocal_;  // the inverse of localToWorld_, worked out when first asked for
  std::size_t siblingIndex_ = 0;  // place among the parent's children
  int watchCount_ = 0;
  int watchIndex_ = -1;
};

/// Where an object keeps its place among its siblings: the children of its parent, or the roots
/// of its scene.
struct SiblingSlot {
  static std::size_t& Of(Transform& t) { return t.siblingIndex_; }
  static std::size_t& Of(GameObject& go) { return go.rootIndex_; }
};

}  // namespace engine

#include "engine/object/component_lookup.h"
