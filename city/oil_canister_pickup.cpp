/*
 * Keeps engineType and the visible model in step with the player's car: EnableItem takes the
 * current car's type, and later car events go through Set. OnPickup credits whichever type was set
 * last.
 */
#include "city/oil_canister_pickup.h"

#include "core/global_audio_system.h"
#include "core/global_events.h"
#include "driving/car_record.h"
#include "driving/engine_ui_settings.h"
#include "driving/play_scene_services.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"

void OilCanisterPickup::Describe(engine::Fields& f) {
  WorldPickupItem::Describe(f);
  f("models", models);
  f("engineType", engineType);
}

void OilCanisterPickup::EnableItem() {
  GlobalEvents::onPlayerInCarStateChanged.Subscribe(this, &OilCanisterPickup::OnPlayerInCarStateChanged);
  // Without a current car the type stays as it was.
  const CarRecord* car = PlaySceneServices::CurrentCar();
  if (car && car->controller) engineType = car->controller->engineType;
  SetModel(engineType);
}

// Ends the subscription made in EnableItem, so car events no longer reach a disabled canister.
void OilCanisterPickup::OnDisable() {
  GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(this, &OilCanisterPickup::OnPlayerInCarStateChanged);
}

void OilCanisterPickup::OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* car) {
  // Leaving a car keeps the last type and model.
  if (!inCar || !car || !car->carController()) return;
  Set(car->carController()->engineType);
}

void OilCanisterPickup::Set(EngineType type) {
  engineType = type;
  SetModel(type);
}

void OilCanisterPickup::SetModel(EngineType type) {
  // The index is the EngineType value; a type beyond the list hides every model, and empty slots
  // are skipped.
  for (std::size_t i = 0; i < models.size(); ++i)
    if (models[i]) models[i]->SetActive(static_cast<int>(i) == static_cast<int>(type));
}

void OilCanisterPickup::OnPickup() {
  EngineUISettings::ChangeReserveFuel(engineType, 1);
  // Without a config the fuel is still added, just silently.
  if (GlobalAudioSystemConfig* config = GlobalAudioSystem::Config())
    GlobalAudioSystem::PlayGuiSound(config->canisterClip, config->canisterVolume);
}
