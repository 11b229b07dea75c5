#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/reflect/fields.h"
#include "engine/render/mesh.h"
#include "engine/render/render_system.h"
#include "engine/runtime/world.h"

namespace engine {

Renderer::Renderer() {
  world_ = World::TryCurrent();
  if (world_) world_->GetSystem<RenderSystem>().Add(*this);
}

Renderer::~Renderer() {
  if (!world_) return;
  // The world tears objects down before its systems, so the system is still there.
  if (auto* system = world_->FindSystem<RenderSystem>()) system->Remove(*this);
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

Material* Renderer::material() {
  if (sharedMaterials_.empty() || !sharedMaterials_[0]) return nullptr;
  Material*& slot = sharedMaterials_[0];
  if (OwnsMaterial(slot)) return slot;
  auto copy = std::make_unique<Material>(*slot);
  copy->SetName(slot->Name() + " (Instance)");
  slot = copy.get();
  ownMaterials_.push_back(std::move(copy));
  return slot;
}

std::vector<Material*> Renderer::materials() {
  for (auto& slot : sharedMaterials_) {
    if (!slot || OwnsMaterial(slot)) continue;
    auto copy = std::make_unique<Material>(*slot);
    copy->SetName(slot->Name() + " (Instance)");
    slot = copy.get();
    ownMaterials_.push_back(std::move(copy));
  }
  return sharedMaterials_;
}

engine::Bounds Renderer::bounds() const {
  const Mesh* mesh = BoundsMesh();
  if (!mesh) return engine::Bounds(transform().Position(), Vector3::zero);
  return mesh->bounds().Transformed(transform().LocalToWorldMatrix());
}

void Renderer::Describe(Fields& f) {
  Component::Describe(f);
  f("enabled", enabled_);
  f("materials", sharedMaterials_);
  f("shadowCastingMode", shadowCastingMode);
  f("receiveShadows", receiveShadows);
  f("sortingOrder", sortingOrder);
}

}  // namespace engine
