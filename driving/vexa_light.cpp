/*
 * Shows a lamp's brightness on the parts found below it. Awake collects flares, lights and
 * projectors once, gives each projector its own material and enables either the projectors or the
 * lights. Lighting then receives the faded brightness from the base class and spreads it over the
 * flares, the chosen light kind and the emissive materials. Both methods read the same kit setting
 * to choose between projectors and lights.
 */
#include "driving/vexa_light.h"

#include "core/directional_lens_flare.h"
#include "driving/vexa_settings.h"
#include "engine/reflect/fields.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"

// Constructor and destructor are defined here because the header only forward-declares Material,
// and destroying the unique_ptr list needs the complete type.
Vexa_Light::Vexa_Light() = default;
Vexa_Light::~Vexa_Light() = default;

void Vexa_Light::EmissiveRenderer::Describe(engine::Fields& f) {
  f("renderer", renderer);
  f("material", material);
  f("colorName", colorName);
  f("color", color);
}

void Vexa_Light::Awake() {
  Vexa_LightBase::Awake();
  const std::vector<engine::LensFlare*> foundLensFlares = GetComponentsInChildren<engine::LensFlare>(true);
  flares.assign(foundLensFlares.begin(), foundLensFlares.end());
  const std::vector<DirectionalLensFlare*> foundDirectional = GetComponentsInChildren<DirectionalLensFlare>(true);
  directionalLensFlares.assign(foundDirectional.begin(), foundDirectional.end());
  const std::vector<engine::Light*> foundLights = GetComponentsInChildren<engine::Light>(true);
  lights.assign(foundLights.begin(), foundLights.end());
  const std::vector<engine::Projector*> foundProjectors = GetComponentsInChildren<engine::Projector>(true);
  projectors.assign(foundProjectors.begin(), foundProjectors.end());
  const Vexa_Settings& s = Vexa_Settings::Instance();
  const bool useProjectors = s.useLightProjectorForLightingEffect;
  for (const engine::Ref<engine::Projector>& ref : projectors) {
    engine::Projector* p = ref.Get();
    if (!p) continue;
    p->ignoreLayers = s.projectorIgnoreLayer;
    p->SetEnabled(useProjectors);
    // Each lamp tints its own copy, not every lamp sharing the material.
    if (p->material) {
      // The projector holds a plain pointer, so projectorMaterials_ owns the copy and keeps it
      // alive as long as the lamp. Growing the vector moves the owners, not the materials, and
      // earlier pointers stay valid.
      projectorMaterials_.push_back(std::make_unique<engine::Material>(*p->material));
      p->material = projectorMaterials_.back().get();
    }
  }
  // Lights take the opposite state to the projectors, so the road is not lit by both at once.
  for (const engine::Ref<engine::Light>& l : lights)
    if (l) l->SetEnabled(!useProjectors);
  for (EmissiveRenderer& e : emitRenderers)
    if (e.renderer) e.renderer->material();
}

void Vexa_Light::Lighting(float i) {
  const float flareBrightness = maxFlareBrightness * i;
  const float lightIntencity = maxLightIntencity * i;
  // A bulb destroyed with its child object leaves a null entry, skipped. A directional flare
  // fades its own lens flare from this brightness by the angle and distance to the camera.
  if (useDirectionalFlares) {
    for (const engine::Ref<DirectionalLensFlare>& f : directionalLensFlares)
      if (f) f->brightness = flareBrightness;
  } else {
    for (const engine::Ref<engine::LensFlare>& f : flares)
      if (f) f->brightness = flareBrightness;
  }
  if (Vexa_Settings::Instance().useLightProjectorForLightingEffect) {
    // A projector is dimmed through its colour, from black at 0 to projectorColor at 1. White at
    // brightness 0.5 gives a mid grey.
    const engine::Color currentProjectorColor = engine::Color::Lerp(engine::Color::black, projectorColor, i);
    for (const engine::Ref<engine::Projector>& p : projectors) {
      if (!p) continue;
      // The fade only approaches zero, so a small threshold turns the projector off. With four
      // fifths of the gap closed per update, 1 falls to 0.2, 0.04 and 0.008, and the third update
      // switches it off.
      p->SetEnabled(i >= 0.01f);
      if (p->material) p->material->SetColor(currentProjectorColor);
    }
  } else {
    for (const engine::Ref<engine::Light>& l : lights) {
      if (!l) continue;
      l->SetEnabled(i >= 0.01f);
      l->intensity = lightIntencity;
    }
  }
  for (EmissiveRenderer& e : emitRenderers) {
    if (!e.renderer) continue;
    std::vector<engine::Material*> materials = e.renderer->SharedMaterials();
    // An entry with a negative index, an index past the end or an empty material slot is skipped,
    // and the remaining entries are still coloured.
    if (e.material < 0 || e.material >= static_cast<int>(materials.size()) || !materials[e.material]) continue;
    // The gradient is read at the plain brightness; the light and flare maxima do not scale it.
    materials[e.material]->SetColor(e.colorName, e.color.Evaluate(i));
  }
}

void Vexa_Light::Describe(engine::Fields& f) {
  Vexa_LightBase::Describe(f);
  f("maxLightIntencity", maxLightIntencity);
  f("maxFlareBrightness", maxFlareBrightness);
  f("useDirectionalFlares", useDirectionalFlares);
  f("projectorColor", projectorColor);
  f("emitRenderers", emitRenderers);
}
