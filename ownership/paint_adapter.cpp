/*
 * Passes the editor's choices to the car's brush and turns the brush's cached hit into a saved
 * mark. Init binds texture, brush, hit screen and decal list; without a live texture Brush() is
 * null and the brush calls do nothing. Picture, colour, mirror, angle and scale steps redraw at
 * once. PositionChange moves a finger, a later hit fills the cache, and PaintDecal draws from it,
 * while UpdateTexture repaints from the saved list.
 */
#include "ownership/paint_adapter.h"

#include <algorithm>
#include <cmath>

#include "car_model/decal_data.h"
#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/render/paint_finger_input.h"
#include "engine/render/paintable_model.h"

namespace {
// A factor this close to zero would flatten the decal for good.
constexpr float kSmallestScale = 0.001f;
constexpr float kSmallScaleReplacement = 0.002f;

float NextScale(float current, float step) {
  float s = current + step * std::clamp(std::fabs(current), 0.1f, 2.0f);
  if (s > -kSmallestScale && s < kSmallestScale) s = kSmallScaleReplacement;
  return std::clamp(s, -PaintAdapter::MAX_SCALE, PaintAdapter::MAX_SCALE);
}
}  // namespace

void PaintAdapter::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("hitScreen", hitScreen);
  f("dragPanel", dragPanel);
  f("paintView", paintView);
}

void PaintAdapter::OnDisable() {
  if (!Brush()) return;
  // Angle, scale, colour and radius stay on the brush; DefaultValues resets the first three.
  Brush()->Texture = nullptr;
  Brush()->Shape = nullptr;
  Brush()->IsMirror = false;
  Brush()->ClearCache();
}

void PaintAdapter::Init(engine::PaintableTexture* texture, PaintTuning* tuning, HitPointSave* pointSave) {
  paintableTexture = texture;
  paintTuning = tuning;
  paintDecal = tuning ? &tuning->Decal() : nullptr;
  // Brush() tests paintableTexture, so the members above must be set first. With a null texture
  // the brush stays untouched and the hit screen gets no receivers.
  if (Brush()) {
    Brush()->TargetTexture = texture;
    Brush()->TargetModel = texture ? texture->GetComponent<engine::PaintableModel>() : nullptr;
    Brush()->IsMirror = false;
  }
  if (hitScreen) hitScreen->SetReceivers(Brush() ? std::vector<engine::PaintHitReceiver*>{Brush()}
                                                    : std::vector<engine::PaintHitReceiver*>{});
  save = pointSave;
}

void PaintAdapter::TextureChange(engine::Texture* texture) {
  if (!Brush()) return;
  Brush()->Texture = texture;
  Redraw();
}

void PaintAdapter::ColorChange(const engine::Color& color) {
  if (!Brush()) return;
  Brush()->Color = color;
  Redraw();
}

void PaintAdapter::SetMirror(bool mirror) {
  if (!Brush()) return;
  Brush()->IsMirror = mirror;
  Redraw();
}

void PaintAdapter::RotateChange(float delta) {
  if (!Brush() || !std::isfinite(delta)) return;
  float a = Brush()->Angle + delta;
  // One wrap is enough for turns of up to 360 degrees: 170 plus 20 gives 190, then -170. Exactly
  // 180 stays.
  if (a > 180)
    a -= 360;
  else if (a < -180)
    a += 360;
  Brush()->Angle = a;
  Redraw();
}

void PaintAdapter::ScaleChange(float deltaX, float deltaY) {
  if (!Brush() || !std::isfinite(deltaX) || !std::isfinite(deltaY)) return;
  const engine::Quaternion r = engine::Quaternion::AngleAxis(Brush()->Angle, engine::Vector3::forward);
  const engine::Vector3 d = r * engine::Vector3(0.01f * deltaX, 0.01f * deltaY, 0);
  const engine::Vector3 axis = r * engine::Vector3::right;
  // Both sign tests use the turned x axis: past a quarter turn the handle's motion reverses.
  const float xStep = axis.x < 0 ? -d.x : d.x;
  // At 150 degrees a drag of (-10, 20) turns into about (-0.013, -0.223). The turned axis has
  // negative x and positive y, so only the x step flips, and a scale of 1 becomes 1.013 by 0.777.
  const float yStep = axis.y < 0 ? -d.y : d.y;
  const engine::Vector3 s = Brush()->Scale;
  Brush()->Scale = engine::Vector3(NextScale(s.x, xStep), NextScale(s.y, yStep), 1);
  Redraw();
}

void PaintAdapter::SetScale(const engine::Vector3& scale) {
  if (Brush()) Brush()->Scale = scale;
}

void PaintAdapter::ChangeRaduis(float radius) {
  if (Brush()) Brush()->Radius = radius;
}

void PaintAdapter::EnableTextDecal(engine::Texture* shape) {
  if (!Brush()) return;
  if (shape) Brush()->Texture = nullptr;
  Brush()->Shape = shape;
}

void PaintAdapter::DefaultValues() {
  if (!Brush()) return;
  Brush()->Angle = 0;
  Brush()->Scale = engine::Vector3(1, 1, 1);
  Brush()->Color = engine::Color::black;
  Brush()->IsMirror = false;
}

void PaintAdapter::PositionChange(int id, const engine::Vector2& screenPosition, bool up) {
  engine::PaintFingerInput::AddOrMoveFinger(id, screenPosition, 0, up);
}

void PaintAdapter::Redraw() {
  if (Brush()) Brush()->Redraw();
}

bool PaintAdapter::PaintDecal() {
  if (!Brush() || !Brush()->Cache()) return false;
  Brush()->Draw(save.Get());
  // With the fingers gone, no new preview lands until PositionChange places one again.
  engine::PaintScreenHit::ClearFingers();
  return true;
}

void PaintAdapter::HidePreview() {
  if (paintableTexture) paintableTexture->HidePreview();
}

void PaintAdapter::UpdateTexture() {
  if (save) UpdateTextureOf(save->GetDecalPointers());
  DefaultValues();
}

void PaintAdapter::UpdateTexture(int priority) {
  if (save) {
    std::vector<const DecalData*> others = save->GetDecalPointers();
    // Only this local list of pointers shrinks; the saved records stay. Null entries are kept.
    std::erase_if(others, [priority](const DecalData* d) { return d && d->priority == priority; });
    UpdateTextureOf(others);
  }
  DefaultValues();
}

void PaintAdapter::DrawPreview(const DecalData& decal) {
  if (!Brush()) return;
  Brush()->DrawDecal(decal, true);
  if (paintableTexture) paintableTexture->ExecuteCommands();
}

void PaintAdapter::UpdateTextureOf(const std::vector<const DecalData*>& decals) {
  if (Tuning()) Tuning()->UpdateTexture(decals);
}
