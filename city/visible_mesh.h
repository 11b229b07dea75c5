#pragma once
// Swaps its object's mesh between a full and a simple version by whether the object is drawn.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"

class RenderVisibility;

class VisibleMesh : public engine::Behaviour {
 public:
  /// The mesh while seen, and while not.
  engine::Ref<engine::Mesh> original;
  engine::Ref<engine::Mesh> simple;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnVisibilityChanged(bool visible);
  engine::Ref<engine::MeshFilter> filter_;
  engine::Ref<RenderVisibility> visibility_;
};
