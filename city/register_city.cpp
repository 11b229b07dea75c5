/*
 * Makes the city's component types known to the engine's registry under text names, and gives the
 * ui, core and driving code callbacks into the city. The registrations act at once, while the
 * callbacks are only stored here and run later. For that reason none of them captures the
 * registry; they look up the maps, controller, manager or trailers they need at the moment of the
 * call. The function has to run before a type is looked up by name or a hook is expected to have
 * an effect.
 */
#include "city/register_city.h"

#include "city/bullet.h"
#include "city/city_life_controller.h"
#include "city/city_life_point.h"
#include "city/citizen.h"
#include "city/city_life_settings.h"
#include "city/crosswalk_controller.h"
#include "city/crosswalk_line.h"
#include "city/firearm_weapon.h"
#include "city/car_map_projectable.h"
#include "city/interactive_map.h"
#include "city/map_projectable.h"
#include "city/map_text.h"
#include "city/map_touch_handler.h"
#include "city/minimap_controller.h"
#include "city/minimap_path_graphic.h"
#include "city/place_map_projectable.h"
#include "city/money_pickup.h"
#include "city/oil_canister_pickup.h"
#include "city/orbit_view_camera.h"
#include "city/pedometer.h"
#include "city/police_blinker_pickup.h"
#include "city/object_life_time.h"
#include "city/pool_object_destroyer.h"
#include "city/prefab_spawner.h"
#include "city/random_seed_state_machine.h"
#include "city/ship_horn.h"
#include "city/ship_horn_zone.h"
#include "city/shooting_target_item.h"
#include "city/sound_trigger.h"
#include "city/speed_camera_trigger.h"
#include "city/speed_camera_ui.h"
#include "city/traffic_car_v2.h"
#include "city/traffic_car_wheel.h"
#include "city/traffic_light.h"
#include "city/traffic_point.h"
#include "city/traffic_road_generator.h"
#include "city/weapon_button.h"
#include "city/trailer.h"
#include "city/trailer_connection.h"
#include "city/trailer_interactive_thumb.h"
#include "city/weapon_holder.h"
#include "city/weapon_manager.h"
#include "city/weapon_meele.h"
#include "city/weapon_pickup.h"
#include "city/weapon_ui.h"
#include "city/weapons_config.h"
#include "city/weapons_config_holder.h"
#include "city/trigger_material_animation.h"
#include "city/trigger_material_fader.h"
#include "city/visible_mesh.h"
#include "core/car_collision_hook.h"
#include "city/world_pickup.h"
#include "city/world_pickup_counter_ui.h"
#include "city/world_pickup_item_counter.h"
#include "city/world_pickup_static.h"
#include "city/world_pickup_timer.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/weapon_hooks.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"
#include "ui/hide_manager.h"
#include "ui/traffic_settings.h"

