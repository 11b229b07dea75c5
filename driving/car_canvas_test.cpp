/*
 * Runs the shipped display prefab against a car built in code and checks what reaches the widgets,
 * the car and the play-scene hooks. The fixture installs hooks that only record their calls into
 * switches and buttons, so no real driver answers them. A typical test makes the display, hands it
 * a car's record through SetCurrentCar and steps frames before reading the widgets, since the
 * texts and the gauge are written in LateUpdate. What the display checks only on its long interval
 * is awaited with ThroughLongFrame. Widgets are pressed by path, and those paths start with the
 * name MakeCanvas gives the object.
 */
#include "driving/car_canvas.h"

#include <memory>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/gui_group.h"
#include "core/timed_popup.h"
#include "driving/car_behaviour.h"
#include "driving/car_part.h"
#include "driving/car_record.h"
#include "driving/engine_ui_settings.h"
#include "driving/gasoline.h"
#include "driving/gasoline_refuel_dialog.h"
#include "driving/gasoline_ui.h"
#include "driving/i_police_blinker.h"
#include "driving/interactive_car_part.h"
#include "driving/mobile_controls_test_support.h"
#include "driving/odometer.h"
#include "driving/play_scene_services.h"
#include "driving/vexa_camera.h"
#include "driving/vexa_enter_exit_car.h"
#include "driving/world_pickup_events.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/register_render.h"
#include "engine/runtime/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "ui/game_settings.h"
#include "ui/move_to_position_ui.h"
#include "ui/register_ui.h"
#include "ui/register_ui_audio.h"

namespace {

using engine::Widgets;
using Button = PlaySceneServices::CarButton;

// A police light bar as crime_missions builds one: the display only reads its lights.
class TestLightBar final : public engine::Behaviour, public IPoliceBlinker {};

class CarCanvasTest : public MobileControlsTest {
 protected:
  void SetUp() override {
    MobileControlsTest::SetUp();
    // The types are registered before any test loads a prefab, so the components named in it can
    // be created.
    RegisterUiTypes(engine::TypeRegistry::Global());
    engine::RegisterRenderTypes(engine::TypeRegistry::Global());
    RegisterUiAudioTypes(engine::TypeRegistry::Global());
    GameData::Load();
    // One physics step a frame, so what a frame shows is that step's.
    world.settings().frameTime = world.settings().fixedDeltaTime;
    PlaySceneServices::Install({.changePlayerInCarState =
                                    [this](bool inCar, Vexa_EnterExitCar* car, bool ignoreGlide) {
                                      switches.push_back({inCar, car, ignoreGlide});
                                    },
                                .player = {},
                                .carButtonChanged = {}});
    // Car buttons are installed through their own call, which is why the field for them above is
    // left empty.
    PlaySceneServices::InstallCarButtons([this](Button b, bool on) { buttons.push_back({b, on}); });
  }
  void TearDown() override {
    // The hooks capture this fixture, so they are removed before it goes away; left installed they
    // would point at a dead object.
    PlaySceneServices::Uninstall();
    MobileControlsTest::TearDown();
  }

  /// The shipped in-car display, named as the play scene names it.
  CarCanvas& MakeCanvas() {
    // The prefab is kept in a member so that it stays loaded while the test uses the instance. A
    // second call replaces it.
    prefab_ = engine::Prefab::FromFile(engine::testing::DataPath() / "prefabs" / "ui" / "car_canvas.json");
    EXPECT_NE(prefab_, nullptr);
    engine::GameObject* go = engine::Instantiate(*prefab_);
    go->SetName("CarCanvas");
    return *go->GetComponent<CarCanvas>();
  }

  // The pointers are owned by the car's game object and dangle once a test destroys it.
  struct Car {
    Vexa_CarControllerV3* controller;
    InteractiveCarPart* driverDoor;
    CarBehaviour* behaviour;
    Vexa_EnterExitCar* enterExit;
    Odometer* odometer;
    Gasoline* gasoline;
    CarRecord record;
  };

