/*
 * Fits a zone marker, its icon and its text to the camera's distance, recalculating once on enable
 * and then in each Update. The component's enabled state follows the visibility watcher: Awake
 * subscribes and takes over the current state, later events switch it, and OnDestroy drops the
 * subscription.
 */
#include "missions/distance_trigger.h"

#include <cmath>
#include <limits>

#include "core/render_visibility.h"
#include "core/static_camera.h"
#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/text.h"

using engine::Mathf;
using engine::Vector3;

namespace {
// A font size from a float: non-finite counts as 0, out-of-range values saturate.
int FontSize(float size) {
  // Casting a float outside int's range is undefined in C++, so these cases return before the
  // cast. The largest int rounds up to 2147483648 as a float, hence >= here. Ordinary sizes lose
  // their fraction: 23.9 gives 23.
  if (!std::isfinite(size)) return 0;
  if (size >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (size <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(size);
}
}  // namespace

void DistanceTrigger::Describe(engine::Fields& f) {
  f("icon", icon);
  f("text", text);
  f("marker", marker);
  f("rendererVisibility", rendererVisibility);
  f("minMarkerScale", minMarkerScale);
  f("maxMarkerScale", maxMarkerScale);
  f("minMaxIconHeight", minMaxIconHeight);
  f("minMaxTextSize", minMaxTextSize);
  f("minMaxDistance", minMaxDistance);
}

void DistanceTrigger::Awake() {
  // Without a watcher the component keeps its own enabled state.
  if (!rendererVisibility) return;
  visibilityToken_ = rendererVisibility->onVisibilityChanged.Subscribe(
      [self = engine::Ref<DistanceTrigger>(this)](bool visible) {
        if (self) self->OnVisibilityChanged(visible);
      });
  // The event reports later changes only, so the state at creation is read here.
  SetEnabled(rendererVisibility->IsVisible());
}

void DistanceTrigger::OnDestroy() {
  if (rendererVisibility) rendererVisibility->onVisibilityChanged.Unsubscribe(visibilityToken_);
}

void DistanceTrigger::OnVisibilityChanged(bool visible) { SetEnabled(visible); }

void DistanceTrigger::OnEnable() { CalculateValues(); }

void DistanceTrigger::Update() { CalculateValues(); }

void DistanceTrigger::CalculateValues() {
  if (!marker) return;
  // Squared distances against squared limits: no root per frame.
  const float s = (StaticCamera::Position() - marker->Position()).sqrMagnitude();
  // With limits 100 and 2500, a camera 30 m away gives s = 900 and t = 800 / 2400 = 0.33, not the
  // 0.5 that plain distances of 10 and 50 m would give.
  const float t = Mathf::Clamp01(Mathf::InverseLerp(minMaxDistance.x, minMaxDistance.y, s));
  const Vector3 scale = minMarkerScale + (maxMarkerScale - minMarkerScale) * t;
  marker->SetLocalScale(scale);
  marker->SetLocalPosition(Vector3(0, scale.y, 0));
  if (icon) icon->SetLocalPosition(Vector3(0, Mathf::Lerp(minMaxIconHeight.x, minMaxIconHeight.y, t), 0));
  if (text) text->fontSize = FontSize(Mathf::Lerp(minMaxTextSize.x, minMaxTextSize.y, t));
}
