/*
 * Tints the bar's meshes once at creation and then switches their emission along with the flares
 * of the base blinker. The base calls RefreshBlinkersState and TurnOff, and both overrides run the
 * base step before they touch the meshes.
 */
#include "crime_missions/police_stroboscope.h"

#include "engine/reflect/fields.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

void PoliceStroboscope::RendererSettings::Describe(engine::Fields& f) {
  f("stage", stage);
  f("color", color);
  f("renderer", renderer);
  f("colorName", colorName);
  f("emissionColor", emissionColor);
  f("emissionName", emissionName);
}

void PoliceStroboscope::Describe(engine::Fields& f) {
  PoliceBlinker::Describe(f);
  f("renderers", renderers);
}

void PoliceStroboscope::Awake() {
  PoliceBlinker::Awake();
  for (RendererSettings& entry : renderers) {
    if (!entry.renderer) continue;
    // The renderer's own copy, so bars sharing a material do not tint each other.
    if (engine::Material* m = entry.renderer->material()) m->SetColor(entry.colorName, entry.color);
  }
}

void PoliceStroboscope::SetEmission(RendererSettings& entry, float lit) {
  if (!entry.renderer) return;
  if (engine::Material* m = entry.renderer->material()) m->SetColor(entry.emissionName, entry.emissionColor.Evaluate(lit));
}

void PoliceStroboscope::RefreshBlinkersState(BlinkerFlare& blinkerFlare) {
  PoliceBlinker::RefreshBlinkersState(blinkerFlare);
  // The stage is matched by its number: at blinkerFlare.stage 1 the RED entries evaluate their
  // gradient at 1 and the BLUE ones at 0. Changing the enum's values would therefore break the
  // pairing with the flares.
  for (RendererSettings& entry : renderers) SetEmission(entry, static_cast<int>(entry.stage) == blinkerFlare.stage ? 1.0f : 0.0f);
}

void PoliceStroboscope::TurnOff() {
  PoliceBlinker::TurnOff();
  for (RendererSettings& entry : renderers) SetEmission(entry, 0);
}