  /// The test car with a driver's door, its body, get-in component, odometer and tank, the
  /// player sitting in it; policeBar gives it a light bar.
  Car MakeDrivenCar(const engine::Json& controller = engine::Json::object(), bool policeBar = false) {
    Car car{};
    car.controller = &MakeCar(controller);
    engine::GameObject& door = *engine::GameObject::Create("DoorFL");
    // The door stays inactive while it is put together, so its components wake with their parent,
    // time and type already set.
    door.SetActive(false);
    door.transform().SetParent(&car.controller->transform(), false);
    car.driverDoor = &door.AddComponent<InteractiveCarPart>();
    car.driverDoor->time = 0;
    door.AddComponent<CarPart>().type = CarPartType::DOOR_FL;
    door.SetActive(true);
    engine::GameObject& go = car.controller->gameObject();
    if (policeBar) go.AddComponent<TestLightBar>();
    // Added after the door and the light bar, so both are on the car when the body component
    // wakes.
    car.behaviour = &go.AddComponent<CarBehaviour>();
    car.enterExit = &go.AddComponent<Vexa_EnterExitCar>();
    car.enterExit->isPlayerIn = true;
    // Lets the controller act on the inputs; tests that need the gearbox to hold still turn it off
    // again.
    car.controller->canControl = true;
    car.odometer = &go.AddComponent<Odometer>();
    car.gasoline = &go.AddComponent<Gasoline>();
    // Built last, when the other components are on the object. The tank is then assigned by hand.
    car.record = CarRecord(go);
    car.record.gasoline = car.gasoline;
    return car;
  }

  static std::string Shown(const engine::Text* text) { return text ? text->text : "<none>"; }
  static bool Active(const engine::Component* c) { return c && c->gameObject().ActiveSelf(); }

  /// Steps until a 20th frame has run.
  void ThroughLongFrame() {
    // Runs at least one step and stops at counts such as 21 or 41, just past a multiple of 20.
    // Called at count 5 it takes 16 steps, called at 21 it takes 20.
    do world.Step();
    while (engine::Time::frameCount() % 20 != 1);
  }

  struct Switch {
    bool inCar;
    Vexa_EnterExitCar* car;
    bool ignoreGlide;
  };
  // Both lists keep the calls in the order they came. Setting a car can report toggles too, so
  // tests clear buttons before the action they measure.
  std::vector<Switch> switches;
  std::vector<std::pair<Button, bool>> buttons;

