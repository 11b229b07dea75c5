#pragma once
// Private to engine/physics: builds the Bullet shape of a collider's geometry at a scale.
#include <memory>

#include "engine/physics/body_records.h"

namespace engine::detail {

/// Null when the geometry has nothing to collide with (an empty mesh, a wheel). A mesh is
/// kept in `mesh`, which must outlive the shape. `name` is for log lines about bad triangles.
std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& shape, const Vector3& scale,
                                             std::unique_ptr<btTriangleMesh>& mesh, const std::string& name);
/// Volume of the scaled geometry (meshes count as 0); used to share a body's mass.
float ShapeVolume(const ColliderShape& shape, const Vector3& scale);

}  // namespace engine::detail
