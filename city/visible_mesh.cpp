/*
 * Follows the RenderVisibility on its own object, adding one if there is none, and puts the
 * matching mesh into the filter. Unless both meshes are set it never subscribes, and the filter
 * keeps the mesh it has.
 */
#include "city/visible_mesh.h"

#include "core/render_visibility.h"
#include "engine/reflect/fields.h"
#include "engine/render/renderer.h"

void VisibleMesh::Describe(engine::Fields& f) {
  f("original", original);
  f("simple", simple);
}

void VisibleMesh::Awake() {
  filter_.Reset(GetComponent<engine::MeshFilter>());
  visibility_.Reset(GetComponent<RenderVisibility>());
  if (!visibility_) visibility_.Reset(&gameObject().AddComponent<RenderVisibility>());
  if (!original || !simple) return;
  visibility_->onVisibilityChanged.Subscribe(this, &VisibleMesh::OnVisibilityChanged);
  // Applies the present state at once instead of waiting for the first event.
  OnVisibilityChanged(visibility_->IsVisible());
}

void VisibleMesh::OnDestroy() {
  if (visibility_) visibility_->onVisibilityChanged.Unsubscribe(this, &VisibleMesh::OnVisibilityChanged);
}

void VisibleMesh::OnVisibilityChanged(bool visible) {
  if (filter_) filter_->SetSharedMesh(visible ? original.Get() : simple.Get());
}
