/*
 * Places a marker on the screen for a world target in every LateUpdate. The target is projected
 * through the static camera, then one of three cases sets position and alpha: on screen, off
 * screen but held at the edge with an arrow, or parked outside the screen. During a preview two
 * countdown timers take over position and scale, flying the marker to the manager's preview spot,
 * holding it there and flying it back. Awake has to run first, since it captures the size and
 * scale that placement uses.
 */
#include "ui/camera_target_v2.h"

#include <fmt/format.h>

#include "core/static_camera.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/time.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/camera_target_manager.h"

void CameraTargetV2::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("target", target);
  f("arrow", arrow);
  f("arrowAngleOffset", arrowAngleOffset);
  f("image", image);
  f("arrowImage", arrowImage);
  f("text", text);
  f("distance", distance);
  f("Color", Color);
  f("TextColor", TextColor);
  f("alwaysInScreen", alwaysInScreen);
  f("DisplayDistance", DisplayDistance);
  f("previewScale", previewScale);
}

const std::string& CameraTargetV2::Text() const { return text ? text->text : text_; }

void CameraTargetV2::SetText(std::string value) {
  // The widget is written first because value is moved from on the next line; text_ lets Text()
  // answer when there is no widget.
  if (text) text->text = value;
  text_ = std::move(value);
}

void CameraTargetV2::SetImage(engine::Sprite* sprite) {
  image_ = sprite;
  if (image) image->sprite = sprite;
}

void CameraTargetV2::SetArrow(engine::Sprite* sprite) {
  arrow_ = sprite;
  if (arrowImage) arrowImage->sprite = sprite;
}

engine::Vector3 CameraTargetV2::PreviewPosition() {
  CameraTargetManager* manager = CameraTargetManager::Instance();
  return manager && manager->previewPosition ? manager->previewPosition->position() : engine::Vector3::zero;
}

