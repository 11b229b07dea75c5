#pragma once
// Draws the mesh of the object's MeshFilter with its materials.
#include "engine/object/ref.h"
#include "engine/render/renderer.h"

namespace engine {

class MeshFilter;

class MeshRenderer final : public Renderer {
 protected:
  const Mesh* BoundsMesh() const override;
  bool HasGeometry() const override { return BoundsMesh() != nullptr; }

 private:
  // The object's filter, found once: the visibility pass asks every frame.
  mutable Ref<MeshFilter> filter_;
};

}  // namespace engine
