#pragma once
// The paint mode of one car: rebuilds the car's decal picture from its decal records, painting
// them in priority order onto the paintable copy of the body's decal texture and baking the
// result (compressed) into the body material's "_DecalTex". The car's TuningController makes one
// and repaints through it whenever a tuning is applied; the paint editor switches paint mode on
// and off and redraws after deletions and moves.
#include <memory>
#include <vector>

#include "car_model/paint_decal.h"
#include "car_model/renderer_holder.h"
#include "driving/car_behaviour.h"
#include "engine/net/network_view.h"
#include "engine/object/ref.h"
#include "engine/render/material.h"
#include "engine/render/texture2d.h"

namespace engine {
class PaintableTexture;
}  // namespace engine

class CarPaintable;
class DecalData;
class ImageDecalData;
class TextDecalData;
class TuningConfig;

class PaintTuning {
 public:
  static constexpr int MaxImageDecals = 25;
  static constexpr int MaxTextDecals = 5;
  static constexpr const char* DECAL_SLOT = "_DecalTex";

  PaintTuning(CarBehaviour* carBehaviour, std::vector<engine::Ref<CarChasisRenderer>> chassisRenderers,
              CarPaintable* paintable, const TuningConfig* config);
  ~PaintTuning();
  PaintTuning(const PaintTuning&) = delete;
  PaintTuning& operator=(const PaintTuning&) = delete;

  /// Paint mode is on.
  bool IsPainting() const;
  /// Enters paint mode on a texture cleared to the default one (once; a second call only gives
  /// the texture back).
  engine::PaintableTexture* StartPaint();
  /// Leaves paint mode and bakes the painted texture into the body material.
  void StopPaint();
  /// Repaints the car from the decal lists of a tuning record; with no decals the body gets its
  /// clean decal texture back. Nothing while paint mode is on.
  void SelfPaint(const std::vector<ImageDecalData>& imageDecals, const std::vector<TextDecalData>& textDecals);
  /// The texture cleared to the default one, then the decals drawn in the given order.
  void UpdateTexture(const std::vector<const DecalData*>& decals);
  /// Ends paint mode without baking and frees what this painted (when the car goes away).
  void Destroy();

  PaintDecal& Decal() { return *paintDecal_; }
  CarPaintable* Paintable() const { return paintable.Get(); }
  engine::Texture* DefaultTexture() const { return defaultTexture.Get(); }
  /// The texture now in the body material's decal slot.
  engine::Texture* BakedSlotTexture() const;

  engine::Ref<CarBehaviour> carBehaviour;
  std::vector<engine::Ref<CarChasisRenderer>> chassisRenderers;
  engine::Ref<engine::net::NetworkView> networkController;
  engine::Ref<CarPaintable> paintable;
  engine::Ref<engine::Texture> defaultTexture;

 private:
  /// The body material whose decal slot holds the picture (slot of the first body renderer).
  engine::Material* BodyMaterial() const;
  /// The body material, made the car's own first when it is a shared asset.
  engine::Material* OwnBodyMaterial();
  /// Frees the texture this painted, unless the slot shows something else.
  void ReleaseBaked();

  std::unique_ptr<PaintDecal> paintDecal_;
  std::unique_ptr<engine::Texture2D> baked_;
  std::unique_ptr<engine::Material> ownMaterial_;
};