// The hooks set here belong to other modules and not to the registry. The first two are plain
// assignments, so a later assignment to the same hook replaces the callback instead of adding a
// second one.
void RegisterCityTypes(engine::TypeRegistry& registry) {
  // The map legend hides and shows a designation on every map of the scene.
  HideManager::hooks().setOnMaps = [](MapDesignation designation, bool shown) {
    // The maps are searched for again on each call, so a map created after registration is covered
    // and no pointer to a destroyed one is kept. With no map found the loop does nothing.
    for (InteractiveMap* map : engine::FindObjectsOfType<InteractiveMap>(true)) {
      // The flag chooses between two opposite calls on the same designation, so showing and hiding
      // stay symmetric across the maps found.
      if (shown)
        map->ShowMapObjects(designation);
      else
        map->HideMapObjects(designation);
    }
  };
  // The settings window's traffic slider sets the city's limits.
  TrafficSettings::applyToCity = [](int traffic, int citizens) {
    // With no controller the slider's values are dropped here, not remembered for a city that
    // appears later. Both parameters are plain ints, so swapping traffic and citizens would still
    // compile.
    if (CityLifeController* city = CityLifeController::Instance()) {
      city->SetTrafficMaxCount(traffic);
      city->SetCitizensMaxCount(citizens);
    }
  };
  // The name is a separate string that the compiler does not tie to the type. Renaming a class
  // therefore leaves its registered name as it was, and a mistyped string still builds. In this
  // list each string equals its class name.
  registry.Register<InteractiveMap>("InteractiveMap");
  registry.Register<MapProjectable>("MapProjectable");
  registry.Register<PlaceMapProjectable>("PlaceMapProjectable");
  registry.Register<CarMapProjectable>("CarMapProjectable");
  registry.Register<MapTouchHandler>("MapTouchHandler");
  registry.Register<MapText>("MapText");
  registry.Register<MinimapController>("MinimapController");
  registry.Register<MinimapPathGraphic>("MinimapPathGraphic");
  registry.Register<WeaponManager>("WeaponManager");
  registry.Register<CityLifeSettings>("CityLifeSettings");
  registry.Register<CityLifeController>("CityLifeController");
  registry.Register<CityLifePoint>("CityLifePoint");
  registry.Register<TrafficPoint>("TrafficPoint");
  registry.Register<Citizen>("Citizen");
  // No include above is named after this type, so its declaration has to arrive through one of the
  // other headers. Keep that in mind when trimming the include list.
  registry.Register<CitizenCollisionDetector>("CitizenCollisionDetector");
  registry.Register<TrafficRoadGenerator>("TrafficRoadGenerator");
  registry.Register<CrosswalkController>("CrosswalkController");
  registry.Register<CrosswalkLine>("CrosswalkLine");
  registry.Register<TrafficLight>("TrafficLight");
  registry.Register<TrafficCarV2>("TrafficCarV2");
  registry.Register<TrafficCarWheel>("TrafficCarWheel");
  registry.Register<Bullet>("Bullet");
  registry.Register<PoolObjectDestroyer>("PoolObjectDestroyer");
  registry.Register<PrefabSpawner>("PrefabSpawner");
  registry.Register<ObjectLifeTime>("ObjectLifeTime");
  // Registered like the components around it, although its work is tied to an animator state: it
  // is a behaviour on the animator's object.
  registry.Register<RandomSeedStateMachine>("RandomSeedStateMachine");
  registry.Register<FirearmWeapon>("FirearmWeapon");
  registry.Register<WeaponMeele>("WeaponMeele");
  registry.Register<WeaponHolder>("WeaponHolder");
  registry.Register<WeaponButton>("WeaponButton");
  registry.Register<WeaponUI>("WeaponUI");
  registry.Register<WeaponPickup>("WeaponPickup");
  // The config and its holder are two types and need a line each; registering one does not bring
  // in the other.
  registry.Register<WeaponsConfig>("WeaponsConfig");
  registry.Register<WeaponsConfigHolder>("WeaponsConfigHolder");
  registry.Register<TriggerMaterialFader>("TriggerMaterialFader");
  registry.Register<TriggerMaterialAnimation>("TriggerMaterialAnimation");
  registry.Register<VisibleMesh>("VisibleMesh");
  // Contacts of the traffic cars reach core's listeners (the city's contact effects).
  CarCollisionHook::Install("TrafficCarV2", {[](CarCollisionHook::Listener listener) {
                                               // Subscribe's token is returned to core, which
                                               // passes it to the second lambda to end the same
                                               // subscription. Dropping the return value would
                                               // leave a listener that cannot be removed. The
                                               // listener is captured by value because it is called
                                               // long after this lambda has returned.
                                               return TrafficCarV2::onCollision.Subscribe(
                                                   [listener](TrafficCarV2* car, const engine::Collision& c) {
                                                     // Core's listener takes a game object, so the city's
                                                     // car type stays out of its signature. A null car is
                                                     // passed on as a null object and the contact is
                                                     // still delivered, so listeners have to expect null.
                                                     listener(car ? &car->gameObject() : nullptr, c);
                                                   });
                                             },
                                             [](int token) { TrafficCarV2::onCollision.Unsubscribe(token); }});
  registry.Register<SpeedCameraTrigger>("SpeedCameraTrigger");
  registry.Register<SpeedCameraUI>("SpeedCameraUI");
  registry.Register<SoundTrigger>("SoundTrigger");
  registry.Register<ShipHorn>("ShipHorn");
  registry.Register<ShipHornZone>("ShipHornZone");
  registry.Register<Pedometer>("Pedometer");
  registry.Register<OrbitViewCamera>("OrbitViewCamera");
  registry.Register<Trailer>("Trailer");
  registry.Register<TrailerConnection>("TrailerConnection");
  registry.Register<TrailerInteractiveThumb>("TrailerInteractiveThumb");
  registry.Register<MoneyPickup>("MoneyPickup");
  registry.Register<OilCanisterPickup>("OilCanisterPickup");
  registry.Register<PoliceBlinkerPickup>("PoliceBlinkerPickup");
  registry.Register<ShootingTargetItem>("ShootingTargetItem");
  // The pickup variants are listed one by one, since each registration covers just the type named
  // in it; a new variant needs its own line.
  registry.Register<WorldPickup>("WorldPickup");
  registry.Register<WorldPickupStatic>("WorldPickupStatic");
  registry.Register<WorldPickupTimer>("WorldPickupTimer");
  registry.Register<WorldPickupItemCounter>("WorldPickupItemCounter");
  registry.Register<WorldPickupCounterUI>("WorldPickupCounterUI");
  // The on-screen weapon thumb (driving) reaches the player's hands through this.
  WeaponHooks::InstallHolderLookup([]() -> IWeaponHolder* {
    // Instance is asked only when a world is current; otherwise the manager counts as missing. The
    // lookup is repeated on each call, so a holder from an earlier scene is not kept.
    WeaponManager* manager = engine::World::TryCurrent() ? WeaponManager::Instance() : nullptr;
    // The manager's own holder takes precedence over the search below, which answers when there is
    // no manager or its holder is unset. The lambda's explicit return type lets both returns
    // convert to the interface pointer.
    if (manager && manager->weaponHolder) return manager->weaponHolder.Get();
    return WeaponHolder::FindInWorld();
  });
  // An upside-down car stills the trailer it pulls, every frame it lies so.
  Vexa_CarControllerV3::SetUpsideDownHook([](Vexa_CarControllerV3& car) {
    // Only trailers in the car's own hierarchy are considered, and of those only connected ones
    // are reset, so a trailer that is not hooked up keeps its motion. Reset is called through a
    // Trailer pointer, so it is the trailer's own method.
    for (Trailer* trailer : car.GetComponentsInChildren<Trailer>())
      if (trailer->IsConnected()) trailer->Reset();
  });
}
