/*
 * Recolours one material slot from the current brightness of its lamps. Update compares the wanted
 * colour with the last one written and touches the renderer only when they differ. Subclasses
 * change how lamps combine by overriding TargetColor.
 */
#include "driving/vexa_light_emission.h"

#include "driving/vexa_light_base.h"
#include "engine/reflect/fields.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

void Vexa_LightEmission::LightConfig::Describe(engine::Fields& f) {
  f("sharedLight", sharedLight);
  f("color", color);
}

engine::Color Vexa_LightEmission::TargetColor() const {
  engine::Color sum{0, 0, 0, 0};
  for (const LightConfig& c : lightConfigs)
    if (c.sharedLight) sum = sum + c.color.Evaluate(c.sharedLight->LightIntencity);
  return sum;
}

void Vexa_LightEmission::Update() {
  targetColor = TargetColor();
  if (targetColor == emissionColor) return;
  auto* renderer = GetComponent<engine::Renderer>();
  if (!renderer) return;
  std::vector<engine::Material*> materials = shared ? renderer->SharedMaterials() : renderer->materials();
  if (material < 0 || material >= static_cast<int>(materials.size()) || !materials[material]) return;
  // Recorded only once the slot is known to exist; after a failed lookup the colours still differ
  // and the next frame tries again.
  emissionColor = targetColor;
  materials[material]->SetColor(colorName, emissionColor);
}

void Vexa_LightEmission::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("material", material);
  f("shared", shared);
  f("colorName", colorName);
  f("lightConfigs", lightConfigs);
}
