#include "ownership/paint_adapter.h"

void PaintAdapter::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("hitScreen", hitScreen);
  f("dragPanel", dragPanel);
  f("paintView", paintView);
}

void PaintAdapter::OnDisable() {}
void PaintAdapter::Init(engine::PaintableTexture* texture, PaintTuning* tuning, HitPointSave* pointSave) {
  paintableTexture = texture;
  paintTuning = tuning;
  save = pointSave;
  paintDecal = tuning ? &tuning->Decal() : nullptr;
}
void PaintAdapter::TextureChange(engine::Texture*) {}
void PaintAdapter::ColorChange(const engine::Color&) {}
void PaintAdapter::SetMirror(bool) {}
void PaintAdapter::RotateChange(float) {}
void PaintAdapter::ScaleChange(float, float) {}
void PaintAdapter::SetScale(const engine::Vector3&) {}
void PaintAdapter::ChangeRaduis(float) {}
void PaintAdapter::EnableTextDecal(engine::Texture*) {}
void PaintAdapter::DefaultValues() {}
void PaintAdapter::PositionChange(int, const engine::Vector2&, bool) {}
void PaintAdapter::Redraw() {}
bool PaintAdapter::PaintDecal() { return false; }
void PaintAdapter::HidePreview() {}
void PaintAdapter::UpdateTexture() {}
void PaintAdapter::UpdateTexture(int) {}
void PaintAdapter::DrawPreview(const DecalData&) {}
void PaintAdapter::UpdateTextureOf(const std::vector<const DecalData*>&) {}
