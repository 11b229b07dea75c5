/*
 * Turns collider geometry into Bullet shapes with the object's scale already applied, and computes
 * volumes from the same dimensions. Both entry points size capsules through one helper, so a
 * capsule's shape and its volume agree.
 */
#include "engine/physics/shape_builder.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/debug.h"
#include "engine/math/mathf.h"

namespace engine::detail {
namespace {
Vector3 Abs(const Vector3& v) { return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); }

// Radius and cylinder length of a capsule at a scale.
void CapsuleSize(const ColliderShape& s, const Vector3& scale, float& radius, float& cylinder) {
  Vector3 a = Abs(scale);
  // Direction 0 is x, 2 is z and anything else y; the radius follows the larger of the other two
  // axes.
  float axis = s.direction == 0 ? a.x : s.direction == 2 ? a.z : a.y;
  float across = s.direction == 0 ? std::max(a.y, a.z) : s.direction == 2 ? std::max(a.x, a.y) : std::max(a.x, a.z);
  radius = s.radius * across;
  // Height includes both caps: height 2 and radius 0.5 leave a cylinder of 1. A height below the
  // diameter clamps to 0, which makes a sphere.
  cylinder = std::max(0.0f, s.height * axis - 2 * radius);
}
}  // namespace

std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& s, const Vector3& scale,
                                             std::unique_ptr<btTriangleMesh>& mesh, const std::string& name) {
  Vector3 a = Abs(scale);
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      Vector3 half = Vector3::Scale(Abs(s.size), a) * 0.5f;
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // Bullet keeps the margin inside the box; thin boxes need a thinner one.
      float smallest = std::min({half.x, half.y, half.z});
      // A fifth of the thinnest half extent, kept within 0.0005 and 0.04: 0.05 gives 0.01, while 1
      // is capped at 0.04.
      box->setMargin(std::max(0.0005f, std::min(0.04f, smallest * 0.2f)));
      return box;
    }
    case ColliderShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(s.radius * std::max({a.x, a.y, a.z}));
    case ColliderShape::Kind::Capsule: {
      float r, cyl;
      CapsuleSize(s, scale, r, cyl);
      if (s.direction == 0) return std::make_unique<btCapsuleShapeX>(r, cyl);
      if (s.direction == 2) return std::make_unique<btCapsuleShapeZ>(r, cyl);
      return std::make_unique<btCapsuleShape>(r, cyl);
    }
    case ColliderShape::Kind::Mesh: {
      if (!s.vertices || !s.triangles) return nullptr;
      const auto& v = *s.vertices;
      const auto& t = *s.triangles;
      mesh = std::make_unique<btTriangleMesh>();
      int bad = 0;
      // Eight indices give 6, so the loop never reads past the last full triangle.
      size_t whole = t.size() - t.size() % 3;
      if (whole != t.size())
        Debug::LogError("MeshCollider on {0}: {1} triangle indices is not a multiple of 3; the rest is left out", name,
                        t.size());
      for (size_t i = 0; i < whole; i += 3) {
        int i0 = t[i], i1 = t[i + 1], i2 = t[i + 2];
        auto ok = [&](int k) { return k >= 0 && static_cast<size_t>(k) < v.size(); };
        if (!ok(i0) || !ok(i1) || !ok(i2)) {
          ++bad;
          continue;
        }
        // The signed scale is used here, unlike the other kinds, so a mirrored object gets
        // mirrored vertices.
        mesh->addTriangle(ToBt(Vector3::Scale(v[static_cast<size_t>(i0)], scale)),
                          ToBt(Vector3::Scale(v[static_cast<size_t>(i1)], scale)),
                          ToBt(Vector3::Scale(v[static_cast<size_t>(i2)], scale)), false);
      }
      if (bad > 0)
        Debug::LogError("MeshCollider on {0}: {1} triangles use vertex indices out of range; they are left out", name,
                        bad);
      if (mesh->getNumTriangles() == 0) {
        // Dropped so that the caller is not left holding a mesh without a shape.
        mesh.reset();
        return nullptr;
      }
      // The shape keeps only a pointer to the mesh, hence the caller's ownership; true selects
      // Bullet's compressed tree.
      return std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    }
    case ColliderShape::Kind::Wheel: return nullptr;
  }
  return nullptr;
}

float ShapeVolume(const ColliderShape& s, const Vector3& scale) {
  Vector3 a = Abs(scale);
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      Vector3 d = Vector3::Scale(Abs(s.size), a);
      return d.x * d.y * d.z;
    }
    case ColliderShape::Kind::Sphere: {
      float r = s.radius * std::max({a.x, a.y, a.z});
      return 4.0f / 3.0f * Mathf::PI * r * r * r;
    }
    case ColliderShape::Kind::Capsule: {
      float r, cyl;
      CapsuleSize(s, scale, r, cyl);
      // Cylinder plus two half balls: radius 0.5 and cylinder 1 give about 0.785 + 0.524 = 1.309.
      return Mathf::PI * r * r * cyl + 4.0f / 3.0f * Mathf::PI * r * r * r;
    }
    default: return 0;
  }
}

}  // namespace engine::detail
