#pragma once
// The paintable pieces of a car model: the paintable texture bound to the model's decal slot,
// the mesh collider that takes the editor's touches and the paintable model, switched on for
// paint mode and off after it. The car's light emission is off while painting.
#include <memory>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"

#include "driving/vexa_light_emission.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/paintable_model.h"
#include "engine/render/paintable_texture.h"

class CarPaintable final : public engine::Behaviour {
 public:
  engine::Ref<engine::PaintableTexture> texture;
  engine::Ref<engine::MeshCollider> meshCollider;
  engine::Ref<engine::PaintableModel> model;
  /// May be absent.
  engine::Ref<Vexa_LightEmission> lightEmission;

  void Describe(engine::Fields& f) override;

  engine::PaintableTexture* Texture() const { return texture.Get(); }
  engine::MeshCollider* MeshCollider() const { return meshCollider.Get(); }
  engine::PaintableModel* PaintableModel() const { return model.Get(); }
  /// Paint mode is on.
  bool IsActivated() const { return isActivated_; }

  /// Switches paint mode's pieces on (light emission off first) or off (light emission back on).
  void SetActive(bool isActive);
  void SetEmission(bool enabled);
  /// The paintable texture becomes the image with a white tint.
  void ClearTexture(const engine::Texture* tex);
  /// Hides the preview, takes the slot's texture as the painted one and gives a readable ARGB32
  /// copy of it without mipmaps (owned by the caller); null when paint mode has no texture.
  std::unique_ptr<engine::Texture2D> CurrentTexture();

 private:
  bool isActivated_ = false;
};