engine::Rect CameraTargetV2::SCREEN() {
  CameraTargetManager* manager = CameraTargetManager::Instance();
  if (manager && manager->targetRect) return manager->targetRect->rect();
  return {0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

void CameraTargetV2::ShowPreview(bool skipFadeIn) {
  // A running preview is not restarted: the timers keep counting.
  if (DisplayPreview) return;
  DisplayPreview = true;
  ResetPreviewTimers(skipFadeIn);
}

void CameraTargetV2::ResetPreviewTimers(bool skipFadeIn) {
  previewTimer_ = PREVIEW_TIME;
  // A fade timer of -1 fails the >= 0 test in LateUpdate, so the marker starts in the hold at the
  // preview spot.
  previewFadeTimer_ = skipFadeIn ? -1 : PREVIEW_FADE_TIME;
}

void CameraTargetV2::Awake() {
  self_.Reset(GetComponent<engine::RectTransform>());
  size_ = self_ ? self_->rect().size() : engine::Vector2{};
  scale_ = transform().LocalScale();
  prevewScale_ = scale_ * previewScale;
  previewTimer_ = PREVIEW_TIME;
  previewFadeTimer_ = PREVIEW_FADE_TIME;
  // Without an image there is no fader_, and the alpha LateUpdate works out is applied nowhere.
  if (image) {
    engine::GameObject& holder = image->gameObject();
    auto* group = holder.GetComponent<engine::CanvasGroup>();
    fader_.Reset(group ? group : &holder.AddComponent<engine::CanvasGroup>());
  }
}

void CameraTargetV2::SetShown(engine::Behaviour* part, bool shown) {
  if (part) part->SetEnabled(shown);
}

void CameraTargetV2::WriteDistance(float d) {
  if (!distance) return;
  std::string& line = distance->text;
  if (!DisplayDistance || DisplayPreview) {
    line.clear();
    return;
  }
  // Formatted into a buffer first, so an unchanged line costs no allocation.
  char buffer[32];
  // The cast drops the fraction: 199.9 gives "199m", 200 still gives "200m", and 1540 gives
  // "1.5km".
  const auto out = d > 200 ? fmt::format_to_n(buffer, sizeof buffer, "{:.1f}km", d / 1000)
                           : fmt::format_to_n(buffer, sizeof buffer, "{}m", static_cast<int>(d));
  const std::string_view formatted(buffer, out.out - buffer);
  if (line != formatted) line.assign(formatted);
}

void CameraTargetV2::Place(const engine::Vector3& position, const engine::Vector3& scale) {
  if (self_)
    self_->SetPosition(position);
  else
    transform().SetPosition(position);
  transform().SetLocalScale(scale);
}

void CameraTargetV2::LateUpdate() {
  engine::Transform* goal = target.Get();
  engine::Camera* camera = StaticCamera::Camera();
  // Without a target or camera the marker keeps its last position and looks.
  if (!goal || !camera) return;
  const engine::Transform& eye = camera->transform();
  direction_ = goal->Position() - eye.Position();
  screenPosition_ = camera->WorldToScreenPoint(goal->Position());
  markerPosition_ = screenPosition_;
  // Only the placed copy is clamped; screenPosition_ keeps the true depth, whose sign is tested
  // below.
  markerPosition_.z = engine::Mathf::Clamp(markerPosition_.z, -5.0f, 5.0f);

  currentColor_ = Color;
  currentTextColor_ = TextColor;
  if (image) image->color = currentColor_;
  if (arrowImage) arrowImage->color = currentColor_;
  if (text) text->color = currentTextColor_;
  if (distance) distance->color = currentTextColor_;

  const float d = direction_.magnitude();
  WriteDistance(d);

  const engine::Rect screen = SCREEN();
  // The depth test is needed because a point behind the camera can also project inside the
  // rectangle.
  const bool onScreen = screenPosition_.z > 0 && screenPosition_.x >= screen.xMin() &&
                        screenPosition_.x <= screen.xMax() && screenPosition_.y >= screen.yMin() &&
                        screenPosition_.y <= screen.yMax();
  const float dt = engine::Time::deltaTime();
  float alpha = fader_ ? fader_->alpha : 1;
  if (onScreen) {
    SetShown(arrowImage.Get(), false);
    SetShown(text.Get(), true);
    SetShown(distance.Get(), true);
    const float aim = d <= ClosestDistance ? 0 : 1;
    // Closes a share of the remaining gap each frame: with dt * FADE_SPEED at 0.1 and an aim of 0,
    // alpha goes from 1 to 0.9, then 0.81.
    alpha = engine::Mathf::Lerp(alpha, aim, dt * FADE_SPEED);
  } else if (alwaysInScreen) {
    SetShown(arrowImage.Get(), !DisplayPreview);
    SetShown(text.Get(), DisplayPreview);
    SetShown(distance.Get(), DisplayPreview);
    directionAngleHorizontal_ = engine::Vector3::SignedAngle(eye.Forward(), direction_, engine::Vector3::up);
    const float w = size_.x, h = size_.y;
    // The margin is the marker's full size on each side: for a screen from 0 to 1000 and w of 50,
    // x stays within 50 to 950.
    const float x = engine::Mathf::Clamp(markerPosition_.x, screen.xMin() + w, screen.xMax() - w);
    const float y = engine::Mathf::Clamp(markerPosition_.y, screen.yMin() + h, screen.yMax() - h);
    if (directionAngleHorizontal_ < -90 || directionAngleHorizontal_ > 90) {
      // Behind the camera the projection is mirrored.
      markerPosition_.x = screen.xMax() - x;
      markerPosition_.y = screen.yMax() - y;
    } else {
      markerPosition_.x = x;
      markerPosition_.y = y;
    }
    // Behind the camera the height is overridden, pinning the marker to the bottom margin.
    if (screenPosition_.z < 0) markerPosition_.y = screen.yMin() + h;
    if (arrow) arrow->transform().SetLocalEulerAngles({0, 0, arrowAngleOffset - directionAngleHorizontal_});
    alpha = 1;
  } else {
    // Parks the marker beyond the far corner, at (3840, 2160) on a 1920 by 1080 screen, so its
    // parts need not be disabled.
    markerPosition_.x = 2.0f * static_cast<float>(engine::Screen::width());
    markerPosition_.y = 2.0f * static_cast<float>(engine::Screen::height());
    alpha = 1;
  }

  if (!DisplayPreview) {
    Place(markerPosition_, scale_);
  } else {
    // Overrides the distance fade, so a preview near the target is fully visible.
    alpha = 1;
    const engine::Vector3 m = markerPosition_, p = PreviewPosition();
    // Falls from 1 to 0 as the fade timer runs down, so the flight out starts at m and ends at p,
    // and the flight back does the reverse.
    auto t = [this] { return engine::Mathf::Clamp01(previewFadeTimer_ / PREVIEW_FADE_TIME); };
    if (previewFadeTimer_ >= 0 && previewTimer_ > 0) {
      Place(p + (m - p) * t(), prevewScale_ + (scale_ - prevewScale_) * t());
      previewFadeTimer_ -= dt;
    } else if (previewTimer_ > 0) {
      Place(p, prevewScale_);
      previewTimer_ -= dt;
      // The sign of previewTimer_ marks the phase: positive for flight out and hold, negative for
      // the return. Refilling the fade timer here lets the block below begin the return in this
      // same frame.
      if (previewTimer_ < 0) previewFadeTimer_ = PREVIEW_FADE_TIME;
    }
    if (previewFadeTimer_ > 0 && previewTimer_ < 0) {
      Place(m + (p - m) * t(), scale_ + (prevewScale_ - scale_) * t());
      previewFadeTimer_ -= dt;
    } else if (previewFadeTimer_ <= 0 && previewTimer_ < 0) {
      // Clearing the flag returns the marker to normal placement from the next frame, and the
      // refilled timers leave a later preview its full length.
      DisplayPreview = false;
      Place(m, scale_);
      previewTimer_ = PREVIEW_TIME;
      previewFadeTimer_ = PREVIEW_FADE_TIME;
    }
  }
  // Stored last, this is the value the next frame's Lerp starts from; the off-screen cases store
  // 1, so a returning marker begins opaque.
  if (fader_) fader_->alpha = alpha;
}
