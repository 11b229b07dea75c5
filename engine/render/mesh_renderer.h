#pragma once
// Draws the mesh of the object's MeshFilter with its materials.
#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
 protected:
  const Mesh* BoundsMesh() const override;
  bool HasGeometry() const override { return BoundsMesh() != nullptr; }
};

}  // namespace engine
