/*
 * Finds the current world's look settings, which its RenderSystem holds, and lists them by name
 * for records.
 */
#include "engine/render/render_settings.h"

#include "engine/reflect/fields.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/runtime/world.h"

namespace engine {

// Returns the world's own object, so writes through the reference take effect there. Ask again
// after the current world changes.
RenderSettings& RenderSettings::Current() { return World::Current().GetSystem<RenderSystem>().renderSettings(); }

void RenderSettings::Describe(Fields& f) {
  f("fog", fog);
  f("fogColor", fogColor);
  f("fogMode", fogMode);
  f("fogDensity", fogDensity);
  f("fogStartDistance", fogStartDistance);
  f("fogEndDistance", fogEndDistance);
  f("ambientMode", ambientMode);
  // Also carries the trilight sky colour, which has no field of its own.
  f("ambientLight", ambientLight);
  f("ambientEquatorColor", ambientEquatorColor);
  f("ambientGroundColor", ambientGroundColor);
  f("ambientIntensity", ambientIntensity);
  f("skybox", skybox);
  f("sun", sun);
  f("reflectionIntensity", reflectionIntensity);
  f("haloStrength", haloStrength);
  f("flareStrength", flareStrength);
  f("flareFadeSpeed", flareFadeSpeed);
}

}  // namespace engine
