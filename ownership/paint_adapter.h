#pragma once
// The paint editor's one bridge to the painting package and to the car's decal brush: it sets
// the brush (picture, text shape, colour, angle, scale, mirror, radius), moves the painting
// finger, and asks for previews, permanent marks and full redraws. It also keeps the value rules
// of the decal's scale and angle.
#include <vector>

#include "car_model/hit_point_save.h"
#include "car_model/paint_decal.h"
#include "car_model/paint_tuning.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/render/paint_screen_hit.h"
#include "engine/render/paintable_texture.h"

class DecalData;

class PaintAdapter final : public engine::Behaviour {
 public:
  /// Scale factors stay within this magnitude.
  static constexpr float MAX_SCALE = 10;

  engine::Ref<engine::PaintScreenHit> hitScreen;
  engine::Ref<engine::GameObject> dragPanel;
  engine::Ref<engine::GameObject> paintView;

  void Describe(engine::Fields& f) override;
  /// Drops the brush's picture, text shape, mirror and cached touch.
  void OnDisable() override;

  /// Binds the car's texture, paint mode and the editor's decal list; the screen hit reports to
  /// the car's brush alone.
  void Init(engine::PaintableTexture* texture, PaintTuning* tuning, HitPointSave* pointSave);
  void TextureChange(engine::Texture* texture);
  void ColorChange(const engine::Color& color);
  void SetMirror(bool mirror);
  /// Turns by delta degrees, wrapped once into [-180, 180].
  void RotateChange(float delta);
  /// One step of the size handle (the gizmo passes -dx and dy of the pointer in pixels).
  void ScaleChange(float deltaX, float deltaY);
  void SetScale(const engine::Vector3& scale);
  void ChangeRaduis(float radius);
  /// A text shape given clears the picture; none ends the text shape.
  void EnableTextDecal(engine::Texture* shape);
  /// Angle 0, scale 1, black, no mirror; seen at the next redraw.
  void DefaultValues();
  /// Adds or moves the painting finger `id` (pressure 0); the screen hit then previews there.
  void PositionChange(int id, const engine::Vector2& screenPosition, bool up);
  /// The preview again with the brush as it is now.
  void Redraw();
  /// Records the cached preview in the decal list and paints it for good, then clears the
  /// fingers. False, with nothing recorded or painted, when no preview has landed yet.
  bool PaintDecal();
  void HidePreview();
  /// The texture cleared and every listed decal painted again; then DefaultValues.
  void UpdateTexture();
  /// The same without the decal of that priority (it shows as a preview only).
  void UpdateTexture(int priority);
  /// Previews the decal from its record.
  void DrawPreview(const DecalData& decal);

  /// The car's brush and tuning; none once the car (its paintable texture) is gone, as they die with it.
  ::PaintDecal* Brush() const { return paintableTexture ? paintDecal : nullptr; }
  PaintTuning* Tuning() const { return paintableTexture ? paintTuning : nullptr; }
  engine::PaintableTexture* Texture() const { return paintableTexture.Get(); }
  HitPointSave* Save() const { return save.Get(); }

 private:
  void UpdateTextureOf(const std::vector<const DecalData*>& decals);

  engine::Ref<engine::PaintableTexture> paintableTexture;
  ::PaintDecal* paintDecal = nullptr;
  PaintTuning* paintTuning = nullptr;
  engine::Ref<HitPointSave> save;
};
