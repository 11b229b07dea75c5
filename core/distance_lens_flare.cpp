/*
 * Sets a lens flare's brightness from the camera distance, on some frames only. Visibility events
 * switch the whole component, and OnEnable and OnDisable pass that on to the flare. Update calls
 * the virtual GetFlareBrightness, so a subclass can change the fade alone.
 */
#include "core/distance_lens_flare.h"

#include "core/game_timer.h"
#include "core/render_visibility.h"
#include "core/static_camera.h"
#include "core/street_light_flare.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/render/lens_flare.h"
#include "engine/render/renderer.h"

void DistanceLensFlare::Describe(engine::Fields& f) {
  f("maxDistance", maxDistance);
  f("brightness", brightness);
  f("attachToRenderer", attachToRenderer);
}

void DistanceLensFlare::Awake() {
  flare_.Reset(GetComponent<engine::LensFlare>());
  // Dark until the first measurement, so the flare does not show at its authored strength before
  // then.
  if (flare_)
    flare_->brightness = 0;
  else
    engine::Debug::LogWarning("{0} {1}: no lens flare", "DistanceLensFlare", gameObject().Name());
  if (!attachToRenderer) return;
  visibility_.Reset(RenderVisibility::Of(attachToRenderer.Get()));
  // Subscribed until destruction, not just while enabled: the event must still arrive when this
  // component is disabled, since it is what enables it again.
  visibility_->onVisibilityChanged.Subscribe(this, &DistanceLensFlare::OnVisibilityChanged);
}

void DistanceLensFlare::OnDestroy() {
  if (visibility_) visibility_->onVisibilityChanged.Unsubscribe(this, &DistanceLensFlare::OnVisibilityChanged);
}

void DistanceLensFlare::OnVisibilityChanged(bool visible) { SetEnabled(visible); }

void DistanceLensFlare::OnEnable() {
  if (flare_) flare_->SetEnabled(true);
}

void DistanceLensFlare::OnDisable() {
  if (flare_) flare_->SetEnabled(false);
}

void DistanceLensFlare::Update() {
  if (flare_ && GameTimer::ShortUpdateInterfal()) flare_->brightness = GetFlareBrightness();
}

float DistanceLensFlare::GetFlareBrightness() {
  return FadeWithDistance(brightness, StaticCamera::DistanceFromCamera(transform().Position()), maxDistance);
}
