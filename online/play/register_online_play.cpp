/*
 * Makes the online play components known to the type registry and fills the function slots of
 * OfflineWorldHooks, through which online code reaches garages, missions, city life and the
 * driver. Each hook looks up its target when it is called, so installing needs no loaded scene and
 * no pointer is kept across a scene change. The hooks that act on a scene object do nothing when
 * it is absent, and the mission lookup then returns null.
 */
#include "online/play/register_online_play.h"

#include "city/city_life_controller.h"
#include "core/game_state.h"
#include "core/scenes/game_controller.h"
#include "engine/runtime/world.h"
#include "missions/mission_manager.h"
#include "online/offline_world_hooks.h"
#include "online/play/network_audio_source.h"
#include "online/play/network_car_controller.h"
#include "online/play/network_condition_manager.h"
#include "online/play/network_horn_audio.h"
#include "online/play/network_light.h"
#include "online/play/network_object.h"
#include "online/play/network_sun.h"
#include "online/play/network_transform.h"
#include "online/play/network_wheels.h"
#include "online/play/online_car_creator.h"
#include "online/play/online_free_ride_race.h"
#include "online/play/online_free_ride_race_trigger.h"
#include "online/play/online_free_ride_race_ui.h"
#include "online/play/online_mission_manager.h"
#include "online/play/player_ready_ui_holder.h"
#include "ownership/car_manager_v2.h"
#include "ownership/garage.h"
#include "ownership/garage_place.h"

namespace {

CarManagerV2* SceneCarManager() { return engine::World::Current().FindObjectOfType<CarManagerV2>(); }

void InstallOfflineWorldHooks() {
  OfflineWorldHooks::makeCarCreation = [] { return std::make_unique<OnlineCarCreator>(GameController::Instance()); };
  // The two systems get opposite values: going online passes true to the missions and false to
  // city life. Each is checked by itself, so a scene with just one of them still switches that
  // one.
  OfflineWorldHooks::setOfflineFeaturesOnline = [](bool online) {
    if (MissionManager* missions = MissionManager::Instance()) missions->SetObjectsEnabledOnline(online);
    if (CityLifeController* cityLife = CityLifeController::Instance()) cityLife->SetEnabled(!online);
  };
  OfflineWorldHooks::closeOpenGarages = [] {
    CarManagerV2* manager = SceneCarManager();
    if (!manager) return;
    // Entries of the list can be empty, and Close is called just for garages that report
    // themselves open.
    for (const auto& garage : manager->garages)
      if (garage && garage->IsOpened()) garage->Close();
  };
  OfflineWorldHooks::leaveCurrentCarPlace = [] {
    CarManagerV2* manager = SceneCarManager();
    if (!manager) return;
    const std::string carId = GameState::CurrentCar();
    GaragePlace* place = manager->FindPlaceOf(carId);
    // A place can be known for the current car while no car stands in it; there is then nothing to
    // leave, and OnExitPlace is not called.
    if (place && place->CarInPlace()) GaragePlace::OnExitPlace(carId, place->CarInPlace(), place);
  };
  OfflineWorldHooks::exitFromServicesTriggers = [] {
    if (GameController* driver = GameController::Instance()) driver->ExitFromServicesTriggers();
  };
  // The result is typed as the interface, so the code that calls the hook does not depend on
  // OnlineMissionManager.
  OfflineWorldHooks::findOnlineMissions = []() -> IOnlineMissions* {
    return engine::World::Current().FindObjectOfType<OnlineMissionManager>(true);
  };
}

}  // namespace

// The string is the name by which content refers to a type, like the "type" entries in a prefab's
// JSON. Renaming a class can leave it as it is, but changing the string breaks content that uses
// it.
void RegisterOnlinePlayTypes(engine::TypeRegistry& registry) {
  registry.Register<OnlineMissionManager>("OnlineMissionManager");
  registry.Register<OnlineFreeRideRace>("OnlineFreeRideRace");
  registry.Register<OnlineFreeRideRaceTrigger>("OnlineFreeRideRaceTrigger");
  registry.Register<OnlineFreeRideRaceUI>("OnlineFreeRideRaceUI");
  registry.Register<PlayerReadyUIHolder>("PlayerReadyUIHolder");
  registry.Register<NetworkCarController>("NetworkCarController");
  registry.Register<NetworkWheels>("NetworkWheels");
  registry.Register<NetworkAudioSource>("NetworkAudioSource");
  registry.Register<NetworkLight>("NetworkLight");
  registry.Register<NetworkObject>("NetworkObject");
  registry.Register<NetworkSun>("NetworkSun");
  registry.Register<NetworkTransform>("NetworkTransform");
  registry.Register<NetworkConditionManager>("NetworkConditionManager");
  registry.Register<NetworkHornAudio>("NetworkHornAudio");
  // The hooks are assigned, not added to a list, so a repeated call replaces them without doubling
  // their effect.
  InstallOfflineWorldHooks();
}
