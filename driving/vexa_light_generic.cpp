/*
 * Drives light sources, flares and emissive materials from one lamp brightness. Awake gathers the
 * lights and flares below the lamp, and Lighting moves them towards their scaled maxima with a
 * fade of its own, on top of the base class's. Emissive materials skip this second fade and show
 * the given brightness directly.
 */
#include "driving/vexa_light_generic.h"

#include "engine/math/mathf.h"
#include "engine/reflect/fields.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/runtime/time.h"

using engine::Mathf;

void Vexa_LightGeneric::EmissiveRenderer::Describe(engine::Fields& f) {
  f("renderer", renderer);
  f("material", material);
  f("color", color);
}

void Vexa_LightGeneric::Awake() {
  Vexa_LightBase::Awake();
  const std::vector<engine::LensFlare*> foundLensFlares = GetComponentsInChildren<engine::LensFlare>(true);
  flares.assign(foundLensFlares.begin(), foundLensFlares.end());
  const std::vector<engine::Light*> foundLights = GetComponentsInChildren<engine::Light>(true);
  lights.assign(foundLights.begin(), foundLights.end());
}

void Vexa_LightGeneric::Lighting(float i) {
  // The share of the gap closed per call: at a frame time of 0.02 and inertia 5 it is 0.1, so a
  // light heading for 1 goes 0.1, then 0.19.
  const float k = engine::Time::deltaTime() * inertia;
  for (engine::LensFlare* f : flares) f->brightness = Mathf::Lerp(f->brightness, maxFlareBrightness * i, k);
  for (engine::Light* l : lights) l->intensity = Mathf::Lerp(l->intensity, maxLightIntencity * i, k);
  for (EmissiveRenderer& e : emitRenderers) {
    if (!e.renderer) continue;
    // Takes the renderer's own material copies, so other objects with the same material keep their
    // colour.
    std::vector<engine::Material*> materials = e.renderer->materials();
    if (e.material < 0 || e.material >= static_cast<int>(materials.size()) || !materials[e.material]) continue;
    materials[e.material]->SetColor("_EmissionColor", e.color.Evaluate(i));
  }
}

void Vexa_LightGeneric::Describe(engine::Fields& f) {
  Vexa_LightBase::Describe(f);
  f("inertia", inertia);
  f("maxLightIntencity", maxLightIntencity);
  f("maxFlareBrightness", maxFlareBrightness);
  f("emitRenderers", emitRenderers);
}
