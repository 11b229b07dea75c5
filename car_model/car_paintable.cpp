/*
 * Switches a car between normal display and paint mode, and hands out the painted result as a
 * copy. SetActive drives the model, collider, texture and light emission together; each reference
 * is tested on its own, so a missing piece does not stop the others.
 */
#include "car_model/car_paintable.h"

void CarPaintable::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("texture", texture);
  f("meshCollider", meshCollider);
  f("model", model);
  f("lightEmission", lightEmission);
}

void CarPaintable::SetActive(bool isActive) {
  isActivated_ = isActive;
  if (isActive) SetEmission(false);
  if (model) model->SetEnabled(isActive);
  if (meshCollider) meshCollider->SetEnabled(isActive);
  if (texture) texture->SetEnabled(isActive);
  if (isActive) {
    if (texture) texture->Activate();
  } else {
    if (texture) texture->Deactivate();
    // The lights come back even when the model lost its paintable texture.
    SetEmission(true);
  }
}

void CarPaintable::SetEmission(bool enabled) {
  if (lightEmission) lightEmission->SetEnabled(enabled);
}

void CarPaintable::ClearTexture(const engine::Texture* tex) {
  if (texture) texture->Clear(tex, engine::Color::white);
}

std::unique_ptr<engine::Texture2D> CarPaintable::CurrentTexture() {
  if (!texture) return nullptr;
  // Order matters: Current is read after TakeCurrentFromSlot, so the copy shows the texture just
  // taken.
  texture->HidePreview();
  texture->TakeCurrentFromSlot();
  engine::Texture2D* current = texture->Current();
  return current ? current->CopyReadable(engine::TextureFormat::ARGB32) : nullptr;
}
