/*
 * Paints a car's decal records into a texture and puts the result in the body material's decal
 * slot. SelfPaint runs the whole path: StartPaint clears the paintable texture, the brush draws
 * the sorted records, and StopPaint takes the picture, compresses it and bakes it. This object
 * owns the baked texture and the car's own material copy, while the default texture is only
 * referenced. The slot must therefore be pointed away from a baked texture before that texture is
 * freed.
 */
#include "car_model/paint_tuning.h"

#include "car_model/car_paintable.h"
#include "car_model/decal_data.h"
#include "car_model/image_decal_data.h"
#include "car_model/material_painter.h"
#include "car_model/text_decal_data.h"
#include "engine/log/debug.h"
#include "engine/net/network_view.h"
#include "engine/object/game_object.h"
#include "engine/render/paintable_texture.h"
#include "engine/render/renderer.h"

PaintTuning::PaintTuning(CarBehaviour* car, std::vector<engine::Ref<CarChasisRenderer>> renderers,
                         CarPaintable* carPaintable, const TuningConfig* config)
    : carBehaviour(car), chassisRenderers(std::move(renderers)), paintable(carPaintable) {
  if (car) networkController = car->GetComponent<engine::net::NetworkView>();
  paintDecal_ = std::make_unique<PaintDecal>(car ? &car->transform() : nullptr, config);
  // Read before anything is baked, so this is the clean texture that later clears and resets
  // return to.
  if (engine::Material* body = BodyMaterial()) defaultTexture = body->GetTexture(DECAL_SLOT);
}

PaintTuning::~PaintTuning() = default;

bool PaintTuning::IsPainting() const { return paintable && paintable->IsActivated(); }

engine::Material* PaintTuning::BodyMaterial() const {
  if (chassisRenderers.empty() || !chassisRenderers[0]) return nullptr;
  const CarChasisRenderer& holder = *chassisRenderers[0];
  engine::Renderer* r = holder.Renderer();
  if (!r) return nullptr;
  const std::vector<engine::Material*> list = r->SharedMaterials();
  if (holder.materialIndex < 0 || holder.materialIndex >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(holder.materialIndex)];
}

engine::Material* PaintTuning::OwnBodyMaterial() {
  engine::Material* body = BodyMaterial();
  // A runtime material is used as it is, so repeated bakes do not make a new copy each time.
  if (!body || MaterialPainter::IsRuntimeMaterial(body)) return body;
  // A template's material is every car's: the picture goes into a copy of this car's own.
  ownMaterial_ = std::make_unique<engine::Material>(*body);
  ownMaterial_->SetName(body->Name() + " (Instance)");
  // Each holder that showed the shared material moves to the copy, so the decals appear on all
  // those parts and not just on the first.
  for (const auto& holder : chassisRenderers) {
    engine::Renderer* r = holder ? holder->Renderer() : nullptr;
    if (!r) continue;
    const std::vector<engine::Material*> list = r->SharedMaterials();
    if (holder->materialIndex >= 0 && holder->materialIndex < static_cast<int>(list.size()) &&
        list[static_cast<std::size_t>(holder->materialIndex)] == body)
      MaterialPainter::ApplyMaterial(ownMaterial_.get(), holder->materialIndex, *r, true);
  }
  return ownMaterial_.get();
}

engine::Texture* PaintTuning::BakedSlotTexture() const {
  engine::Material* body = BodyMaterial();
  return body ? body->GetTexture(DECAL_SLOT) : nullptr;
}

void PaintTuning::ReleaseBaked() {
  if (!baked_) return;
  // Only the picture this painted is freed; whatever else a slot holds (a shared asset after a
  // material change) belongs to someone else.
  engine::Material* body = BodyMaterial();
  // The slot gets the default texture back before the baked one is freed; otherwise the material
  // would point to a destroyed texture.
  if (body && body->GetTexture(DECAL_SLOT) == baked_.get()) body->SetTexture(DECAL_SLOT, defaultTexture.Get());
  baked_.reset();
}

engine::PaintableTexture* PaintTuning::StartPaint() {
  CarPaintable* p = paintable.Get();
  if (!p) return nullptr;
  // Returning here keeps the strokes already painted, since the clear below would wipe them.
  if (p->IsActivated()) return p->Texture();
  if (carBehaviour) carBehaviour->SetChasis(CarBehaviour::ChasisType::COMBINED);
  p->SetActive(true);
  ReleaseBaked();
  p->ClearTexture(defaultTexture.Get());
  return p->Texture();
}

void PaintTuning::StopPaint() {
  CarPaintable* p = paintable.Get();
  if (!p || !p->IsActivated()) return;
  // The picture is taken while paint mode is still on, and the mode ends even when there is none.
  std::unique_ptr<engine::Texture2D> painted = p->CurrentTexture();
  if (painted) painted->Compress(true);
  p->SetActive(false);
  if (!painted) return;
  painted->SetName("DecalTexture (Baked)");
  if (engine::Material* body = OwnBodyMaterial()) {
    body->SetTexture(DECAL_SLOT, painted.get());
    // Ownership is kept only when a material shows the picture. Without a body material the
    // picture is freed on return.
    baked_ = std::move(painted);
  }
}

void PaintTuning::SelfPaint(const std::vector<ImageDecalData>& imageDecals,
                            const std::vector<TextDecalData>& textDecals) {
  if (IsPainting()) return;
  if (imageDecals.empty() && textDecals.empty()) {
    // A peer may have removed every decal: the clean texture comes back.
    ReleaseBaked();
    // The slot can still hold another picture, such as one that came with a material change. Only
    // a runtime material is written to, because a shared one would change other cars too.
    if (engine::Material* body = BodyMaterial())
      if (body->GetTexture(DECAL_SLOT) != defaultTexture.Get() && MaterialPainter::IsRuntimeMaterial(body))
        body->SetTexture(DECAL_SLOT, defaultTexture.Get());
    return;
  }
  if (!paintable) return;
  // Read before StartPaint, which switches the chassis to COMBINED.
  const CarBehaviour::ChasisType before = carBehaviour ? carBehaviour->Chasis() : CarBehaviour::ChasisType::SEPARATED;
  // A car without a network view, or with a disabled one, counts as local and gets its chassis
  // type back below.
  const bool remote = networkController && networkController->Enabled() && !networkController->IsMine();
  engine::PaintableTexture* texture = StartPaint();
  std::vector<const DecalData*> all;
  all.reserve(imageDecals.size() + textDecals.size());
  for (const auto& d : imageDecals) all.push_back(&d);
  for (const auto& d : textDecals) all.push_back(&d);
  DecalData::SortByPriority(all);
  paintDecal_->DrawAll(all, texture, paintable->PaintableModel());
  StopPaint();
  if (!remote && carBehaviour) carBehaviour->SetChasis(before);
}

void PaintTuning::UpdateTexture(const std::vector<const DecalData*>& decals) {
  CarPaintable* p = paintable.Get();
  if (!p || !p->IsActivated()) {
    engine::Debug::LogWarning("The decal texture is redrawn only in paint mode");
    return;
  }
  // Strokes add up on the texture, so a deleted or moved decal goes away only by clearing and
  // drawing the full list again.
  p->ClearTexture(defaultTexture.Get());
  paintDecal_->DrawAll(decals, p->Texture(), p->PaintableModel());
}

void PaintTuning::Destroy() {
  // Paint mode ends without taking the picture, so unfinished strokes are dropped.
  if (CarPaintable* p = paintable.Get(); p && p->IsActivated()) p->SetActive(false);
  ReleaseBaked();
}
