/*
 * Moves the alpha of the renderer's own material by one step a frame. Fade replaces the routine
 * held in fade_, so two fades never pull against each other, and disabling ends the fade and
 * leaves the marker opaque.
 */
#include "city/trigger_material_fader.h"

#include "engine/math/mathf.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"

namespace {
// A fade ends this close to its end value: Lerp never reaches it.
constexpr float FADE_OUT_END = 0.01f;
constexpr float FADE_IN_END = 0.99f;
}  // namespace

void TriggerMaterialFader::Describe(engine::Fields& f) { f("meshRenderer", meshRenderer); }

void TriggerMaterialFader::Awake() { Init(); }

void TriggerMaterialFader::Init() {
  if (initialised_) return;
  initialised_ = true;
  if (meshRenderer) material_ = meshRenderer->material();
}

void TriggerMaterialFader::Fade(bool fadeOut, float speed) {
  // Fade may be called before Awake, and the routine ends at once without a material.
  Init();
  StopRoutine(fade_);
  fade_ = StartRoutine(FadeRoutine(fadeOut, speed));
}

engine::Routine TriggerMaterialFader::FadeRoutine(bool fadeOut, float speed) {
  if (!material_) co_return;
  for (;;) {
    engine::Color color = material_->color();
    if (fadeOut ? color.a <= FADE_OUT_END : color.a >= FADE_IN_END) co_return;
    // Each step covers a share of the distance left: at speed 3 and 0.1 s a fade out goes from 1
    // to 0.7, then 0.49.
    color.a = engine::Mathf::Lerp(color.a, fadeOut ? 0.0f : 1.0f, speed * engine::Time::deltaTime());
    material_->SetColor(color);
    co_await engine::Wait::NextFrame();
  }
}

void TriggerMaterialFader::OnDisable() {
  StopRoutine(fade_);
  fade_ = {};
  if (!material_) return;
  engine::Color color = material_->color();
  color.a = 1;
  material_->SetColor(color);
}
