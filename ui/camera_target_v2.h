#pragma once
// One on-screen objective marker over a world object: it shows the distance, keeps to the
// screen's edge with an arrow while the target is off screen (or hides, without alwaysInScreen),
// fades out when the player is right at it, and can open with a preview in which it flies to a
// fixed spot, enlarged, and back. CameraTargetManager makes, finds and hides them.
#include <string>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class CameraTargetV2 : public engine::Behaviour {
 public:
  /// Seconds the preview holds, seconds of each of its flights, speed of the fade.
  static constexpr float PREVIEW_TIME = 3;
  static constexpr float PREVIEW_FADE_TIME = 0.3f;
  static constexpr float FADE_SPEED = 5;
  /// Metres under which an on-screen marker fades out.
  static inline float ClosestDistance = 1.4f;

  /// The world object the marker points at.
  engine::Ref<engine::Transform> target;
  /// Rotated to point at an off-screen target.
  engine::Ref<engine::RectTransform> arrow;
  /// Degrees added to the arrow's rotation.
  float arrowAngleOffset = -90;
  /// The icon; its object carries the marker's fade group.
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Image> arrowImage;
  /// Caption and distance line.
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Text> distance;
  /// Colour of the two icons, and of the two texts.
  engine::Color Color{1, 1, 1, 1};
  engine::Color TextColor{1, 1, 1, 1};
  /// Keep the marker at the screen's edge while the target is off screen.
  bool alwaysInScreen = true;
  bool DisplayDistance = true;
  /// Scale factor during the preview.
  float previewScale = 1.2f;
  /// A preview is running.
  bool DisplayPreview = false;

  /// The caption (kept also when the marker has no caption text).
  const std::string& Text() const;
  void SetText(std::string value);
  /// The icon's and the arrow's sprites (kept also without the images).
  engine::Sprite* Image() const { return image_; }
  void SetImage(engine::Sprite* sprite);
  engine::Sprite* Arrow() const { return arrow_; }
  void SetArrow(engine::Sprite* sprite);
  /// Metres from the camera to the target at the last update.
  float Distance() const { return direction_.magnitude(); }

  /// World position of the manager's preview spot; zero without a manager or spot.
  static engine::Vector3 PreviewPosition();
  /// The area markers stay inside: the manager's target rectangle, else the whole screen.
  static engine::Rect SCREEN();

  /// Starts a preview unless one runs; with skipFadeIn the marker jumps to the spot.
  void ShowPreview(bool skipFadeIn);
  /// Sets the preview timers as ShowPreview does, whether or not one runs.
  void ResetPreviewTimers(bool skipFadeIn);

  /// Run-time state, read back by tests and the caller.
  const engine::Vector3& ScreenPosition() const { return screenPosition_; }
  const engine::Vector3& MarkerPosition() const { return markerPosition_; }
  float DirectionAngleHorizontal() const { return directionAngleHorizontal_; }
  float PreviewTimer() const { return previewTimer_; }
  float PreviewFadeTimer() const { return previewFadeTimer_; }
  engine::CanvasGroup* Fader() const { return fader_.Get(); }

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void LateUpdate() override;

 private:
  void SetShown(engine::Behaviour* part, bool shown);
  void WriteDistance(float d);
  void Place(const engine::Vector3& position, const engine::Vector3& scale);

  std::string text_;
  engine::Sprite* image_ = nullptr;
  engine::Sprite* arrow_ = nullptr;
  engine::Ref<engine::RectTransform> self_;
  engine::Vector3 direction_;
  engine::Vector3 screenPosition_;
  engine::Vector3 markerPosition_;
  engine::Vector3 scale_{1, 1, 1};
  engine::Vector3 prevewScale_{1.2f, 1.2f, 1.2f};
  float directionAngleHorizontal_ = 0;
  engine::Vector2 size_;
  engine::Ref<engine::CanvasGroup> fader_;
  float previewTimer_ = PREVIEW_TIME;
  float previewFadeTimer_ = PREVIEW_FADE_TIME;
  engine::Color currentColor_{1, 1, 1, 1};
  engine::Color currentTextColor_{1, 1, 1, 1};
};
