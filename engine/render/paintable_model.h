#pragma once
// The model a paintable texture is painted on: the mesh of its object (through the MeshFilter)
// under the object's transform. Scene data keeps it disabled; paint mode enables it.
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"

namespace engine {

class Mesh;
class PaintableTexture;

class PaintableModel final : public Behaviour {
 public:
  /// The mesh painted on, or null.
  const Mesh* PaintMesh() const;
  /// The sub-mesh that carries the texture (its material slot), clamped to the mesh's sub-meshes.
  int GetSubmesh(const PaintableTexture& texture) const;

  /// The mesh's vertices and normals in world space as they stand now (one pass per batch).
  struct WorldGeometry {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
  };
  WorldGeometry ToWorld() const;
};

}  // namespace engine
