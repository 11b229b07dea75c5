#pragma once
// What draws an object, headless: its materials, shadow settings and world bounds, and whether any
// enabled camera sees it (set each frame by the render system, which also calls OnBecameVisible /
// OnBecameInvisible on the object's behaviours when that changes).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/math/bounds.h"
#include "engine/render/material.h"

namespace engine {

class Mesh;
class World;

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

class Renderer : public Component {
 public:
  ~Renderer() override;

 protected:
  void OnAttached() override;
  void OnBecameActiveInHierarchy() override;

 public:

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  /// Slot 0 of the shared list, or null. A slot whose material was destroyed reads null.
  Material* SharedMaterial() const { return sharedMaterials_.empty() ? nullptr : sharedMaterials_[0].Get(); }
  /// Sets slot 0 (making the list one long when it is empty).
  void SetSharedMaterial(Material* material);
  std::vector<Material*> SharedMaterials() const;
  void SetSharedMaterials(const std::vector<Material*>& materials);
  /// This renderer's own copy of slot 0, made on first access ("<name> (Instance)"); null when
  /// the slot is empty. The renderer owns the copies it makes.
  Material* material();
  void SetMaterial(Material* material) { SetSharedMaterial(material); }
  /// Own copies of every slot (each made on first access).
  std::vector<Material*> materials();
  void SetMaterials(const std::vector<Material*>& materials) { SetSharedMaterials(materials); }
  /// Whether the material is a copy this renderer made.
  bool OwnsMaterial(const Material* material) const;

  /// World-space box of the mesh under the object's transform; a point at the object without a mesh.
  engine::Bounds bounds() const;
  /// Seen by an enabled camera at the end of the last frame.
  bool IsVisible() const { return isVisible_; }

  void Describe(Fields& f) override;

  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;
  int sortingOrder = 0;

 protected:
  /// The mesh whose bounds the renderer has, or null.
  virtual const Mesh* BoundsMesh() const { return nullptr; }
  /// Whether there is anything to draw; a mesh renderer without a mesh is never visible.
  virtual bool HasGeometry() const { return true; }

 private:
  Material* OwnCopy(Ref<Material>& slot);
  /// bounds() of a renderer with geometry, with one mesh look-up (a bounds mesh is geometry).
  bool GeometryBounds(engine::Bounds& out) const;

  friend class RenderSystem;
  bool enabled_ = true;
  std::vector<Ref<Material>> sharedMaterials_;
  std::vector<std::unique_ptr<Material>> ownMaterials_;
  bool isVisible_ = false;
  // World bounds of the last GeometryBounds, kept while the pose and the mesh's box stay the same.
  mutable Bounds localBounds_;
  mutable Bounds worldBounds_;
  mutable std::uint64_t boundsVersion_ = 0;  // the transform's version they were made at; 0: none
  World* world_ = nullptr;  // the world whose render system lists it, from attachment on
  int listIndex_ = -1;
};

}  // namespace engine
