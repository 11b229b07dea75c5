/*
 * Carries out the debug switches on whatever car, missions and environment exist at the moment of
 * the call. Car and mission actions go through the shared hooks, while the time of day goes
 * straight to the environment controller. When a hook or its object is absent, the action returns
 * without effect. Replaced body materials are looked up by renderer and slot in a list kept by
 * this screen.
 */
#include "ui/debug_screen.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/runtime/application.h"
#include "ui/environment_controller.h"

// A function-local static is built at first use, so modules may fill the hooks in any order.
DebugScreen::Targets& DebugScreen::Hooks() {
  static Targets targets;
  return targets;
}

void DebugScreen::Describe(engine::Fields& f) {
  f("ui", ui);
  f("renderOptions", renderOptions);
  f("utils", utils);
  f("simpleCarMaterial", simpleCarMaterial);
  f("mediumCarMaterial", mediumCarMaterial);
}

void DebugScreen::Handlers(engine::HandlerTable& h) {
  h("SetCarEnabled", &DebugScreen::SetCarEnabled);
  h("SetCarMeshesEnabled", &DebugScreen::SetCarMeshesEnabled);
  h("SetCarWheelsEnabled", &DebugScreen::SetCarWheelsEnabled);
  h("SetGasoline", &DebugScreen::SetGasoline);
  h("ResetMissions", &DebugScreen::ResetMissions);
  h("SetDayTime", &DebugScreen::SetDayTime);
  h("SetDaytimeEnabled", &DebugScreen::SetDaytimeEnabled);
  h("SetSimpleMaterial", &DebugScreen::SetSimpleMaterial);
  h("SetMediumMaterial", &DebugScreen::SetMediumMaterial);
  h("SetHeavyMaterial", &DebugScreen::SetHeavyMaterial);
}

void DebugScreen::Awake() {
  if (ui) ui->SetActive(engine::Application::isDevelopmentBuild());
  // The sub-panels start closed in either kind of build.
  if (renderOptions) renderOptions->SetActive(false);
  if (utils) utils->SetActive(false);
}

// The car is asked for at each call and not cached, so a switch acts on the car that is current
// then.
engine::GameObject* DebugScreen::Car() const {
  const Targets& hooks = Hooks();
  return hooks.currentCar ? hooks.currentCar() : nullptr;
}

void DebugScreen::SetCarEnabled(bool enabled) {
  if (engine::GameObject* car = Car()) car->SetActive(enabled);
}

void DebugScreen::SetCarMeshesEnabled(bool enabled) {
  // Switches the renderer components and leaves the objects' active state alone, unlike
  // SetCarEnabled.
  if (engine::GameObject* car = Car())
    for (engine::MeshRenderer* r : car->GetComponentsInChildren<engine::MeshRenderer>(true)) r->SetEnabled(enabled);
}

void DebugScreen::SetCarWheelsEnabled(bool enabled) {
  engine::GameObject* car = Car();
  // The hook takes the car by reference, so null has to be ruled out before the call.
  if (car && Hooks().setWheelsEnabled) Hooks().setWheelsEnabled(*car, enabled);
}

void DebugScreen::SetGasoline(float gasoline) {
  engine::GameObject* car = Car();
  if (car && Hooks().setGasoline) Hooks().setGasoline(*car, gasoline);
}

void DebugScreen::ResetMissions() {
  const Targets& hooks = Hooks();
  // Both hooks are tested before missionsIdle is called, since calling an unset one would throw.
  // If a mission runs, nothing is reset.
  if (!hooks.missionsIdle || !hooks.resetMissions || !hooks.missionsIdle()) return;
  hooks.resetMissions();
}

void DebugScreen::SetDayTime(float angle) {
  EnvironmentController* env = EnvironmentController::Instance();
  if (!env) return;
  env->SetSunAngle(angle);
  // The refresh must follow the new angle, or it would still work from the old one.
  env->RefreshEnvironment(true);
}

void DebugScreen::SetDaytimeEnabled(bool enabled) {
  if (EnvironmentController* env = EnvironmentController::Instance()) env->SetEnabled(enabled);
}

void DebugScreen::SetSimpleMaterial(bool on) {
  // A call with false is ignored, so switching one choice off leaves the material to the choice
  // that is switched on.
  if (on) SetCarMaterialType(CarMaterial::SIMPLE);
}

void DebugScreen::SetMediumMaterial(bool on) {
  if (on) SetCarMaterialType(CarMaterial::MEDIUM);
}

void DebugScreen::SetHeavyMaterial(bool on) {
  if (on) SetCarMaterialType(CarMaterial::HEAVY);
}

engine::Material* DebugScreen::Origin(const engine::Renderer* renderer, int materialIndex) const {
  // Both parts of the key must match: slots 0 and 1 of one renderer have separate entries. The
  // scan is linear over the remembered slots.
  for (const Origin_& o : origins_)
    if (o.renderer.Get() == renderer && o.materialIndex == materialIndex) return o.material;
  return nullptr;
}

// Works slot by slot: takes the renderer's material list, replaces one entry and sets the whole
// list again, so the other entries stay as they were. A slot that can't be used is skipped and the
// rest still proceed.
void DebugScreen::SetCarMaterialType(CarMaterial type) {
  engine::GameObject* car = Car();
  if (!car || !Hooks().bodySlots) return;
  for (const BodySlot& slot : Hooks().bodySlots(*car)) {
    if (!slot.renderer) continue;
    std::vector<engine::Material*> shared = slot.renderer->SharedMaterials();
    // With two materials, indices 0 and 1 pass, while 2 or -1 is skipped before the list is
    // indexed.
    if (slot.materialIndex < 0 || slot.materialIndex >= static_cast<int>(shared.size())) continue;
    // Each slot keeps its own material: cars and renderers differ.
    const bool known = std::any_of(origins_.begin(), origins_.end(), [&](const Origin_& o) {
      return o.renderer.Get() == slot.renderer && o.materialIndex == slot.materialIndex;
    });
    // The known check keeps one entry per renderer and slot, so repeated switching doesn't grow
    // the list.
    if (type != CarMaterial::SIMPLE && !known)
      origins_.push_back({engine::Ref<engine::Renderer>(slot.renderer), slot.materialIndex, shared[slot.materialIndex]});
    engine::Material* material = type == CarMaterial::SIMPLE   ? simpleCarMaterial
                                 : type == CarMaterial::MEDIUM ? mediumCarMaterial
                                                               : Origin(slot.renderer, slot.materialIndex);
    // An unassigned simple or medium material leaves the slot as it is instead of clearing it.
    if (!material) continue;
    shared[slot.materialIndex] = material;
    slot.renderer->SetSharedMaterials(shared);
  }
}

// This runs at every enabling, so in a development build an object that is activated later goes
// off again too.
void DebugBehaviour::OnEnable() {
  if (engine::Application::isDevelopmentBuild()) gameObject().SetActive(false);
}