 private:
  std::unique_ptr<engine::Prefab> prefab_;
};

TEST_F(CarCanvasTest, ShippedDisplayLoadsWholeAndStartsQuiet) {
  // Capturing starts before the display is made, so messages from loading and waking are included;
  // any entry at all fails the test.
  engine::LogCapture log;
  CarCanvas& canvas = MakeCanvas();
  Frames(1);
  for (const auto& line : log.Entries()) ADD_FAILURE() << line.message;
  for (const engine::Component* widget : std::initializer_list<const engine::Component*>{
           canvas.touchImage.Get(),        canvas.mobileButtons.Get(),       canvas.carExitButton.Get(),
           canvas.carResetButton.Get(),    canvas.speedText.Get(),           canvas.odometerText.Get(),
           canvas.gearboxText.Get(),       canvas.tahometerFillImage.Get(),  canvas.lightsToggle.Get(),
           canvas.emergencyToggle.Get(),   canvas.leftToggle.Get(),          canvas.rightToggle.Get(),
           canvas.sirenToggle.Get(),       canvas.openedDoorIndicator.Get(), canvas.gasolineRefuelDialog.Get(),
           canvas.cameraButtonImage.Get(), canvas.canisterCountText.Get(),   canvas.canisterIcon.Get(),
           canvas.clipWallPopup.Get(),     canvas.resetButtonMove.Get(),     canvas.sirenMove.Get()})
    EXPECT_NE(widget, nullptr);
  // Sprites and the canister panel are not components, so the loop above cannot hold them.
  EXPECT_NE(canvas.cameraFirstPersonSprite, nullptr);
  EXPECT_NE(canvas.cameraThirdPersonSprite, nullptr);
  EXPECT_NE(canvas.canisterUI.Get(), nullptr);
  // Before any car: no exit, no reset, no dialog, no door warning, no siren.
  EXPECT_FALSE(Active(canvas.carExitButton));
  EXPECT_FALSE(Active(canvas.carResetButton));
  EXPECT_FALSE(Active(canvas.gasolineRefuelDialog));
  EXPECT_FALSE(Active(canvas.openedDoorIndicator));
  EXPECT_FALSE(Active(canvas.sirenToggle));
  EXPECT_FALSE(canvas.clipWallPopup->IsShown());
}

TEST_F(CarCanvasTest, TouchPedalsDriveTheCarEveryFrame) {
  CarCanvas& canvas = MakeCanvas();
  Car car = MakeDrivenCar();
  canvas.SetCurrentCar(&car.record);
  ASSERT_TRUE(Widgets::Press("CarCanvas/MobileControls/Gas"));
  ASSERT_TRUE(Widgets::Press("CarCanvas/MobileControls/Left"));
  Frames(30);
  EXPECT_EQ(car.controller->gasInput, 1);
  EXPECT_EQ(car.controller->steerInput, -1);
  Widgets::Release("CarCanvas/MobileControls/Gas");
  Widgets::Release("CarCanvas/MobileControls/Left");

  // Each widget's value, held where the case puts it, reaches its input of the car.
  Vexa_MobileButtons& in = *canvas.mobileButtons;
  // The expected steer is right minus left: 0.25, then 0.25 - 0.75 = -0.5, then 1 - 1 = 0. The
  // boost is not the raw button value: 0 gives 1, 0.6 gives 1.5 and 1 gives 2.5. The display
  // copies NOSInput as it is, so that mapping happens before it.
  struct Case {
    float gas, brake, left, right, handbrake, nos;
    float steer, boost;
  } cases[] = {
      {0.5f, 0, 0, 0.25f, 0, 0, 0.25f, 1}, {0, 1, 0.75f, 0.25f, 1, 1, -0.5f, 2.5f}, {1, 0, 1, 1, 0, 0.6f, 0, 1.5f}};
  for (const Case& c : cases) {
    const std::pair<Vexa_UIController*, float> held[] = {
        {in.gasButton, c.gas},     {in.brakeButton, c.brake},         {in.leftButton, c.left},
        {in.rightButton, c.right}, {in.handbrakeButton, c.handbrake}, {in.NOSButton, c.nos}};
    for (auto [button, value] : held) {
      // A disabled button no longer updates its own input, so the value written next holds through
      // the frames.
      button->SetEnabled(false);
      button->input = value;
    }
    // The value passes from the button to mobileButtons and from there to the car; two frames let
    // it through whichever of them updates first.
    Frames(2);
    EXPECT_FLOAT_EQ(car.controller->gasInput, c.gas);
    EXPECT_FLOAT_EQ(car.controller->brakeInput, c.brake);
    EXPECT_FLOAT_EQ(car.controller->steerInput, c.steer);
    EXPECT_FLOAT_EQ(car.controller->handbrakeInput, c.handbrake);
    EXPECT_FLOAT_EQ(car.controller->boostInput, c.boost);
  }

  // Without a car the display writes nothing.
  canvas.SetCurrentCar(nullptr);
  // The last case left the brake at 0, so a display still connected to the car would overwrite
  // this 0.25.
  car.controller->brakeInput = 0.25f;
  Frames(2);
  EXPECT_EQ(car.controller->brakeInput, 0.25f);
}

TEST_F(CarCanvasTest, SpeedAndTripAreCutToWholeNumbersAndPadded) {
  CarCanvas& canvas = MakeCanvas();
  Car car = MakeDrivenCar();
  car.enterExit->isPlayerIn = false;  // the odometer holds still
  canvas.SetCurrentCar(&car.record);
  // Each value lies just below the next whole number or in between, so rounding would show.
  // 1234567.9f is stored as 1234567.875 and still cuts to 1234567.
  struct Case {
    float kmh, km;
    const char *speed, *trip;
  } cases[] = {
      {123.9f, 12.7f, "123", "000000012"}, {7.5f, 0.99f, "007", "000000000"}, {0, 1234567.9f, "000", "001234567"}};
  for (const Case& c : cases) {
    SetSpeed(*car.controller, c.kmh);
    car.odometer->mDistancePassed = c.km;
    Frames(1);
    EXPECT_EQ(Shown(canvas.speedText), c.speed) << c.kmh;
    EXPECT_EQ(Shown(canvas.odometerText), c.trip) << c.km;
  }
}

TEST_F(CarCanvasTest, GearTextsFollowTheGearboxAndTheEngineType) {
  CarCanvas& canvas = MakeCanvas();
  // A petrol car shows neutral while changing gear even at 40 km/h, and at 0.3 km/h because that
  // is under the 0.5 limit. The electric cases repeat both conditions and must still show "F".
  // Gear index 2 is shown as "3".
  struct Case {
    EngineType engine;
    bool changing;
    float kmh;
    int direction, gear;
    const char* shown;
  } cases[] = {
      {EngineType::Petrol, true, 40, 1, 2, "N"},      {EngineType::Petrol, false, 0.3f, 1, 0, "N"},
      {EngineType::Petrol, false, 10, -1, 0, "R"},    {EngineType::Petrol, false, 60, 1, 2, "3"},
      {EngineType::Electric, false, 0.3f, 1, 0, "F"}, {EngineType::Electric, true, 20, 1, 0, "F"},
      {EngineType::Electric, false, 10, -1, 0, "R"},
  };
  for (const Case& c : cases) {
    Car car = MakeDrivenCar({{"engineType", static_cast<int>(c.engine)}});
    car.controller->canControl = false;  // the gearbox holds what the case sets
    canvas.SetCurrentCar(&car.record);
    car.controller->changingGear = c.changing;
    car.controller->direction = c.direction;
    car.controller->currentGear = c.gear;
    SetSpeed(*car.controller, c.kmh);
    Frames(1);
    EXPECT_EQ(Shown(canvas.gearboxText), c.shown) << static_cast<int>(c.engine) << " " << c.kmh;
    // The engine-speed gauge is for petrol engines only.
    EXPECT_EQ(Active(canvas.tahometerFillImage), c.engine == EngineType::Petrol);
    // Each case gets a car of its own, so the old one is removed before the next is built.
    engine::Destroy(car.controller->gameObject());
  }
}

TEST_F(CarCanvasTest, TachometerFillsByEngineSpeedAndStaysEmptyWithoutARange) {
  CarCanvas& canvas = MakeCanvas();
  // A limit other than the default 1 makes a gauge that ignores it fail.
  canvas.maxTahometerFillAmount = 0.8f;
  struct Case {
    // 0 and -100 are not usable ranges: the display must skip the division and leave the gauge
    // empty.
    float maxRpm;
  } cases[] = {{7000}, {0}, {-100}};
  for (const Case& c : cases) {
    Car car = MakeDrivenCar({{"maxEngineRPM", c.maxRpm}});
    canvas.SetCurrentCar(&car.record);
    Widgets::Press("CarCanvas/MobileControls/Gas");
    Frames(30);
    // No frame runs between this reading and the check, so it is the engine speed the last
    // LateUpdate used.
    const float rpm = car.controller->engineRPM;
    const float expected = c.maxRpm > 0 ? engine::Mathf::Lerp(0, 0.8f, rpm / c.maxRpm) : 0;
    if (c.maxRpm > 0) {
      // Makes sure the engine really climbed; at idle the gauge would hardly be put to the test.
      EXPECT_GT(rpm, car.controller->minEngineRPM);
    }
    EXPECT_NEAR(canvas.tahometerFillImage->FillAmount(), expected, 1e-6f) << c.maxRpm;
    Widgets::Release("CarCanvas/MobileControls/Gas");
    engine::Destroy(car.controller->gameObject());
  }
}

TEST_F(CarCanvasTest, RevvingAStuckCarForFiveSecondsOffersTheResetAndTheSirenMakesRoom) {
  for (bool police : {false, true}) {
    SCOPED_TRACE(police ? "with a light bar" : "without a light bar");
    CarCanvas& canvas = MakeCanvas();
    Car car = MakeDrivenCar({}, police);
    car.controller->rigid->isKinematic = true;  // wedged: revs, goes nowhere
    canvas.SetCurrentCar(&car.record);
    EXPECT_EQ(Active(canvas.sirenToggle), police);
    ASSERT_TRUE(Widgets::Press("CarCanvas/MobileControls/Gas"));
    // These frames bring the revs above the limit but are too few for the five seconds, so the
    // button must still be hidden.
    Frames(60);
    ASSERT_GT(car.controller->engineRPM, 1.5f * car.controller->minEngineRPM);
    EXPECT_FALSE(Active(canvas.carResetButton));
    Frames(5 * 60);
    ASSERT_TRUE(Active(canvas.carResetButton));
    EXPECT_GT(canvas.stopTime, 5);
    Frames(30);  // the slide takes a moment
    const float resetX = canvas.resetButtonMove->Position().x;
    const float sirenX = canvas.sirenMove->Position().x;
    // Only with the siren shown do the two make room for each other. The numbers repeat
    // RESET_BUTTON_SIDE_X and SIREN_SIDE_X and have to change with them.
    EXPECT_FLOAT_EQ(resetX, police ? -85 : 0);
    EXPECT_FLOAT_EQ(sirenX, police ? 85 : 0);

    // Releasing the gas hides it once the engine has come down, and restarts the count; the
    // reset button is home at once.
    Widgets::Release("CarCanvas/MobileControls/Gas");
    // The engine needs time to fall below 1.5 times its idle, and the siren, unlike the reset
    // button, slides home over several frames.
    Frames(150);
    ASSERT_LT(car.controller->engineRPM, 1.5f * car.controller->minEngineRPM);
    EXPECT_FALSE(Active(canvas.carResetButton));
    EXPECT_EQ(canvas.stopTime, 0);
    EXPECT_FLOAT_EQ(canvas.resetButtonMove->Position().x, 0);
    EXPECT_FLOAT_EQ(canvas.sirenMove->Position().x, 0);

    // Stuck again, then driving off hides it too.
    Widgets::Press("CarCanvas/MobileControls/Gas");
    Frames(6 * 60);
    ASSERT_TRUE(Active(canvas.carResetButton));
    car.controller->rigid->isKinematic = false;
    // 20 km/h is far over the stuck limit of 0.35, so one frame is enough to hide the button
    // although the gas is still held.
    SetSpeed(*car.controller, 20);
    Frames(1);
    EXPECT_FALSE(Active(canvas.carResetButton));
    EXPECT_EQ(canvas.stopTime, 0);
    Widgets::Release("CarCanvas/MobileControls/Gas");
    // The next turn makes another display with the same name, so this one has to be gone first for
    // the paths to find the right widgets. The frame at the end lets the removal take effect.
    engine::Destroy(canvas.gameObject());
    engine::Destroy(car.controller->gameObject());
    Frames(1);
  }
}

TEST_F(CarCanvasTest, ResetButtonPutsTheCarBackOnItsWheels) {
  CarCanvas& canvas = MakeCanvas();
  Car car = MakeDrivenCar();
  canvas.SetCurrentCar(&car.record);
  // A roll of 170 degrees puts the car almost on its roof: its up vector's y is about -0.98, and
  // the reset has to bring it to 1.
  car.controller->transform().SetRotation(engine::Quaternion::Euler(0, 30, 170));
  // The stuck state is set by hand instead of being revved up; the click must clear both the count
  // and the button.
  canvas.stopTime = 4;
  canvas.carResetButton->gameObject().SetActive(true);
  ASSERT_TRUE(Widgets::Click("CarCanvas/Reset"));
  EXPECT_FALSE(Active(canvas.carResetButton));
  EXPECT_EQ(canvas.stopTime, 0);
  EXPECT_NEAR(car.controller->transform().Up().y, 1, 1e-4f);
}

TEST_F(CarCanvasTest, SirenToggleShowsTheFirstLightBarAndGoesToTheDriver) {
  CarCanvas& canvas = MakeCanvas();
  Car police = MakeDrivenCar({}, true);
  // Lit before the car is handed over, because the toggle takes its state from the bar inside
  // SetCurrentCar.
  police.controller->GetComponent<TestLightBar>()->IsActive = true;
  canvas.SetCurrentCar(&police.record);
  ASSERT_TRUE(Active(canvas.sirenToggle));
  EXPECT_TRUE(canvas.sirenToggle->IsOn());
  // Bringing the toggle into line with the bar may itself have been reported, and only the tap is
  // to be counted.
  buttons.clear();
  ASSERT_TRUE(Widgets::Tap("CarCanvas/Siren"));
  ASSERT_EQ(buttons.size(), 1u);
  // The toggle was on, so the tap turns it off. Exactly one report shows that no listener bound in
  // the scene is left beside the one from Awake.
  EXPECT_EQ(buttons[0], std::make_pair(Button::Siren, false));

  Car plain = MakeDrivenCar();
  canvas.SetCurrentCar(&plain.record);
  EXPECT_FALSE(Active(canvas.sirenToggle));
}

TEST_F(CarCanvasTest, CarTogglesAndHornReachTheDriver) {
  CarCanvas& canvas = MakeCanvas();
  Car car = MakeDrivenCar();
  canvas.SetCurrentCar(&car.record);
  // The indicator routine waits twice between toggles; it has to be finished before the taps, or
  // it could set a toggle back.
  Frames(3);
  struct Case {
    const char* path;
    Button button;
  } cases[] = {{"CarCanvas/Lights", Button::Lights},
               {"CarCanvas/LeftBlinker", Button::LeftBlinker},
               {"CarCanvas/RightBlinker", Button::RightBlinker},
               {"CarCanvas/Emergency", Button::Emergency}};
  for (const Case& c : cases) {
    buttons.clear();
    // Every toggle starts off, so a tap reports true. The recording hook changes nothing on the
    // car, so no further report follows.
    ASSERT_TRUE(Widgets::Tap(c.path)) << c.path;
    ASSERT_EQ(buttons.size(), 1u) << c.path;
    EXPECT_EQ(buttons[0], std::make_pair(c.button, true)) << c.path;
  }
  buttons.clear();
  // The horn is held rather than toggled: pressing reports true and letting go reports false.
  Widgets::Press("CarCanvas/Horn");
  Widgets::Release("CarCanvas/Horn");
  EXPECT_EQ(buttons, (std::vector<std::pair<Button, bool>>{{Button::Horn, true}, {Button::Horn, false}}));
}

TEST_F(CarCanvasTest, TogglesTakeTheNewCarsLightsAndIndicatorsOneAFrame) {
  CarCanvas& canvas = MakeCanvas();
  Car car = MakeDrivenCar();
  car.controller->highBeamHeadLightsOn = true;
  car.controller->SetIndicatorsOn(Vexa_CarControllerV3::IndicatorsOn::All);
  buttons.clear();
  canvas.SetCurrentCar(&car.record);
  EXPECT_TRUE(canvas.lightsToggle->IsOn());
  // Lights are set directly in SetCurrentCar, but the emergency toggle is the last step of the
  // routine, two waits later.
  EXPECT_FALSE(canvas.emergencyToggle->IsOn());
  Frames(2);
  EXPECT_TRUE(canvas.emergencyToggle->IsOn());
  // With all indicators on, the car's state is neither Left nor Right, so these two stay off.
  // Being off already, they add nothing to the list checked below.
  EXPECT_FALSE(canvas.leftToggle->IsOn());
  EXPECT_FALSE(canvas.rightToggle->IsOn());
  // Each change went to the driver as the player's own tap would.
  EXPECT_EQ(buttons, (std::vector<std::pair<Button, bool>>{{Button::Lights, true}, {Button::Emergency, true}}));
}

TEST_F(CarCanvasTest, ReserveCanistersOfTheEngineTypeShowUpToNinetyNine) {
  CarCanvas& canvas = MakeCanvas();
  // 99 and 100 lie on either side of the limit where the text turns to "99+". At 0 the panel is
  // hidden, so its text is not checked.
  struct Case {
    EngineType engine;
    int count;
    bool panel;
    const char* shown;
  } cases[] = {{EngineType::Petrol, 0, false, nullptr}, {EngineType::Petrol, 1, true, "1"},
               {EngineType::Petrol, 99, true, "99"},    {EngineType::Petrol, 100, true, "99+"},
               {EngineType::Petrol, 150, true, "99+"},  {EngineType::Electric, 150, true, "99+"},
               {EngineType::Electric, 7, true, "7"}};
  Car petrol = MakeDrivenCar();
  Car electric = MakeDrivenCar({{"engineType", 1}});
  int n = 0;
  for (const Case& c : cases) {
    canvas.SetCurrentCar(c.engine == EngineType::Electric ? &electric.record : &petrol.record);
    // The stock changes only after the car was set, so the text is out of date until the event
    // below arrives. That makes each case depend on the event and not on SetCurrentCar.
    EngineUISettings::SetReserveFuel(c.engine, c.count);
    // Both a refuel and a pickup refresh the count.
    if (n++ % 2)
      GlobalEvents::OnRefuel(GlobalEvents::RefuelType::CANISTER);
    else
      WorldPickupEvents::onWorldItemPickedUp.Raise(nullptr);
    EXPECT_EQ(canvas.canisterUI->ActiveSelf(), c.panel) << c.count;
    if (c.shown) {
      EXPECT_EQ(Shown(canvas.canisterCountText), c.shown) << c.count;
    }
  }
  // The other type's stock is not shown.
  EngineUISettings::SetReserveFuel(EngineType::Petrol, 0);
  canvas.SetCurrentCar(&electric.record);
  // 7 is the electric stock left by the last case; the petrol stock was just set to 0 and would
  // have hidden the panel.
  EXPECT_EQ(Shown(canvas.canisterCountText), "7");
}

TEST_F(CarCanvasTest, ExitButtonWaitsForTheDriversDoorOnTheSeparatedBody) {
  CarCanvas& canvas = MakeCanvas();
  Car car = MakeDrivenCar();
  canvas.SetCurrentCar(&car.record);
  // The exit button is decided only on the long interval, so a single frame would not prove that
  // it stays hidden.
  ThroughLongFrame();
  EXPECT_FALSE(Active(canvas.carExitButton));
  car.driverDoor->SetOpened(true, false);
  // The door warning follows the part's event and needs no long interval, unlike the exit button
  // after it.
  Frames(1);
  EXPECT_TRUE(Active(canvas.openedDoorIndicator));
  ThroughLongFrame();
  EXPECT_TRUE(Active(canvas.carExitButton));

  ASSERT_TRUE(Widgets::Click("CarCanvas/Exit"));
  ASSERT_EQ(switches.size(), 1u);
  // The hook receives a request to leave this very car, with the glide not ignored.
  EXPECT_FALSE(switches[0].inCar);
  EXPECT_EQ(switches[0].car, car.enterExit);
  EXPECT_FALSE(switches[0].ignoreGlide);
  // Not sitting in it: the button asks nothing.
  car.enterExit->isPlayerIn = false;
  Widgets::Click("CarCanvas/Exit");
  EXPECT_EQ(switches.size(), 1u);

  // The driver's door is still open, so it is the combined body alone that hides the button.
  car.behaviour->SetChasis(CarBehaviour::ChasisType::COMBINED);
  ThroughLongFrame();
  EXPECT_FALSE(Active(canvas.carExitButton));

  // Closing every door takes the warning away.
  car.behaviour->SetChasis(CarBehaviour::ChasisType::SEPARATED);
  ASSERT_TRUE(Widgets::Click("CarCanvas/OpenedDoorIndicator/CloseDoors"));
  // Gives the doors time to close; the warning goes once no part is open.
  Frames(30);
  EXPECT_FALSE(car.behaviour->AnyCarPartOpened());
  EXPECT_FALSE(Active(canvas.openedDoorIndicator));
}

TEST_F(CarCanvasTest, OutOfFuelDialogComesAndGoesWithTheTank) {
  CarCanvas& canvas = MakeCanvas();
  Car car = MakeDrivenCar();
  GasolineRefuelDialog& dialog = *canvas.gasolineRefuelDialog;
  // Emptied before the car is handed over: the dialog must appear from SetCurrentCar itself, with
  // no frame run in between.
  car.gasoline->gasoline = 0;
  canvas.SetCurrentCar(&car.record);
  EXPECT_TRUE(dialog.IsForwardShown());
  car.gasoline->gasoline = 0.5f;
  ThroughLongFrame();
  EXPECT_FALSE(dialog.IsShown());

  // The fuel display the driver points at the tank fills its gauge with the level.
  auto* fuel = canvas.GetComponentInChildren<GasolineUI>();
  ASSERT_NE(fuel, nullptr);
  // Assigned here by hand, because no driver runs in this test.
  fuel->gasoline = car.gasoline;
  ThroughLongFrame();
  auto* gauge = engine::Widgets::Reach("CarCanvas/Gasoline/Gauge");
  ASSERT_NE(gauge, nullptr);
  EXPECT_NEAR(gauge->GetComponent<engine::Image>()->FillAmount(), car.gasoline->gasoline, 1e-6f);
  // The level may fall while the frames run but must not rise; the small margin only covers float
  // error.
  EXPECT_LT(car.gasoline->gasoline, 0.5f + 1e-6f);

  // Asked for by the player it shows the default title and the check leaves it open.
  canvas.ShowRefuelDialog();
  EXPECT_TRUE(dialog.IsShown());
  EXPECT_FALSE(dialog.IsForwardShown());
  // The tank is not empty, and since the dialog is not in its out-of-fuel form, the check must not
  // close it.
  ThroughLongFrame();
  EXPECT_TRUE(dialog.IsShown());

  // A car whose tank is off has no dialog, not even when asked for.
  car.gasoline->gasoline = 0;
  // The tank is empty as well as disabled. Being disabled is tested first, so the dialog closes
  // where an enabled empty tank would open it.
  car.gasoline->SetEnabled(false);
  ThroughLongFrame();
  EXPECT_FALSE(dialog.IsShown());
  canvas.ShowRefuelDialog();
  EXPECT_FALSE(dialog.IsShown());
}

TEST_F(CarCanvasTest, ClosingTheSettingsLaysTheControlsOutAgain) {
  CarCanvas& canvas = MakeCanvas();
  Frames(1);
  const Vexa_MobileButtons& controls = *canvas.mobileButtons;
  ASSERT_TRUE(Active(controls.leftButton));
  Vexa_Settings::Instance().controllsType = Vexa_Settings::ControllsType::STEERING_WHEEL;
  GameSettings::onSettingsClosed.Raise();
  // The event calls its listeners directly, so the new layout is there without a frame.
  EXPECT_FALSE(Active(controls.leftButton));
  EXPECT_TRUE(Active(controls.steeringWheel));
  // A hidden display does not listen.
  canvas.gameObject().SetActive(false);
  Vexa_Settings::Instance().controllsType = Vexa_Settings::ControllsType::ARROWS;
  GameSettings::onSettingsClosed.Raise();
  // Had the display still listened, the arrow layout would have brought this button back. Active
  // reads the button's own flag, so the hidden display does not make the check pass by itself.
  EXPECT_FALSE(Active(controls.leftButton));
}

TEST_F(CarCanvasTest, CameraButtonCyclesTheViewAndShowsItsSprite) {
  auto rigPrefab = engine::Prefab::FromFile(engine::testing::DataPath() / "prefabs" / "camera" / "car_camera_rig.json");
  ASSERT_NE(rigPrefab, nullptr);
  Vexa_Camera& camera = *engine::Instantiate(*rigPrefab)->GetComponent<Vexa_Camera>();
  CarCanvas& canvas = MakeCanvas();
  Car car = MakeDrivenCar();
  camera.SetPlayerCar(&car.controller->gameObject());
  canvas.SetCurrentCar(&car.record);
  // The sprite changes through the camera's event, which is why it can be read without stepping a
  // frame.
  camera.ChangeCameraMode(CameraMode::TPS);
  EXPECT_EQ(canvas.cameraButtonImage->sprite, canvas.cameraThirdPersonSprite);
  camera.ChangeCameraMode(CameraMode::TOP);
  EXPECT_EQ(canvas.cameraButtonImage->sprite, nullptr);
  // Taken out of the cycle, the top view cannot be what the button press leads to.
  camera.useTopCameraMode = false;
  ASSERT_TRUE(Widgets::Click("CarCanvas/Camera"));
  EXPECT_NE(camera.cameraMode, CameraMode::TOP);

  // Look-back and the drag area hold the camera's flags while pressed.
  Widgets::Press("CarCanvas/LookBack");
  EXPECT_TRUE(camera.LookingBack);
  Widgets::Release("CarCanvas/LookBack");
  EXPECT_FALSE(camera.LookingBack);
  Widgets::Press("CarCanvas/TouchArea");
  EXPECT_TRUE(camera.IsCameraMoving);
  Widgets::Release("CarCanvas/TouchArea");
  EXPECT_FALSE(camera.IsCameraMoving);

  // A drag over the area turns the orbit view.
  camera.ChangeCameraMode(CameraMode::ORBIT);
  // Set away from zero so that the drag's reset of it can be seen.
  camera.timeWhileNotDrag = 2;
  // The pointer moves 1000 - 900 = 100 sideways and not at all up or down, so orbitY must come to
  // 100 times orbitXSpeed times 0.02.
  ASSERT_TRUE(Widgets::Drag("CarCanvas/TouchArea", {900, 500}, {1000, 500}));
  EXPECT_NEAR(camera.orbitY, 100 * camera.orbitXSpeed * 0.02f, 1e-3f);
  EXPECT_EQ(camera.timeWhileNotDrag, 0);
}

}  // namespace
