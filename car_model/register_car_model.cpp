/*
 * Connects the car model to the rest of the program in a single call. It fills the type registry
 * with pairs of name and class, and it installs callbacks through which the music settings, pause
 * screen, debug screen and patch notes reach car code. The callbacks are only stored here; they
 * run later, when those screens invoke them, and look up the car data afresh each time. Until this
 * function has run, those hooks are not connected to the car model.
 */
#include "car_model/car_paintable.h"
#include "car_model/hit_point_save.h"
#include "car_model/paint_settings.h"
#include "car_model/register_car_model.h"
#include "ui/music_volume_settings.h"
#include "ui/pause_ui.h"

#include "car_model/body_kit_entity.h"
#include "car_model/car_material_settings.h"
#include "car_model/car_music_controller.h"
#include "car_model/car_settings.h"
#include "car_model/car_state.h"
#include "car_model/car_damage.h"
#include "car_model/car_damage_popup.h"
#include "car_model/car_door_holder.h"
#include "car_model/car_markers.h"
#include "car_model/car_number.h"
#include "car_model/car_number_text.h"
#include "car_model/car_state_holder.h"
#include "car_model/car_wash_door.h"
#include "car_model/car_wash_system.h"
#include "car_model/car_wash_ui.h"
#include "car_model/damage_part.h"
#include "car_model/damage_settings.h"
#include "car_model/dashboard.h"
#include "car_model/dirt_controller.h"
#include "car_model/engine_type_sprite_switcher.h"
#include "car_model/fuel_image_switcher.h"
#include "car_model/full_map_fuel_message_switcher.h"
#include "car_model/gas_pistol.h"
#include "car_model/gas_station.h"
#include "car_model/gas_station_config.h"
#include "car_model/gas_station_place.h"
#include "car_model/gas_station_trigger.h"
#include "car_model/gas_station_ui.h"
#include "car_model/horn.h"
#include "car_model/music_player.h"
#include "car_model/renderer_holder.h"
#include "car_model/repair_service_ui.h"
#include "car_model/tuning_config.h"
#include "car_model/tuning_controller.h"
#include "car_model/wash_trigger.h"
#include "car_model/wheel_scale.h"
#include "car_model/wheels_config.h"
#include "ui/debug_screen.h"
#include "ui/patch_note_config.h"
#include "engine/net/register_net.h"
#include "engine/reflect/type_registry.h"

// None of the lambdas captures anything, so they do not depend on the registry reference or on
// locals of this call and may outlive it. Keep it that way when adding a hook, because the hooks
// stay installed after the function returns.
void RegisterCarModelTypes(engine::TypeRegistry& r) {
  // The music slider hands its volume to every car radio.
  MusicVolumeSettings::refreshMusicVolume = [] { MusicPlayer::RefreshMusicVolume(); };
  // The pause screen offers no online play while a car is being washed.
  PauseUI::isCarWashing = [] { return CarWashSystem::carWashing(); };
  // The string is the lookup key and is independent of the C++ class name. When a class is
  // renamed, its string has to stay as it was, or files that use the old name no longer find the
  // type. A new component or asset type needs its own line here.
  r.Register<CarSettings>("CarSettings");
  r.Register<TuningConfig>("TuningConfig");
  r.Register<PaintSettings>("PaintSettings");
  r.Register<WheelsConfig>("WheelsConfig");
  r.Register<BodyKitEntity>("BodyKitEntity");
  r.Register<CarMaterialSettings>("CarMaterialSettings");
  r.Register<CarStateHolder>("CarStateHolder");
  r.Register<TuningController>("TuningController");
  // The concrete kinds of RendererHolder are registered one by one, and the base has no entry in
  // this list. A further kind needs its own line, since registering a sibling does not cover it.
  r.Register<CarChasisRenderer>("CarChasisRenderer");
  r.Register<CarPaintable>("CarPaintable");
  r.Register<HitPointSave>("HitPointSave");
  r.Register<CarToneRenderer>("CarToneRenderer");
  r.Register<CarWheelRenderer>("CarWheelRenderer");
  r.Register<CarNumber>("CarNumber");
  r.Register<CarNumberText>("CarNumberText");
  r.Register<CarDoorHolder>("CarDoorHolder");
  r.Register<CarWheel>("CarWheel");
  r.Register<RaycastPoint>("RaycastPoint");
  r.Register<WheelScale>("WheelScale");
  r.Register<Horn>("Horn");
  r.Register<GasStation>("GasStation");
  r.Register<GasStationConfig>("GasStationConfig");
  r.Register<GasStationPlace>("GasStationPlace");
  r.Register<GasStationTrigger>("GasStationTrigger");
  r.Register<GasStationUI>("GasStationUI");
  r.Register<GasPistol>("GasPistol");
  r.Register<MusicPlayer>("MusicPlayer");
  r.Register<CarMusicController>("CarMusicController");
  r.Register<Dashboard>("Dashboard");
  // The cars carry network views; registering twice keeps the first.
  engine::RegisterNetTypes(r);
  r.Register<CarDamage>("CarDamage");
  r.Register<DamagePart>("DamagePart");
  r.Register<CarDamagePopup>("CarDamagePopup");
  r.Register<RepairServiceUI>("RepairServiceUI");
  r.Register<DamageSettings>("DamageSettings");
  r.Register<DirtController>("DirtController");
  r.Register<CarWashSystem>("CarWashSystem");
  r.Register<CarWashUI>("CarWashUI");
  r.Register<CarWashDoor>("CarWashDoor");
  r.Register<WashTrigger>("WashTrigger");
  r.Register<FuelImageSwitcher>("FuelImageSwitcher");
  r.Register<EngineTypeSpriteSwitcher>("EngineTypeSpriteSwitcher");
  r.Register<FullMapFuelMessageSwitcher>("FullMapFuelMessageSwitcher");

  // The debug screen swaps the materials of the body renderers.
  DebugScreen::Hooks().bodySlots = [](engine::GameObject& car) {
    // The list is built anew on each call and holds plain renderer pointers, so it is a snapshot
    // of the car at that moment. A marker whose object has no renderer still adds an entry, with a
    // null renderer beside its slot index.
    std::vector<DebugScreen::BodySlot> slots;
    for (CarChasisRenderer* body : car.GetComponentsInChildren<CarChasisRenderer>(true))
      slots.push_back({body->Renderer(), body->materialIndex});
    return slots;
  };

  // The patch notes' car pages find their cars in the catalogue.
  CarPatchNoteConfig::SetCarLookup([](const std::string& carId) {
    // An unknown id makes the lookup return null, which becomes a false flag with a null icon. The
    // flag is kept apart from the icon so that a car which exists but has no big icon can still be
    // told from a car that is not in the catalogue.
    const CarState* car = CarSettings::FindCarById(carId);
    return CarPatchNoteConfig::CarLookup{car != nullptr, car ? car->bigIcon : nullptr};
  });
}
