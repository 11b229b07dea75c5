/*
 * Colours one material of the object's renderer from a gradient, evaluated at the emission value
 * of the alarm above it. Alarm and material are looked up once, in Awake.
 */
#include "crime_missions/alarm_renderer.h"

#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

void AlarmRenderer::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("materialIndex", materialIndex);
  f("emissionGradient", emissionGradient);
}

engine::Renderer* AlarmRenderer::Renderer() const { return GetComponent<engine::Renderer>(); }

void AlarmRenderer::Awake() {
  alarm = GetComponentInParent<AlarmSystem>(true);
  engine::Renderer* renderer = Renderer();
  if (!renderer) return;
  std::vector<engine::Material*> own = renderer->materials();
  // An index out of range leaves material unset, and Update then does nothing.
  if (materialIndex >= 0 && materialIndex < static_cast<int>(own.size())) material.Reset(own[static_cast<std::size_t>(materialIndex)]);
}

void AlarmRenderer::Update() {
  // While the alarm is off, the material keeps the last colour written.
  if (!alarm || !alarm->IsOn || !material) return;
  material->SetColor(EMISSION_COLOR, emissionGradient.Evaluate(alarm->EmissionValue()));
}
