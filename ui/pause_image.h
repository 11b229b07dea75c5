#pragma once
// The pause screen's background: while shown, the active camera renders into a picture a
// fifteenth of the screen's size (made once per process, keeping its first size), which the raw
// image shows enlarged, so blurred.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Camera;
class RawImage;
class RenderTexture;
}  // namespace engine

class PauseImage final : public engine::Behaviour {
 public:
  static constexpr int SCALE = 15;

  /// Found on the object when created.
  engine::Ref<engine::RawImage> rawImage;

  /// The shared picture; null until the first pause screen shows.
  static engine::RenderTexture* texture();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Camera> camera_;
};
