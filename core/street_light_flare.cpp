#include "core/street_light_flare.h"

#include <cmath>

#include "core/game_timer.h"
#include "core/render_visibility.h"
#include "core/static_camera.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/render/lens_flare.h"
#include "engine/render/renderer.h"

float FadeWithDistance(float brightness, float distance, float maxDistance) {
  // A zero or negative range would divide into infinity or NaN: such a light is simply dark.
  if (!(maxDistance > 0) || !std::isfinite(distance)) return 0;
  return engine::Mathf::Lerp(brightness, 0, engine::Mathf::Clamp01(distance / maxDistance));
}

void StreetLightFlare::Describe(engine::Fields& f) {
  f("brightness", brightness);
  f("maxDistance", maxDistance);
}

void StreetLightFlare::Awake() {
  self_ = &transform();
  flare_.Reset(GetComponent<engine::LensFlare>());
  if (flare_) {
    flare_->SetEnabled(false);
    flare_->brightness = brightness;
  } else {
    engine::Debug::LogWarning("StreetLightFlare {0}: no lens flare", gameObject().Name());
  }
  engine::Renderer* renderer = GetComponentInParent<engine::Renderer>();
  if (!renderer) {
    // Without a renderer there is nothing to follow: the flare stays on.
    engine::Debug::LogWarning("StreetLightFlare {0}: no renderer", gameObject().Name());
    return;
  }
  rendererVisibility_.Reset(RenderVisibility::Of(renderer));
  rendererVisibility_->onVisibilityChanged.Subscribe(this, &StreetLightFlare::OnVisibilityChanged);
  SetEnabled(rendererVisibility_->IsVisible());
}

void StreetLightFlare::OnDestroy() {
  if (rendererVisibility_) rendererVisibility_->onVisibilityChanged.Unsubscribe(this, &StreetLightFlare::OnVisibilityChanged);
}

void StreetLightFlare::OnVisibilityChanged(bool visible) { SetEnabled(visible); }

void StreetLightFlare::OnEnable() {
  if (!flare_) return;
  flare_->SetEnabled(true);
  flare_->brightness = 0;
}

void StreetLightFlare::OnDisable() {
  if (flare_) flare_->SetEnabled(false);
}

void StreetLightFlare::LateUpdate() {
  if (GameTimer::ShortUpdateInterfal()) RefreshFlare();
}

void StreetLightFlare::RefreshFlare() {
  // The controller may refresh a lamp whose Awake has not run yet (it switches in its own Awake).
  const engine::Transform& t = self_ ? *self_ : transform();
  distance = StaticCamera::DistanceFromCamera(t.Position());
  if (flare_) flare_->brightness = FadeWithDistance(brightness, distance, maxDistance);
}
