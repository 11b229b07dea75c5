/*
 * Fills a type registry with the driving components under their string names and connects driving
 * to code in core and ui that does not call it directly. The settings screen, the sensitivity
 * sliders and the debug screen push values in through callbacks, the fuel hint pulls its text and
 * picture out, and car contacts are passed on to core's listeners. The callbacks run after
 * registration has returned, so they look up the settings, component or engine data at the time of
 * the call instead of holding on to one.
 */
#include "driving/register_driving.h"

#include "core/car_collision_hook.h"
#include "driving/airbrake.h"
#include "driving/button_press_animation.h"
#include "driving/brokable.h"
#include "driving/broken_fragment.h"
#include "driving/camera_transaction.h"
#include "driving/car_data.h"
#include "driving/car_behaviour.h"
#include "driving/car_canvas.h"
#include "driving/car_dynamics_tracker.h"
#include "driving/character_motor.h"
#include "driving/fps_canvas.h"
#include "driving/fps_controller.h"
#include "driving/fps_input_controller.h"
#include "driving/player_behaviour.h"
#include "driving/car_part.h"
#include "driving/common_tank.h"
#include "driving/complex_car_part.h"
#include "driving/pointer_press_relay.h"
#include "driving/dependent_close_tank.h"
#include "driving/dependent_disable_tank.h"
#include "driving/dynamic_part.h"
#include "driving/engine_ui_settings.h"
#include "driving/gasoline.h"
#include "driving/gasoline_image_fill_gradient.h"
#include "driving/gasoline_refuel_dialog.h"
#include "driving/gasoline_ui.h"
#include "driving/multiple_tank.h"
#include "driving/odometer.h"
#include "driving/sit_place.h"
#include "driving/trunk_controller.h"
#include "driving/trunk_item.h"
#include "driving/interactive_car_part.h"
#include "driving/mouse_orbit_improved.h"
#include "driving/air_brake_interaction.h"
#include "driving/automatic_car_part.h"
#include "driving/car_wiper.h"
#include "driving/interactive_car_part_child.h"
#include "driving/interactive_car_part_two_step.h"
#include "driving/interactive_sound.h"
#include "driving/interactive_transform_opener.h"
#include "driving/invisible_interactive_car_part.h"
#include "driving/speed_interaction_car_part.h"
#include "driving/interactive_object.h"
#include "driving/interactive_transform.h"
#include "driving/vexa_enter_exit_car.h"
#include "driving/vexa_ai_brake_zone.h"
#include "driving/vexa_ai_brake_zones_container.h"
#include "driving/vexa_ai_car_controller_v2.h"
#include "driving/vexa_ai_waypoints_container.h"
#include "driving/electric_engine_sound.h"
#include "driving/gear_box_hand.h"
#include "driving/gear_box_ui.h"
#include "driving/help_indicator.h"
#include "driving/petrol_engine_sound.h"
#include "driving/vexa_camera.h"
#include "driving/vexa_camera_config.h"
#include "driving/vexa_camera_holder.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_chassis.h"
#include "driving/vexa_cinematic_camera.h"
#include "driving/vexa_fixed_camera.h"
#include "driving/vexa_ground_materials.h"
#include "driving/vexa_hood_camera.h"
#include "driving/vexa_light.h"
#include "driving/vexa_light_emission.h"
#include "driving/vexa_light_emission_max.h"
#include "driving/vexa_light_generic.h"
#include "driving/vexa_mobile_buttons.h"
#include "driving/vexa_settings.h"
#include "driving/vexa_skidmarks.h"
#include "driving/vexa_ui_controller.h"
#include "driving/vexa_ui_steering_wheel_controller.h"
#include "driving/vexa_wheel_collider.h"
#include "driving/virtual_joistick_v2.h"
#include "engine/audio/audio_source.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"
#include "ui/controls_type_settings.h"
#include "ui/debug_screen.h"
#include "ui/fuel_simple_tutorial.h"
#include "ui/sentsivity_settings.h"

