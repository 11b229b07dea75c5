/*
 * Lends the camera a shared low-resolution render target while the component is enabled and takes
 * it back on disable.
 */
#include "ui/pause_image.h"

#include <memory>

#include "core/static_camera.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/widgets/raw_image.h"

namespace {
std::unique_ptr<engine::RenderTexture>& Shared() {
  static std::unique_ptr<engine::RenderTexture> texture;
  return texture;
}
}  // namespace

engine::RenderTexture* PauseImage::texture() { return Shared().get(); }

void PauseImage::Awake() { rawImage.Reset(GetComponent<engine::RawImage>()); }

void PauseImage::OnEnable() {
  if (rawImage) rawImage->texture = nullptr;
  // Whole-number division sets the size: a 1920 x 1080 screen gives 128 x 72.
  if (!Shared()) {
    Shared() = std::make_unique<engine::RenderTexture>(engine::Screen::width() / SCALE, engine::Screen::height() / SCALE, 0);
    Shared()->Create();
  }
  camera_.Reset(StaticCamera::Camera());
  if (camera_) camera_->targetTexture = Shared().get();
  if (rawImage) rawImage->texture = Shared().get();
}

void PauseImage::OnDisable() {
  // The target is cleared only if it is still the shared picture, so one assigned since stays in
  // place.
  if (camera_ && camera_->targetTexture == Shared().get()) camera_->targetTexture = nullptr;
  camera_.Reset();
}
