#pragma once
// The scene's entry point for objective markers: missions, garages and the gas station show,
// find and hide markers for world objects through the statics. Markers are objects under the
// manager holding a CameraTargetV2, made through the object pool; a hidden one is switched off
// at once, handed back to the pool and freed there 30 s later unless shown again.
// Without an enabled manager every call answers none or false.
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Canvas;
class Prefab;
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine
class CameraTargetV2;

class CameraTargetManager : public engine::Behaviour {
 public:
  /// Seconds a hidden marker lives on, inactive, before it is freed.
  static constexpr float HIDE_CACHE_TIME = 30;

  /// The marker template, pooled (a CameraTargetV2 is added when it has none); none: a bare object.
  engine::Prefab* targetTemplate = nullptr;
  /// Icons used when a caller gives none.
  engine::Sprite* defaultTarget = nullptr;
  engine::Sprite* defaultArrow = nullptr;
  /// Colour of the form without a colour argument.
  engine::Color defaultColor{1, 1, 1, 1};
  /// The screen area markers stay inside; none: the whole screen.
  engine::Ref<engine::RectTransform> targetRect;
  /// The spot a marker flies to during its preview.
  engine::Ref<engine::RectTransform> previewPosition;

  /// The enabled manager of the current world, or null.
  static CameraTargetManager* Instance();

  /// Shows a marker for the target; null without a manager. A target that has a marker gets a
  /// second one. The caption is localized when asked.
  static CameraTargetV2* ShowTarget(engine::Transform& target, const std::string& text, bool displayDistance,
                                    bool localized, bool showPreview, engine::Sprite* image, engine::Sprite* arrow,
                                    bool alwaysInScreen);
  /// The same with a colour.
  static CameraTargetV2* ShowTarget(engine::Transform& target, const std::string& text, bool displayDistance,
                                    bool localized, const engine::Color& color, bool showPreview,
                                    engine::Sprite* image, engine::Sprite* arrow, bool alwaysInScreen);
  /// A bare marker for the target.
  static CameraTargetV2* ShowTarget(engine::Transform& target);
  /// The first shown marker pointing at the target, or null.
  static CameraTargetV2* FindTarget(const engine::Transform& target);
  /// Hides a shown marker; false without a manager or when it is not shown.
  static bool HideTarget(CameraTargetV2* marker);
  /// Hides the marker FindTarget gives; false when there is none.
  static bool HideTarget(const engine::Transform& target);

  /// The scale factor of the manager's canvas; 1 without a manager or canvas.
  static float CanvasScaleFactor();

  /// The shown markers, in order of showing.
  const std::vector<engine::Ref<CameraTargetV2>>& ActiveTargets() const { return activeTargets_; }

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  CameraTargetV2* Make();
  std::vector<engine::Ref<CameraTargetV2>> activeTargets_;
  engine::Ref<engine::Canvas> canvas_;
};
