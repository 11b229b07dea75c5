/*
 * Ties a renderer to its world's render system and manages its material slots and world box.
 * Attachment records the world and joins the system's list, activation wakes the renderer there,
 * and destruction takes it off again. Materials are shared until material() or materials() asks
 * for private copies, which ownMaterials_ keeps alive.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/reflect/fields.h"
#include "engine/render/mesh.h"
#include "engine/render/render_system.h"
#include "engine/runtime/world.h"

namespace engine {

// Joins the render system of its own object's world, whichever world is current.
void Renderer::OnAttached() {
  world_ = &gameObject().world();
  world_->GetSystem<RenderSystem>().Add(*this);
}

// Back in the visibility pass, which leaves out renderers of inactive objects once they are unseen.
void Renderer::OnBecameActiveInHierarchy() {
  if (auto* system = world_ ? world_->FindSystem<RenderSystem>() : nullptr) system->Wake(*this);
}

Renderer::~Renderer() {
  if (!world_) return;
  // The world tears objects down before its systems, so the system is still there.
  if (auto* system = world_->FindSystem<RenderSystem>()) system->Remove(*this);
}

std::vector<Material*> Renderer::SharedMaterials() const {
  std::vector<Material*> out;
  out.reserve(sharedMaterials_.size());
  for (auto& m : sharedMaterials_) out.push_back(m.Get());
  return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
  sharedMaterials_.assign(materials.begin(), materials.end());
}

void Renderer::SetSharedMaterial(Material* m) {
  if (sharedMaterials_.empty())
    sharedMaterials_.push_back(m);
  else
    sharedMaterials_[0] = m;
}

bool Renderer::OwnsMaterial(const Material* m) const {
  return m && std::any_of(ownMaterials_.begin(), ownMaterials_.end(), [m](auto& own) { return own.get() == m; });
}

Material* Renderer::OwnCopy(Ref<Material>& slot) {
  Material* m = slot.Get();
  // A slot already holding a copy made here is returned as it is; otherwise each call would copy
  // the copy and add another "(Instance)" to the name.
  if (!m || OwnsMaterial(m)) return m;
  auto copy = std::make_unique<Material>(*m);
  copy->SetName(m->Name() + " (Instance)");
  // The pointer must be taken before the move below, which leaves copy null. The material itself
  // stays put on the heap, so the slot still points at it as ownMaterials_ grows.
  slot.Reset(copy.get());
  ownMaterials_.push_back(std::move(copy));
  return slot.Get();
}

Material* Renderer::material() { return sharedMaterials_.empty() ? nullptr : OwnCopy(sharedMaterials_[0]); }

std::vector<Material*> Renderer::materials() {
  for (auto& slot : sharedMaterials_) OwnCopy(slot);
  return SharedMaterials();
}

engine::Bounds Renderer::bounds() const {
  const Mesh* mesh = BoundsMesh();
  if (!mesh) return engine::Bounds(transform().Position(), Vector3::zero);
  return mesh->bounds().Transformed(transform().LocalToWorldMatrix());
}

bool Renderer::GeometryBounds(engine::Bounds& out) const {
  if (const Mesh* mesh = BoundsMesh()) {
    // Versions are unique across transforms, so a match means this very pose.
    const std::uint64_t version = transform().Version();
    // The pose alone is not enough: a mesh deformed in place, or another one put in the filter,
    // can change the box while the transform's version stays the same. With both equal the matrix
    // work is skipped.
    if (version != boundsVersion_ || !(mesh->bounds() == localBounds_)) {
      localBounds_ = mesh->bounds();
      worldBounds_ = localBounds_.Transformed(transform().LocalToWorldMatrix());
      boundsVersion_ = version;
    }
    out = worldBounds_;
    return true;
  }
  if (!HasGeometry()) return false;
  out = engine::Bounds(transform().Position(), Vector3::zero);
  return true;
}

void Renderer::Describe(Fields& f) {
  Component::Describe(f);
  f("enabled", enabled_);
  std::vector<Material*> list = SharedMaterials();
  f("materials", list);
  // The list is a copy, so values read into it must be stored back in the slots.
  if (f.IsReading()) SetSharedMaterials(list);
  f("shadowCastingMode", shadowCastingMode);
  f("receiveShadows", receiveShadows);
  f("sortingOrder", sortingOrder);
}

}  // namespace engine
