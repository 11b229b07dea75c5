#pragma once
// One on-screen objective marker, kept as state: the world object it points at, its caption,
// icons, colours and flags. CameraTargetManager makes, finds and hides them; nothing is drawn.
#include <string>

#include "engine/math/color.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

class CameraTargetV2 : public engine::Behaviour {
 public:
  /// Metres under which an on-screen marker fades out.
  static inline float ClosestDistance = 1.4f;

  /// The world object the marker points at.
  engine::Ref<engine::Transform> target;
  float arrowAngleOffset = -90;
  engine::Color Color{1, 1, 1, 1};
  engine::Color TextColor{1, 1, 1, 1};
  /// Keep the marker at the screen's edge while the target is off screen.
  bool alwaysInScreen = true;
  bool DisplayDistance = true;
  float previewScale = 1.2f;
  /// A preview is running.
  bool DisplayPreview = false;

  /// The caption.
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  /// The marker's and the arrow's icons.
  engine::Sprite* Image() const { return image_; }
  void SetImage(engine::Sprite* sprite) { image_ = sprite; }
  engine::Sprite* Arrow() const { return arrow_; }
  void SetArrow(engine::Sprite* sprite) { arrow_ = sprite; }

  /// Starts a preview unless one runs.
  void ShowPreview(bool skipFadeIn);

  void Describe(engine::Fields& f) override;

 private:
  std::string text_;
  engine::Sprite* image_ = nullptr;
  engine::Sprite* arrow_ = nullptr;
};