// The registry is used only during this call: no callback below captures r. The receivers and
// hooks are set on the classes themselves rather than in r, so filling a second registry sets them
// again with the same behaviour.
void RegisterDrivingTypes(engine::TypeRegistry& r) {
  // The string is the name that stored data uses for a type, as in the "type" entry of a prefab's
  // components. Each one here matches its class name; when a class is renamed, keep the string or
  // change the data along with it, or the lookup no longer finds the type.
  r.Register<Vexa_Settings>("Vexa_Settings");
  r.Register<CarData>("CarData");
  r.Register<Vexa_GroundMaterials>("Vexa_GroundMaterials");
  r.Register<Vexa_Skidmarks>("Vexa_Skidmarks");
  r.Register<Vexa_CarControllerV3>("Vexa_CarControllerV3");
  r.Register<Vexa_WheelCollider>("Vexa_WheelCollider");
  // The concrete sound class is registered, not EngineSoundBase, so a car's data names the kind of
  // engine sound it wants.
  r.Register<PetrolEngineSound>("PetrolEngineSound");
  r.Register<Vexa_AICarControllerV2>("Vexa_AICarControllerV2");
  r.Register<Vexa_AIWaypointsContainer>("Vexa_AIWaypointsContainer");
  r.Register<Vexa_AIBrakeZonesContainer>("Vexa_AIBrakeZonesContainer");
  r.Register<Vexa_AIBrakeZone>("Vexa_AIBrakeZone");
  r.Register<Airbrake>("Airbrake");
  r.Register<Vexa_Chassis>("Vexa_Chassis");
  r.Register<Vexa_LightGeneric>("Vexa_LightGeneric");
  r.Register<Vexa_Light>("Vexa_Light");
  r.Register<Vexa_LightEmission>("Vexa_LightEmission");
  r.Register<Vexa_LightEmissionMax>("Vexa_LightEmissionMax");
  r.Register<ElectricEngineSound>("ElectricEngineSound");
  r.Register<InteractiveObject>("InteractiveObject");
  r.Register<InteractiveCarPart>("InteractiveCarPart");
  r.Register<InteractiveTransform>("InteractiveTransform");
  r.Register<InteractiveCarPartTwoStep>("InteractiveCarPartTwoStep");
  r.Register<InteractiveCarPartChild>("InteractiveCarPartChild");
  r.Register<InvisibleInteractiveCarPart>("InvisibleInteractiveCarPart");
  r.Register<AutomaticCarPart>("AutomaticCarPart");
  r.Register<SpeedInteractionCarPart>("SpeedInteractionCarPart");
  r.Register<AirBrakeInteraction>("AirBrakeInteraction");
  r.Register<CarWiper>("CarWiper");
  r.Register<InteractiveTransformOpener>("InteractiveTransformOpener");
  r.Register<InteractiveSound>("InteractiveSound");
  r.Register<Vexa_EnterExitCar>("Vexa_EnterExitCar");
  r.Register<CarPart>("CarPart");
  r.Register<CarBehaviour>("CarBehaviour");

  // Mobile driving controls.
  r.Register<Vexa_UIController>("Vexa_UIController");
  r.Register<Vexa_UISteeringWheelController>("Vexa_UISteeringWheelController");
  r.Register<Vexa_MobileButtons>("Vexa_MobileButtons");
  r.Register<VirtualJoistickV2>("VirtualJoistickV2");
  r.Register<GearBoxHand>("GearBoxHand");
  r.Register<GearBoxUI>("GearBoxUI");
  r.Register<ButtonPressAnimation>("ButtonPressAnimation");
  r.Register<HelpIndicator>("HelpIndicator");
  // The settings screen's control type steers by the kit's setting.
  ControlsTypeSettings::SetControlTypeReceiver([](int type) {
    // Without a current world the choice is dropped here and not stored for later; the return has
    // to come before Instance() is reached.
    if (!engine::World::TryCurrent()) return;  // the kit's settings belong to a world
    using Type = Vexa_Settings::ControllsType;
    // The int is compared with the screen's own constants instead of being cast, so the two
    // enumerations need not share their numbering. A value that is neither ACCELEROMETER nor
    // ARROWS ends up as STEERING_WHEEL.
    Vexa_Settings::Instance().controllsType = type == ControlsTypeSettings::ACCELEROMETER ? Type::ACCELEROMETER
                                              : type == ControlsTypeSettings::ARROWS      ? Type::ARROWS
                                                                                          : Type::STEERING_WHEEL;
  });

  // Contacts of the player's car reach core's listeners (the city's contact effects).
  CarCollisionHook::Install("Vexa_CarControllerV3", {[](CarCollisionHook::Listener listener) {
                                                       // Installing hands over a pair of functions and
                                                       // subscribes nothing by itself. The first adds a
                                                       // listener and returns the token of that
                                                       // subscription; the second takes the same token to
                                                       // remove it, so whoever subscribes must keep it. The
                                                       // inner lambda copies the listener because it is
                                                       // called long after this one has returned.
                                                       return Vexa_CarControllerV3::onCollision.Subscribe(
                                                           [listener](Vexa_CarControllerV3* car, const engine::Collision& c) {
                                                             // The listener gets the car's game object rather
                                                             // than the controller, so core needs no driving
                                                             // type. A null car is passed on as a null object,
                                                             // which listeners have to expect; the contact itself
                                                             // is forwarded unchanged.
                                                             listener(car ? &car->gameObject() : nullptr, c);
                                                           });
                                                     },
                                                     [](int token) { Vexa_CarControllerV3::onCollision.Unsubscribe(token); }});

  // Car camera.
  r.Register<Vexa_Camera>("Vexa_Camera");
  r.Register<Vexa_CameraConfig>("Vexa_CameraConfig");
  r.Register<Vexa_HoodCamera>("Vexa_HoodCamera");
  r.Register<Vexa_FixedCamera>("Vexa_FixedCamera");
  r.Register<Vexa_CinematicCamera>("Vexa_CinematicCamera");
  r.Register<Vexa_CameraHolder>("Vexa_CameraHolder");
  r.Register<MouseOrbitImproved>("MouseOrbitImproved");
  // The sensitivity slider lives below the kit: it reaches the kit's steering through this.
  SentsivitySettings::SetControlsSensitivityReceiver([](float sensitivity) {
    // As with the control type, a change made while no world is current is ignored by this
    // receiver.
    if (!engine::World::TryCurrent()) return;  // the kit's settings belong to a world
    Vexa_Settings& settings = Vexa_Settings::Instance();
    // One slider value drives both ways of steering: 0.5 sets the gyro and the on-screen buttons
    // to 0.5 alike, replacing whatever each held before. The value is stored as it comes, without
    // scaling or clamping.
    settings.gyroSensitivity = sensitivity;
    settings.UIButtonSensitivity = sensitivity;
  });

  // Car body parts, tanks, trunk and seats.
  r.Register<ComplexCarPart>("ComplexCarPart");
  r.Register<DynamicPart>("DynamicPart");
  r.Register<CommonTank>("CommonTank");
  r.Register<DependentCloseTank>("DependentCloseTank");
  r.Register<DependentDisableTank>("DependentDisableTank");
  r.Register<MultipleTank>("MultipleTank");
  r.Register<TrunkItem>("TrunkItem");
  r.Register<TrunkController>("TrunkController");
  r.Register<SitPlace>("SitPlace");

  // Breakables.
  r.Register<Brokable>("Brokable");
  r.Register<BrokenFragment>("BrokenFragment");

  // On-screen thumbs, their canvas and controllers.
  RegisterDrivingThumbTypes(r);

  // Getting in and out: the camera glide.
  r.Register<CameraTransaction>("CameraTransaction");

  // In-car display.
  r.Register<CarCanvas>("CarCanvas");
  // The relay knows nothing of what it controls: its two events are bound in scene data, which is
  // why it has to be registered by name like the components around it.
  r.Register<PointerPressRelay>("PointerPressRelay");

  // Fuel.
  DebugScreen::Hooks().setGasoline = [](engine::GameObject& car, float gasoline) {
    // The tank on the car object itself wins; the children are searched only when it has none. A
    // car without a tank is left as it is. The amount is written straight to the field, so limits
    // have to be applied by the caller or by the tank.
    Gasoline* tank = car.GetComponent<Gasoline>();
    if (!tank) tank = car.GetComponentInChildren<Gasoline>(true);
    if (tank) tank->gasoline = gasoline;
  };
  // Assigns this one hook and leaves the others in Hooks() alone. The flag goes to each wheel
  // found under the car, and a car without wheels simply makes the loop do nothing.
  DebugScreen::Hooks().setWheelsEnabled = [](engine::GameObject& car, bool enabled) {
    for (Vexa_WheelCollider* wheel : car.GetComponentsInChildren<Vexa_WheelCollider>(true)) wheel->SetEnabled(enabled);
  };
  // The fuel-pickup hint shows the current engine type's text and picture.
  FuelSimpleTutorial::SetRecordSource([] {
    // Read anew on each request, so the hint follows a change of the current engine type; a record
    // built once at registration would keep showing the first one.
    const EngineUISettings::Data& data = EngineUISettings::CurrentData();
    return FuelSimpleTutorial::Record{data.pickUpTutorialID, data.pickUpTutorialImage};
  });
  r.Register<Gasoline>("Gasoline");
  r.Register<GasolineUI>("GasolineUI");
  r.Register<GasolineImageFillGradient>("GasolineImageFillGradient");
  r.Register<GasolineRefuelDialog>("GasolineRefuelDialog");
  r.Register<EngineUISettings>("EngineUISettings");

  // Distance driven and the acceleration log.
  r.Register<Odometer>("Odometer");
  r.Register<CarDynamicsTracker>("CarDynamicsTracker");

  // The player on foot and its display.
  r.Register<CharacterMotor>("CharacterMotor");
  r.Register<FPSController>("FPSController");
  r.Register<FPSInputController>("FPSInputController");
  r.Register<PlayerBehaviour>("PlayerBehaviour");
  r.Register<FPSCanvas>("FPSCanvas");
  // Aim sensitivity has its own receiver: it goes to the on-foot controller through a static call,
  // so no player has to be looked up, and it leaves the steering sensitivities untouched.
  SentsivitySettings::SetAimSensitivityReceiver([](float sensitivity) {
    if (!engine::World::TryCurrent()) return;  // the look sensitivity belongs to a world
    FPSController::SetAimSenstivity(sensitivity);
  });
}
