/*
 * Runs TuningController on cars spawned from the shipped catalogue, or assembled by hand, and
 * checks the result on the live car objects. A test spawns a car, which initialises it and loads
 * its record, then changes the current record through setters or ApplyState and reads back
 * materials, transforms, controller numbers and mounted kits. The stored side is checked through
 * GameData, where a second car spawned under the same id sees what the first one saved. Expected
 * numbers come from the shipped configs, so a change to a config's ranges, option counts or part
 * values has to be matched here. Log captures check the messages given for bad data.
 */
#include "car_model/tuning_controller.h"

#include <gtest/gtest.h>

#include "car_model/car_door_holder.h"
#include "car_model/car_model_test_support.h"
#include "car_model/car_number.h"
#include "car_model/car_settings.h"
#include "car_model/car_state_holder.h"
#include "car_model/renderer_holder.h"
#include "car_model/wheel_scale.h"
#include "core/global_events.h"
#include "core/register_core.h"
#include "core/string_extensions.h"
#include "driving/air_brake_interaction.h"
#include "driving/car_behaviour.h"
#include "driving/car_part.h"
#include "driving/interactive_car_part.h"
#include "driving/register_driving.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_wheel_collider.h"
#include "engine/assets/prefab.h"
#include "engine/audio/register_audio.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/reflect/json.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"
#include "engine/runtime/world.h"

namespace {

// The fixture prepares the type registry and GameData for each test and gives access to the
// spawned car's body. GoogleTest builds a new fixture object for every test, so no test sees the
// objects another one put in its world.
class TuningControllerTest : public CarModelTest {
 protected:
  // The base set-up runs first, then the component types of the physics, audio, core and driving
  // modules join the global registry, and GameData is loaded last. All of it has to be done before
  // a car is spawned from its prefab and looks up its stored tuning.
  void SetUp() override {
    CarModelTest::SetUp();
    engine::RegisterPhysicsTypes(engine::TypeRegistry::Global());
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    RegisterCoreTypes(engine::TypeRegistry::Global());
    RegisterDrivingTypes(engine::TypeRegistry::Global());
    GameData::Load();
  }

  // A car of the catalogue as a spawner makes it: from its entry, then initialised.
  TuningController* Spawn(const std::string& id, bool load = true) {
    // Failures here use EXPECT and an early null return because GoogleTest's ASSERT macros need a
    // function returning void. Callers therefore check the returned pointer with ASSERT_NE before
    // they use it.
    const CarState* entry = CarSettings::FindCarById(id);
    EXPECT_NE(entry, nullptr) << id;
    if (!entry) return nullptr;
    engine::GameObject* car = entry->InstantiateGameModel({}, {}, nullptr);
    EXPECT_NE(car, nullptr) << id;
    if (!car) return nullptr;
    auto* tuning = car->GetComponent<TuningController>();
    EXPECT_NE(tuning, nullptr);
    // Initialize has to come before Load, since Load applies the record to the parts Initialize
    // has found. Passing load = false leaves the car initialised with nothing read from storage or
    // written to it.
    tuning->Initialize();
    if (load) tuning->Load();
    return tuning;
  }
  static engine::Transform& Find(TuningController& t, const char* path) {
    engine::Transform* found = t.transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  // Returns the shared material pointer itself, so a test can compare it with another renderer's
  // slot by address and not just by colour. Fetch it again after a material change, because the
  // body may then show a different object.
  static engine::Material* BodyMaterial(TuningController& t) {
    return Find(t, "Chassis/Separated/Body").gameObject().GetComponent<engine::Renderer>()->SharedMaterial();
  }

  // Being a member, the world exists before SetUp runs and outlives the test body, so the raw
  // pointers to cars and components that tests hold stay usable up to the last check.
  engine::World world_;
};

// With nothing stored, the first Load writes two entries: the default record under the hash of the
// car id, and the unlocked options under the hash of the id plus "_unlocked". Wheel option 0 is
// already listed there without any call to Unlock.
TEST_F(TuningControllerTest, FirstLoadStoresTheDefaultAndTheSecondReadsIt) {
  TuningController* car = Spawn("car_priora");
  ASSERT_NE(car, nullptr);
  const std::string key = StringExtensions::GetStableHashString("car_priora");
  ASSERT_TRUE(GameData::HasKey(key));
  EXPECT_EQ(GameData::GetString(key), car->config->DefaultState().Serialize());
  EXPECT_EQ(GameData::GetString(StringExtensions::GetStableHashString("car_priora_unlocked")),
            "{\"array\":[{\"category\":\"wheel\",\"parts\":[0]}]}");

  // The setters touch the current record, and Save is what copies it to the saved record and to
  // storage. The second car is a separate object, so finding tier 2 and the plate text in it shows
  // that they travelled through GameData.
  car->SetPistonsTear(2);
  car->SetCarNumber("DRIVO 1");
  car->Save();
  TuningController* again = Spawn("car_priora");
  EXPECT_EQ(again->currentState.pistonsTear, 2);
  EXPECT_EQ(again->savedState.carNumber, "DRIVO 1");
}

// Covers two ways a car gets its tuning without the usual Load call: an AI car given a random
// record, and a scene car flagged static.
TEST_F(TuningControllerTest, CarsFromTheCatalogueCarryTheirEntryAndStaticCarsLoadThemselves) {
  const CarState* entry = CarSettings::FindCarById("car_patrol");
  ASSERT_NE(entry, nullptr);
  engine::GameObject* parent = engine::GameObject::Create("Garage");
  parent->transform().SetPosition({10, 0, 0});
  // The position is given in world space even though a parent is passed. The parent stands at x =
  // 10, so a local reading of (12, 0, 5) would put the car at x = 22 and fail the position check
  // below.
  engine::GameObject* ai = entry->InstantiateAIModel({12, 0, 5}, engine::Quaternion::identity, &parent->transform());
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(ai->transform().Parent(), &parent->transform());
  EXPECT_EQ(ai->transform().Position(), engine::Vector3(12, 0, 5));
  ASSERT_NE(ai->GetComponent<CarStateHolder>(), nullptr);
  EXPECT_EQ(ai->GetComponent<CarStateHolder>()->state.id, "car_patrol");
  auto* tuning = ai->GetComponent<TuningController>();
  tuning->Initialize();
  tuning->ApplyRandomState(1, false, true);  // AI cars are never saved
  // Neither Load nor Save has run for this car, and applying a random record must not write one.
  // The requested tear of 1 still reaches the current record.
  EXPECT_FALSE(GameData::HasKey(StringExtensions::GetStableHashString("car_patrol")));
  EXPECT_EQ(tuning->currentState.pistonsTear, 1);

  // A car placed in a scene with the flag set.
  auto placed = engine::Prefab::FromJson(
      engine::ParseJson(R"({"prefab": "prefabs/cars/car_hatch", "overrides": {".:TuningController": {"isStatic": true}}})"),
      "parked car");
  // The override sets the flag in the prefab data, so it is in place when the component wakes. The
  // test calls neither Initialize nor Load, so the stored key found below can come only from the
  // car loading itself.
  ASSERT_NE(placed, nullptr);
  engine::GameObject* parkedCar = engine::Instantiate(*placed);
  ASSERT_NE(parkedCar, nullptr);
  ASSERT_NE(parkedCar->GetComponent<TuningController>(), nullptr);
  EXPECT_TRUE(parkedCar->GetComponent<TuningController>()->isStatic);
  EXPECT_TRUE(GameData::HasKey(StringExtensions::GetStableHashString("car_hatch")));
}

// Follows unlocked options from Unlock through Save into a second car, then checks how a primary
// and a secondary lock combine.
TEST_F(TuningControllerTest, UnlockedPartsAreStoredUnderTheCarsUnlockedKey) {
  TuningController* car = Spawn("car_sedan");
  ASSERT_NE(car, nullptr);
  const PerformanceConfig& money = car->config->pistonConfigs[2];
  ASSERT_EQ(money.primaryLock, LockType::MONEY);
  EXPECT_FALSE(car->IsConfigUnlocked(money));
  car->Unlock(money);
  car->Unlock(money);  // listed once
  car->Unlock(car->config->turboConfigs[1]);
  car->Unlock(car->config->chasisMaterialConfigs[1]);  // body materials are never recorded
  EXPECT_TRUE(car->IsConfigUnlocked(money));
  car->Save();
  const std::string stored = GameData::GetString(StringExtensions::GetStableHashString("car_sedan_unlocked"));
  // Categories appear in the order they were first unlocked, with wheel leading because the first
  // load put it there. Unlocking the same piston option twice leaves a single 2 in its list.
  EXPECT_EQ(stored,
            "{\"array\":[{\"category\":\"wheel\",\"parts\":[0]},{\"category\":\"pistons\",\"parts\":[2]},"
            "{\"category\":\"turbo\",\"parts\":[1]}]}");
  EXPECT_FALSE(car->IsConfigUnlocked(car->config->chasisMaterialConfigs[1]));

  TuningController* again = Spawn("car_sedan");
  EXPECT_TRUE(again->IsConfigUnlocked(money));
  // The copy keeps the piston option's category and index, so its primary lock counts as opened by
  // the stored entry. The added mission lock still holds it shut until the mission's "_completed"
  // value is 1, which shows that both locks must be open.
  PerformanceConfig secondary = money;
  secondary.secondaryLock = LockType::MISSION;
  secondary.missionId = "race_circuit_1";
  EXPECT_FALSE(again->IsConfigUnlocked(secondary));
  GameData::SetInt("race_circuit_1_completed", 1);
  EXPECT_TRUE(again->IsConfigUnlocked(secondary));
}

// One row of the performance table: a car, the tier given to all ten parts, and the values the
// vehicle controller and its rigidbody must then hold.
struct Expected {
  const char* car;
  int tear;
  float maxspeed, engineTorque, brakeTorque, mass, gearShiftingDelay;
  int totalGears;
  bool useTurbo, useExhaustFlame;
};

TEST_F(TuningControllerTest, PerformanceFollowsTheChosenParts) {
  // Stock plus the options at the tier, summed over the ten parts (see the shipped configs).
  const Expected cases[] = {
      // priora: speed 170 + (4+6+2+2)*2; torque 1600 + (120+100+60+80+70+150)*2; brakes 1800 + 300*2.
      {"car_priora", 2, 198, 2760, 2400, 1100 - 80, 0.25f, 6, true, true},
      {"car_priora", 0, 170, 1600, 1800, 1100, 0.35f, 5, false, false},
      // sport: torque scale 1.5: 2800 + 580*1.5*4; speed 240 + 14*4.
      {"car_sport", 4, 296, 6280, 4200, 1250 - 160, 0.15f, 7, true, true},
      // hatch has no turbo: torque scale 0.8, 1400 + (120+100+60+80+70)*0.8*1; speed 160 + 14.
      {"car_hatch", 1, 174, 1744, 1900, 950 - 40, 0.30f, 5, false, false},
  };
  for (const Expected& e : cases) {
    TuningController* car = Spawn(e.car);
    ASSERT_NE(car, nullptr);
    // The tiers are written into a local copy of the record through pointers to its fields, so the
    // car changes only when the whole record is applied.
    TuningState state = car->currentState;
    for (int* tier : {&state.pistonsTear, &state.cylindersTear, &state.clutchTear, &state.gearBoxTear,
                      &state.exhaustTear, &state.fuelSystemTear, &state.airSystemTear, &state.turboTear,
                      &state.brakesTear, &state.weightReduction})
      *tier = e.tear;
    car->ApplyState(state);
    // Recalculation has to start from the stock values and not from what the controller holds now.
    // Adding to the present values would take the first row from 198 to 226 on the second call, as
    // its tier adds 28 to the top speed.
    car->ApplyState(state);  // applying twice changes nothing
    Vexa_CarControllerV3& c = *car->Controller();
    SCOPED_TRACE(std::string(e.car) + " tier " + std::to_string(e.tear));
    EXPECT_FLOAT_EQ(c.maxspeed, e.maxspeed);
    EXPECT_FLOAT_EQ(c.engineTorque, e.engineTorque);
    EXPECT_FLOAT_EQ(c.brakeTorque, e.brakeTorque);
    EXPECT_FLOAT_EQ(c.GetComponent<engine::Rigidbody>()->mass, e.mass);
    EXPECT_FLOAT_EQ(c.gearShiftingDelay, e.gearShiftingDelay);
    EXPECT_EQ(c.totalGears, e.totalGears);
    EXPECT_EQ(c.useTurbo, e.useTurbo);
    EXPECT_EQ(c.useExhaustFlame, e.useExhaustFlame);
    // The row asked for turbo tier 1, but the hatch has the turbo feature disabled, so the record
    // keeps 0 and the expected torque sum leaves the turbo's share out.
    if (std::string(e.car) == "car_hatch") {
      EXPECT_EQ(car->currentState.turboTear, 0);  // switch off: untouched
    }
  }
}

// Piston tier 3 adds 12 to the top speed and exhaust tier 3 adds 6, so each part's share can be
// told apart in the total.
TEST_F(TuningControllerTest, SwitchedOffPartAddsNothingAndRevertRestoresSavedValues) {
  TuningController* car = Spawn("car_priora");
  ASSERT_NE(car, nullptr);
  car->SetPistonsTear(3);
  car->SetExhaustTear(3);
  car->RecalculateControllerValues();
  EXPECT_FLOAT_EQ(car->Controller()->maxspeed, 170 + 12 + 6);
  // Disabling the feature drops the pistons' 12 from the sum, although the record still holds tier
  // 3. The performance thus depends on the switch as well as on the record.
  car->config->pistons = false;
  car->RecalculateControllerValues();
  EXPECT_FLOAT_EQ(car->Controller()->maxspeed, 170 + 6);
  // The pistons are enabled again before Revert, so the 170 that follows is due to the saved tier
  // 0 and not to the switch.
  car->config->pistons = true;
  car->Revert();
  EXPECT_EQ(car->currentState.pistonsTear, 0);
  EXPECT_FLOAT_EQ(car->Controller()->maxspeed, 170);
  // Tiers are clamped at both ends: 99 becomes 4, the last of five piston options, and -3 becomes
  // 0.
  car->SetPistonsTear(99);
  EXPECT_EQ(car->currentState.pistonsTear, 4);
  car->SetPistonsTear(-3);
  EXPECT_EQ(car->currentState.pistonsTear, 0);
}

// Walks through the visible features on one car, in an order that matters: later steps check that
// colour and decals set earlier survive a change of material.
TEST_F(TuningControllerTest, LooksShowOnTheCar) {
  TuningController* car = Spawn("car_sedan");
  ASSERT_NE(car, nullptr);
  const engine::Color red(1, 0, 0, 1);
  car->SetChasisColor(red);
  EXPECT_EQ(BodyMaterial(*car)->GetColor("_MaskColor"), red);
  // The roof's body slot shows the same material; the template material stays untouched.
  auto* roof = Find(*car, "Chassis/Separated/Roof").gameObject().GetComponent<engine::Renderer>();
  EXPECT_EQ(roof->SharedMaterials()[1], BodyMaterial(*car));
  // The template is a shared asset, so a colour written to it would show on every car using it.
  // The car must paint its own copy and leave the loaded template as it was.
  EXPECT_NE(engine::Resources::Load<engine::Material>("Materials/car_body_gloss")->GetColor("_MaskColor"), red);

  car->SetChasisMaterial(1);  // matte: colourable, finish from its settings
  // A new body option brings its own shader and finish, while the colour comes from the current
  // record. That is why red is still there after the switch to matte.
  EXPECT_EQ(BodyMaterial(*car)->shader()->Name(), "TZ_Car_Shader_Spec");
  EXPECT_FLOAT_EQ(BodyMaterial(*car)->GetFloat("_Glossiness"), 0.2f);
  EXPECT_EQ(BodyMaterial(*car)->GetColor("_MaskColor"), red);
  // Painted decals stay on the body when its material changes.
  engine::Texture2D decals(4, 4);
  BodyMaterial(*car)->SetTexture("_DecalTex", &decals);
  car->SetChasisMaterial(2);  // chrome: not colourable
  EXPECT_EQ(BodyMaterial(*car)->GetTexture("_DecalTex"), &decals);
  const engine::Color chrome = BodyMaterial(*car)->GetColor("_MaskColor");
  // On a body that cannot be coloured, the setter stores the choice in the record and leaves the
  // material alone, so the record and the look differ here on purpose.
  car->SetChasisColor(engine::Color(0, 0, 1, 1));
  EXPECT_EQ(car->currentState.chasisColor, engine::Color(0, 0, 1, 1));
  EXPECT_EQ(BodyMaterial(*car)->GetColor("_MaskColor"), chrome);

  car->SetWheel(1);
  engine::Transform& fl = Find(*car, "Models/FL");
  // Exactly one child means the previous wheel left the mount before the new one was attached. The
  // same check is repeated after the next wheel change.
  ASSERT_EQ(fl.ChildCount(), 1);
  EXPECT_NE(fl.GetChild(0)->gameObject().Name().find("wheel_sport"), std::string::npos);
  EXPECT_EQ(car->WheelScales().size(), 4u);
  car->SetWheelColor(engine::Color(0, 1, 0, 1));
  EXPECT_EQ(car->WheelMaterial()->GetColor("_RedColor"), engine::Color(0, 1, 0, 1));
  // The mounted wheel shows the car's own wheel material by address, so one colour change reaches
  // the wheels that share it.
  EXPECT_EQ(fl.GetChild(0)->gameObject().GetComponent<engine::Renderer>()->SharedMaterial(), car->WheelMaterial());
  // Index 9 is past the end and becomes 2, the last option, both in the record and in the model
  // that is mounted.
  car->SetWheel(9);
  EXPECT_EQ(car->currentState.wheel, 2);
  ASSERT_EQ(fl.ChildCount(), 1);
  EXPECT_NE(fl.GetChild(0)->gameObject().Name().find("wheel_offroad"), std::string::npos);

  car->SetFrontClirrens(0.5f);
  car->SetRearClirrens(1.4f);
  auto wheel = [&](const char* path) { return Find(*car, path).gameObject().GetComponent<engine::WheelCollider>(); };
  // The fraction runs over a suspension range of 0.05 to 0.5, so 0.5 gives 0.05 + 0.45 * 0.5 =
  // 0.275. The rear value 1.4 is clamped to 1 first, which gives the upper end, 0.5.
  EXPECT_FLOAT_EQ(wheel("Wheel Colliders/FL")->suspensionDistance, 0.275f);
  EXPECT_FLOAT_EQ(wheel("Wheel Colliders/RR")->suspensionDistance, 0.5f);
  EXPECT_EQ(car->currentState.rearClirrens, 1.0f);
  car->SetFrontCamber(0);
  car->SetRearCamber(1);
  auto camber = [&](const char* path) {
    return Find(*car, path).gameObject().GetComponent<Vexa_WheelCollider>()->camber;
  };
  // Camber maps 0..1 onto -5..2 degrees, so these two fractions hit the ends of the range.
  EXPECT_FLOAT_EQ(camber("Wheel Colliders/FR"), -5);
  EXPECT_FLOAT_EQ(camber("Wheel Colliders/RL"), 2);

  car->SetGlassColor(engine::Color(0.2f, 0.3f, 0.4f, 0));
  // The glass keeps a minimum opacity: alpha 0 shows as 0.1, while 1 passes through unchanged.
  EXPECT_FLOAT_EQ(car->WindowMaterial()->color().a, 0.1f);
  car->SetGlassColor(engine::Color(0.2f, 0.3f, 0.4f, 1));
  EXPECT_FLOAT_EQ(car->WindowMaterial()->color().a, 1.0f);
  EXPECT_EQ(roof->SharedMaterials()[0], car->WindowMaterial());

  std::string shown;
  // The listener is added after the car has loaded, so it starts out empty and receives the text
  // set below through the plate's event.
  Find(*car, "Chassis/Plate").gameObject().GetComponent<CarNumber>()->onNumberUpdate.AddListener(
      [&](std::string text) { shown = std::move(text); });
  car->SetCarNumber("X 777 XX");
  EXPECT_EQ(shown, "X 777 XX");
}

TEST_F(TuningControllerTest, AirBrakeWorksOnlyWhileNoSpoilerIsMounted) {
  TuningController* car = Spawn("car_patrol");
  ASSERT_NE(car, nullptr);
  // The flap is added after Spawn has already initialised the car. It is still switched correctly,
  // so air brakes have to be looked up when the spoiler changes and not remembered from
  // initialisation.
  engine::GameObject& flap = *engine::GameObject::Create("AirBrake");
  flap.transform().SetParent(&Find(*car, "Chassis/Separated/Trunk"), false);
  auto& airBrake = flap.AddComponent<AirBrakeInteraction>();
  struct Case {
    int spoiler;
    bool enabled;
  };
  // Option 0 has no template: nothing mounted, so the air brake serves.
  for (Case c : {Case{2, false}, Case{0, true}, Case{1, false}, Case{0, true}}) {
    SCOPED_TRACE(c.spoiler);
    car->SetSpoiler(c.spoiler);
    EXPECT_EQ(car->MountedSpoiler() != nullptr, !c.enabled);
    EXPECT_EQ(airBrake.Enabled(), c.enabled);
  }
}

TEST_F(TuningControllerTest, BodyKitsMountUnderTheChassis) {
  TuningController* car = Spawn("car_patrol");
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->MountedSpoiler(), nullptr);  // option 0 is "none"
  // The body is coloured before the spoiler exists, so the spoiler has to pick up the present body
  // colour when it is mounted.
  car->SetChasisColor(engine::Color(0, 0, 1, 1));
  car->SetSpoiler(2);
  ASSERT_NE(car->MountedSpoiler(), nullptr);
  // Placed on the chassis, then hung on the trunk it is fixed to.
  EXPECT_EQ(car->MountedSpoiler()->transform().Parent(), &Find(*car, "Chassis/Separated/Trunk"));
  // The option's offset is given in chassis space. Hanging the spoiler on the trunk must keep its
  // world position, so the point is computed from the chassis although the parent is the trunk.
  EXPECT_LT(engine::Vector3::Distance(car->MountedSpoiler()->transform().Position(),
                                      Find(*car, "Chassis").TransformPoint({0, 0.6f, -2})),
            1e-4f);
  auto* spoilerRenderer = car->MountedSpoiler()->GetComponent<engine::Renderer>();
  EXPECT_EQ(spoilerRenderer->SharedMaterial()->GetColor("_MaskColor"), engine::Color(0, 0, 1, 1));
  car->SetSpoiler(0);
  EXPECT_EQ(car->MountedSpoiler(), nullptr);

  car->SetPoliceFlasher(1);
  car->SetMainStroboscope(1);
  car->SetRearStroboscope(5);
  EXPECT_NE(car->MountedPoliceFlasher(), nullptr);
  ASSERT_NE(car->MountedMainStroboscope(), nullptr);
  // The kit's light pair takes the option's offset, the twin mirrored across the car.
  engine::Transform& kit = car->MountedMainStroboscope()->transform();
  ASSERT_TRUE(kit.Find("Light") && kit.Find("LightMirrored"));
  // The option gives one offset. The twin light gets the same one with x negated, so 0.4 becomes
  // -0.4.
  EXPECT_EQ(kit.Find("Light")->LocalPosition(), engine::Vector3(0.4f, 0, 0));
  EXPECT_EQ(kit.Find("LightMirrored")->LocalPosition(), engine::Vector3(-0.4f, 0, 0));
  EXPECT_EQ(car->currentState.rearStroboscope, 1);

  car->SetSubwoofer(2);
  ASSERT_TRUE(car->HaveSubwoofer());
  EXPECT_FALSE(car->MountedSubwoofer()->ActiveSelf());  // trunk closed, not always shown
  car->SetSubwooferColor(engine::Color(1, 0, 1, 1));
  EXPECT_EQ(car->MountedSubwoofer()->GetComponent<engine::Renderer>()->material()->GetColor("_EmissionColor"),
            engine::Color(1, 0, 1, 1));
  EXPECT_EQ(car->MountedSubwoofer()->GetComponent<engine::Renderer>()->shadowCastingMode,
            engine::ShadowCastingMode::On);
}

TEST_F(TuningControllerTest, RearWheelsOfASpecialSizeAreLarger) {
  TuningController* car = Spawn("car_coupe");
  ASSERT_NE(car, nullptr);
  float front = Find(*car, "Models/FL").GetChild(0)->LocalScale().x;
  float rear = Find(*car, "Models/RR").GetChild(0)->LocalScale().x;
  // Both wheels come from the same option, so the ratio of their scales isolates the 1.1 factor of
  // this car's rear axle.
  EXPECT_FLOAT_EQ(rear, front * 1.1f);
}

TEST_F(TuningControllerTest, RimSizeScalesTheRimVerticesOnly) {
  TuningController* car = Spawn("car_priora");
  ASSERT_NE(car, nullptr);
  ASSERT_FALSE(car->WheelScales().empty());
  WheelScale* scaler = car->WheelScales()[0];
  ASSERT_EQ(scaler->RimVertices().size(), 8u);  // the rim ring, not the tyre
  // The fraction 1.4 is clamped to 1, which is the top of the 0.8..1.2 size range, hence the scale
  // of 1.2.
  car->SetWheelDiscSize(0, 1.4f);
  EXPECT_EQ(car->currentState.wheelDiscSizes[0], 1.0f);
  EXPECT_FLOAT_EQ(scaler->scaleForce, 1.2f);
  const auto& v = scaler->wheel->mesh()->Vertices();
  // The wheel turns about x, so a vertex's radius is the length of its y and z. Rim vertex 0 goes
  // from 0.2 to 0.2 * 1.2 = 0.24, while vertex 8, outside the rim ring, stays at 0.33.
  EXPECT_NEAR(std::hypot(v[0].y, v[0].z), 0.24f, 1e-5f);
  EXPECT_NEAR(std::hypot(v[8].y, v[8].z), 0.33f, 1e-5f);
  scaler->Init(0.1f, 5);  // only the first call counts
  EXPECT_FLOAT_EQ(scaler->maxForce, 1.2f);
  // Numbers that are not finite count as the configuration's defaults.
  car->SetWheelDiscSize(0, std::nanf(""));
  EXPECT_FLOAT_EQ(car->currentState.wheelDiscSizes[0], 0.5f);  // size 1 in 0.8..1.2
  car->SetFrontCamber(std::nanf(""));
  EXPECT_FLOAT_EQ(car->currentState.frontCamber, 5.0f / 7.0f);
  // One channel that is not a number makes the whole colour fall back to the default, rather than
  // that channel alone.
  car->SetChasisColor(engine::Color(std::nanf(""), 0, 0, 1));
  EXPECT_EQ(car->currentState.chasisColor, car->config->defaultChasisColor);
}

TEST_F(TuningControllerTest, UnreadableStoredTuningShowsTheDefaultAndKeepsTheText) {
  const std::string key = StringExtensions::GetStableHashString("car_sport");
  GameData::SetString(key, "{broken");
  // The capture starts before the car is spawned, because the parse error is logged during Load.
  engine::LogCapture log;
  TuningController* car = Spawn("car_sport");
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Cannot parse tuning config {broken"), 1);
  EXPECT_EQ(car->currentState.Serialize(), car->config->DefaultState().Serialize());
  // Unlike a missing record, a broken one is not overwritten with the default by loading. The text
  // is replaced only when the car is saved, which the next steps do.
  EXPECT_EQ(GameData::GetString(key), "{broken");
  car->SetSpoiler(1);
  car->Save();
  EXPECT_EQ(TuningController::GetTuningState("car_sport")->spoiler, 1);
  TuningController::ClearTuningState("car_sport");
  EXPECT_FALSE(GameData::HasKey(key));
  EXPECT_TRUE(GameData::HasKey(car->PartsPrefsTag()));
  // The cast names the overload taking a catalogue entry. No entry yields an empty record, whereas
  // an id with nothing stored yields none.
  EXPECT_EQ(TuningController::GetTuningState(static_cast<const CarState*>(nullptr))->Serialize(),
            TuningState().Serialize());
}

// Bad indexes and missing options must leave a usable car: the index falls back into range and a
// message is logged.
TEST_F(TuningControllerTest, BadConfigurationsLogAndFallBack) {
  TuningController* car = Spawn("car_priora");
  ASSERT_NE(car, nullptr);
  car->config->spoilerConfigs.clear();  // an enabled feature without options
  engine::LogCapture log;
  car->SetSpoiler(2);
  // With no options there is no last index to clamp to, so the record gets 0, nothing is mounted
  // and an error is logged. An index past a filled list gives just a warning, as the door step
  // shows.
  EXPECT_EQ(car->currentState.spoiler, 0);
  EXPECT_EQ(car->MountedSpoiler(), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error, "no spoiler options"), 1);
  car->SetDoors(5);
  EXPECT_EQ(car->currentState.door, 2);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "door option 5"), 1);
  // A whole record is checked like a single setter: -4 rises to 0 and 1000 drops to the last
  // subwoofer option, 2. A record saved under a different config therefore cannot index outside
  // the lists.
  TuningState foreign = car->currentState;
  foreign.chasisMaterial = -4;
  foreign.subwoofer = 1000;
  car->ApplyState(foreign);
  EXPECT_EQ(car->currentState.chasisMaterial, 0);
  EXPECT_EQ(car->currentState.subwoofer, 2);

  // A component without a config has to get through initialising, loading and a random record,
  // reporting the missing config in the log.
  engine::GameObject* bare = engine::GameObject::Create("bare car");
  auto& tuning = bare->AddComponent<TuningController>();
  tuning.carId = "bare";
  tuning.Initialize();
  tuning.Load();
  tuning.ApplyRandomState(3, true, true);
  EXPECT_TRUE(log.Contains("has no tuning config"));
}

TEST_F(TuningControllerTest, RandomTuningStaysWithinEachOptionList) {
  for (const char* id : {"car_priora", "car_patrol", "car_sport"}) {
    auto* config = engine::Resources::Load<TuningConfig>(std::string("Tuning/") + id);
    ASSERT_NE(config, nullptr);
    // The lower bound is tested as well, and the size is cast to int so that a negative index is
    // not turned into a huge unsigned number.
    const auto within = [](int index, std::size_t count) { return index >= 0 && index < static_cast<int>(count); };
    for (int seed = 0; seed < 40; ++seed) {
      engine::Random::InitState(seed);
      // The tear argument runs from -1 to 7, past both ends of the option lists, while the two
      // flags change with different periods so that they occur in all four combinations. Fixing
      // the seed makes a failing case repeatable.
      TuningState s = config->GenerateRandomState(seed % 9 - 1, seed % 2 == 0, seed % 3 == 0);
      SCOPED_TRACE(std::string(id) + " seed " + std::to_string(seed));
      EXPECT_TRUE(within(s.chasisMaterial, config->chasisMaterialConfigs.size()));
      EXPECT_TRUE(within(s.wheel, config->wheelConfigs().size()));
      EXPECT_TRUE(within(s.spoiler, config->spoilerConfigs.size()));
      EXPECT_TRUE(within(s.policeFlasher, config->policeFlasherConfigs.size()));
      EXPECT_TRUE(within(s.rearStroboscope, config->rearStroboscopeConfigs.size()));
      EXPECT_TRUE(within(s.pistonsTear, config->pistonConfigs.size()));
      EXPECT_TRUE(within(s.weightReduction, config->weightReductionConfigs.size()));
      for (float f : {s.frontClirrens, s.rearClirrens, s.frontCamber, s.rearCamber, s.glassColor.a, s.chasisColor.r})
        EXPECT_TRUE(f >= 0 && f <= 1) << f;
      // Front and rear height have to be equal, so the random car never stands tilted.
      EXPECT_EQ(s.frontClirrens, s.rearClirrens);
      EXPECT_EQ(s.wheelDiscSizes.size(), config->wheelConfigs().size());
      EXPECT_EQ(s.subwoofer, config->defaultSubwoofer);
      EXPECT_EQ(s.chasisColor.a, 1);
    }
    EXPECT_EQ(config->GenerateRandomState(7).gearBoxTear, static_cast<int>(config->gearBoxConfigs.size()) - 1);
    EXPECT_EQ(config->GenerateRandomState(-1).gearBoxTear, 0);
  }
}

TEST_F(TuningControllerTest, DefaultStateAndRating) {
  auto* config = engine::Resources::Load<TuningConfig>("Tuning/car_priora");
  ASSERT_NE(config, nullptr);
  config->defaultSpoiler = 2;
  TuningState s = config->DefaultState();
  EXPECT_EQ(s.spoiler, 2);
  // Defaults are kept in physical units and turned into fractions of their range: a height of 0.2
  // in 0.05..0.5 gives 0.15 / 0.45, one third.
  EXPECT_FLOAT_EQ(s.frontClirrens, (0.2f - 0.05f) / 0.45f);
  EXPECT_FLOAT_EQ(s.frontCamber, 5.0f / 7.0f);
  EXPECT_EQ(s.textDecals.maxAmount, 5);
  EXPECT_EQ(s.imageDecals.maxAmount, 25);
  EXPECT_EQ(config->pistonConfigs[0].configName(), "STOCK");
  EXPECT_EQ(config->pistonConfigs[2].configName(), "TIER 2");
  EXPECT_TRUE(config->chasisMaterialConfigs[0].LockedAlways());
  EXPECT_EQ(config->chasisMaterialConfigs[1].Price(), 2500);  // from its settings asset
  // A kit option with no settings behind it has nowhere to keep a price, so setting 99 has no
  // effect and it still reads 0.
  BodyKitConfig empty;
  empty.SetPrice(99);
  EXPECT_EQ(empty.Price(), 0);
  EXPECT_EQ(empty.model(), nullptr);
  EXPECT_EQ(TuningConfig::CalculateRating(2000, 2000, 200, 0.25f, 1000), 430);
  EXPECT_EQ(TuningConfig().wheelConfigs().size(), 0u);
  EXPECT_TRUE(TuningConfig().CreateDiscSizes().empty());

  TuningController* car = Spawn("car_priora");
  ASSERT_NE(car, nullptr);
  // The controller overload must read torque, brakes and top speed from the car itself. The car is
  // at tier 0, so these equal priora's stock figures, 1600, 1800 and 170.
  EXPECT_EQ(TuningConfig::CalculateRating(*car->Controller(), 1100),
            TuningConfig::CalculateRating(1600, 1800, 170, car->Controller()->gearShiftingDelay, 1100));
}

// Builds a car from three bare doors, so that the pose arithmetic can be checked against known
// closed positions.
TEST_F(TuningControllerTest, DoorOptionsGiveTheFrontDoorsTheirOpenedPoseMirroredOnTheRight) {
  auto* config = engine::Resources::Load<TuningConfig>("Tuning/car_priora");
  ASSERT_NE(config, nullptr);
  ASSERT_EQ(config->doorConfigs.size(), 3u);
  engine::GameObject* car = engine::GameObject::Create("door car");
  struct Door {
    const char* name;
    CarPartType type;
    engine::Vector3 closed;
  };
  const Door doors[] = {{"DoorFL", CarPartType::DOOR_FL, {-0.8f, 0.5f, 0.6f}},
                        {"DoorFR", CarPartType::DOOR_FR, {0.8f, 0.5f, 0.6f}},
                        {"DoorRL", CarPartType::DOOR_RL, {-0.8f, 0.5f, -0.4f}}};
  std::vector<InteractiveCarPart*> parts;
  for (const Door& d : doors) {
    engine::GameObject* go = engine::GameObject::Create(d.name);
    go->transform().SetParent(&car->transform(), false);
    go->transform().SetLocalPosition(d.closed);
    parts.push_back(&go->AddComponent<InteractiveCarPart>());
    go->AddComponent<CarPart>().type = d.type;
  }
  InteractiveCarPart& fl = *parts[0];
  InteractiveCarPart& fr = *parts[1];
  InteractiveCarPart& rl = *parts[2];
  rl.moveOnInteract = true;  // the rear door slides back by itself
  rl.targetLocalPosition = {-0.8f, 0.5f, -1.2f};
  auto& tuning = car->AddComponent<TuningController>();
  tuning.carId = "door car";
  tuning.config = config;
  // The doors are already children with their closed poses set, because Initialize is what
  // collects the car's parts.
  tuning.Initialize();
  const auto near = [](const engine::Vector3& a, const engine::Vector3& b) { return engine::Vector3::Distance(a, b) < 1e-4f; };

  // Option 1: lift by (0.1, 0.2, 0) and turn by (0, 0, -70) on the left.
  tuning.SetDoors(1);
  EXPECT_TRUE(fl.moveOnInteract && fl.rotateOnInteract && fr.moveOnInteract && fr.rotateOnInteract);
  // The opened pose is the closed one plus the option's offset: -0.8 + 0.1 = -0.7 and 0.5 + 0.2 =
  // 0.7. On the right the x offset and the z turn change sign, giving 0.8 - 0.1 = 0.7 and +70.
  EXPECT_TRUE(near(fl.targetLocalPosition, {-0.7f, 0.7f, 0.6f}));
  EXPECT_TRUE(near(fr.targetLocalPosition, {0.7f, 0.7f, 0.6f}));
  EXPECT_TRUE(near(fl.targetLocalRotation, {0, 0, -70}));
  EXPECT_TRUE(near(fr.targetLocalRotation, {0, 0, 70}));

  // An open door is closed before its new opened pose is measured.
  fl.StartInteraction();
  fl.FinishInteraction();
  ASSERT_TRUE(fl.IsOpened());
  ASSERT_TRUE(near(fl.transform().LocalPosition(), {-0.7f, 0.7f, 0.6f}));
  engine::LogCapture log;
  tuning.SetDoors(5);
  EXPECT_EQ(tuning.currentState.door, 2);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "door option 5"), 1);
  EXPECT_FALSE(fl.IsOpened());
  EXPECT_TRUE(near(fl.transform().LocalPosition(), doors[0].closed));
  // Option 2 slides by (0, 0, -0.8) without turning.
  EXPECT_TRUE(fl.moveOnInteract && !fl.rotateOnInteract);
  // Measured from the closed pose, z is 0.6 - 0.8 = -0.2 with x and y unchanged. Measuring from
  // the open door would have carried the old lift along and given (-0.7, 0.7, -0.2).
  EXPECT_TRUE(near(fl.targetLocalPosition, {-0.8f, 0.5f, -0.2f}));
  EXPECT_TRUE(near(fr.targetLocalPosition, {0.8f, 0.5f, -0.2f}));

  // Door options apply to the front doors, so the rear door keeps the slide it was given before
  // Initialize.
  EXPECT_TRUE(rl.moveOnInteract);
  EXPECT_FALSE(rl.rotateOnInteract);
  EXPECT_TRUE(near(rl.targetLocalPosition, {-0.8f, 0.5f, -1.2f}));
  EXPECT_TRUE(near(rl.targetLocalRotation, engine::Vector3::zero));
}

TEST_F(TuningControllerTest, ShippedCarsCarryTheirDoorsAndTrunk) {
  struct Case {
    const char* id;
    std::vector<CarPartType> parts;
  };
  // The chassis is a part of its own, added by the car's body; the fuel flap comes last.
  const std::vector<CarPartType> four = {CarPartType::CHASIS,  CarPartType::DOOR_FL, CarPartType::DOOR_FR,
                                         CarPartType::DOOR_RL, CarPartType::DOOR_RR, CarPartType::TRUNK, CarPartType::GAS_TANK};
  const Case cases[] = {
      {"car_sedan", four},
      {"car_priora", four},
      {"car_sport", {CarPartType::CHASIS, CarPartType::DOOR_FL, CarPartType::DOOR_FR, CarPartType::TRUNK, CarPartType::GAS_TANK}}};
  for (const Case& c : cases) {
    TuningController* car = Spawn(c.id);
    ASSERT_NE(car, nullptr);
    std::vector<CarPartType> found;
    for (const auto& part : car->CarParts()) {
      found.push_back(part->type);
      EXPECT_EQ(part->Interactive() != nullptr, part->type != CarPartType::CHASIS) << c.id;
      auto* holder = part->GetComponent<CarDoorHolder>();
      // The comparison treats part types up to DOOR_RR as doors, so it depends on the order of the
      // enumerators. Reordering them changes which parts are expected to have a holder.
      EXPECT_EQ(holder != nullptr, part->type <= CarPartType::DOOR_RR) << c.id;
      if (holder) {
        EXPECT_EQ(holder->type(), part->type);
        EXPECT_EQ(holder->door(), part->Interactive());
      }
    }
    // Comparing whole vectors checks the order of the parts as well as which ones are present.
    EXPECT_EQ(found, c.parts) << c.id;
  }

  // Door option 1 of the shipped car lifts the front doors, mirrored on the right.
  TuningController* car = Spawn("car_priora");
  ASSERT_NE(car, nullptr);
  car->SetDoors(1);
  auto* fl = Find(*car, "Chassis/Separated/DoorFL").gameObject().GetComponent<InteractiveCarPart>();
  auto* fr = Find(*car, "Chassis/Separated/DoorFR").gameObject().GetComponent<InteractiveCarPart>();
  auto* rl = Find(*car, "Chassis/Separated/DoorRL").gameObject().GetComponent<InteractiveCarPart>();
  const auto near = [](const engine::Vector3& a, const engine::Vector3& b) { return engine::Vector3::Distance(a, b) < 1e-4f; };
  EXPECT_TRUE(fl->moveOnInteract && fr->moveOnInteract);
  EXPECT_TRUE(near(fl->targetLocalPosition, {-0.7f, 0.7f, 0.6f}));
  EXPECT_TRUE(near(fr->targetLocalPosition, {0.7f, 0.7f, 0.6f}));
  EXPECT_TRUE(near(fr->targetLocalRotation, {0, 0, 70}));
  EXPECT_FALSE(rl->moveOnInteract);  // the rear doors keep their own swing
  EXPECT_TRUE(near(rl->targetLocalRotation, {0, -70, 0}));
  fl->StartInteraction();
  fl->FinishInteraction();
  EXPECT_TRUE(near(fl->transform().LocalPosition(), {-0.7f, 0.7f, 0.6f}));
}

TEST_F(TuningControllerTest, TheSubwooferShowsWhileTheTrunkIsOpen) {
  TuningController* car = Spawn("car_patrol");
  ASSERT_NE(car, nullptr);
  CarPart* trunk = Find(*car, "Chassis/Separated/Trunk").gameObject().GetComponent<CarPart>();
  ASSERT_NE(trunk, nullptr);
  InteractiveCarPart& lid = *trunk->Interactive();
  std::vector<std::pair<char, bool>> events;
  trunk->onBeginOpenStateChange.Subscribe([&](CarPart*, bool b) { events.push_back({'b', b}); });
  trunk->onOpenStateChanged.Subscribe([&](CarPart*, bool o) { events.push_back({'s', o}); });
  int trunkEvents = 0;
  // Adding the comparison counts an event only when it names this trunk. The token is kept because
  // this event is global and the handler refers to locals of this test, so it has to be
  // unsubscribed before they go.
  const int token = GlobalEvents::onCarTrunk.Subscribe([&](CarPart* p, Vexa_EnterExitCar*) { trunkEvents += p == trunk; });

  car->SetSubwoofer(2);
  engine::GameObject* sub = car->MountedSubwoofer();
  ASSERT_NE(sub, nullptr);
  EXPECT_FALSE(sub->ActiveSelf());
  // Each step: start or finish of the lid's interaction, then whether the subwoofer shows.
  const struct {
    bool start;
    bool shown;
  } steps[] = {{true, true}, {false, true}, {true, true}, {false, false}};
  for (const auto& step : steps) {
    if (step.start) lid.StartInteraction(); else lid.FinishInteraction();
    EXPECT_EQ(sub->ActiveSelf(), step.shown);
  }
  // The begin event carries the state being moved to and the settled event the state reached, so
  // one opening and closing gives this exact sequence. The subwoofer appears on begin-open but
  // disappears only once the lid has settled shut.
  const std::vector<std::pair<char, bool>> expected = {{'b', true}, {'s', true}, {'b', false}, {'s', false}};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(trunkEvents, 2);
  EXPECT_FALSE(trunk->IsOpened());

  // A subwoofer mounted while the trunk stands open shows at once.
  lid.StartInteraction();
  lid.FinishInteraction();
  // The replacement must take its visibility from the trunk's present state, since no further
  // trunk event comes to show it.
  car->SetSubwoofer(1);
  ASSERT_TRUE(car->HaveSubwoofer());
  EXPECT_TRUE(car->MountedSubwoofer()->ActiveSelf());
  // A door is no trunk: its events leave the subwoofer alone.
  InteractiveCarPart* door = Find(*car, "Chassis/Separated/DoorRL").gameObject().GetComponent<InteractiveCarPart>();
  door->StartInteraction();
  door->FinishInteraction();
  door->StartInteraction();
  door->FinishInteraction();
  EXPECT_TRUE(car->MountedSubwoofer()->ActiveSelf());
  // Two settled states came from the steps above and the third from opening the lid again. The
  // door's two do not count.
  EXPECT_EQ(trunkEvents, 3);  // only the trunk's settled states
  GlobalEvents::onCarTrunk.Unsubscribe(token);

  // Shown always: the trunk is not followed.
  lid.Reset();
  EXPECT_FALSE(car->MountedSubwoofer()->ActiveSelf());
  struct AlwaysShown {  // on the loaded config, put back for the other tests
    TuningConfig& config;
    // Restoring the flag in a destructor means it is put back however the test body is left,
    // including by a failed ASSERT.
    ~AlwaysShown() { config.showSubwooferAlways = false; }
  } always{*car->config};
  always.config.showSubwooferAlways = true;
  // The flag is set before Initialize and SetSubwoofer run again, so both work with the new value.
  // The full lid cycle below would otherwise end with the subwoofer hidden.
  car->Initialize();
  car->SetSubwoofer(2);
  EXPECT_TRUE(car->MountedSubwoofer()->ActiveSelf());
  lid.StartInteraction();
  lid.FinishInteraction();
  lid.StartInteraction();
  lid.FinishInteraction();
  EXPECT_TRUE(car->MountedSubwoofer()->ActiveSelf());
}

TEST_F(TuningControllerTest, KitsHangOnTheirPartWhileThePartsMoveSeparately) {
  TuningController* car = Spawn("car_patrol");
  ASSERT_NE(car, nullptr);
  auto* shipped = car->gameObject().GetComponent<CarBehaviour>();
  ASSERT_NE(shipped, nullptr);
  CarBehaviour& body = *shipped;
  engine::Transform& chassis = Find(*car, "Chassis");
  engine::Transform& trunk = Find(*car, "Chassis/Separated/Trunk");
  ASSERT_NE(body.Get(CarPartType::CHASIS), nullptr);  // the chassis became a part of its own
  const auto near = [](const engine::Vector3& a, const engine::Vector3& b) { return engine::Vector3::Distance(a, b) < 1e-4f; };

  car->SetSpoiler(2);  // a trunk kit
  ASSERT_NE(car->MountedSpoiler(), nullptr);
  engine::Transform& closedSpoiler = car->MountedSpoiler()->transform();
  EXPECT_EQ(closedSpoiler.Parent(), &trunk);
  // The position is copied by value, because the spoiler it came from is removed before the
  // comparison is made.
  const engine::Vector3 onClosedTrunk = closedSpoiler.Position();
  EXPECT_TRUE(near(onClosedTrunk, chassis.TransformPoint({0, 0.6f, -2})));

  // Mounted on the open trunk, the kit sits where it would on the closed one once the trunk closes.
  car->SetSpoiler(0);
  InteractiveCarPart& lid = *trunk.gameObject().GetComponent<InteractiveCarPart>();
  lid.StartInteraction();
  lid.FinishInteraction();
  car->SetSpoiler(2);
  engine::Transform& spoiler = car->MountedSpoiler()->transform();
  EXPECT_EQ(spoiler.Parent(), &trunk);
  // The kit is placed relative to the trunk's closed pose, so on the open lid it sits elsewhere
  // and reaches the closed position once the lid shuts.
  EXPECT_FALSE(near(spoiler.Position(), onClosedTrunk));
  lid.StartInteraction();
  lid.FinishInteraction();
  EXPECT_TRUE(near(spoiler.Position(), onClosedTrunk));

  // The combined body has no trunk to open: the kits go back to the chassis, and return after.
  car->SetRearStroboscope(1);
  ASSERT_NE(car->MountedRearStroboscope(), nullptr);
  engine::Transform& strobe = car->MountedRearStroboscope()->transform();
  EXPECT_EQ(strobe.Parent(), &trunk);
  body.SetChasis(CarBehaviour::ChasisType::COMBINED);
  EXPECT_EQ(spoiler.Parent(), &chassis);
  EXPECT_EQ(strobe.Parent(), &chassis);
  // Moving a kit between trunk and chassis changes its parent and keeps its place in the world.
  EXPECT_TRUE(near(spoiler.Position(), onClosedTrunk));
  car->SetSpoiler(3);
  EXPECT_EQ(car->MountedSpoiler()->transform().Parent(), &chassis);
  body.SetChasis(CarBehaviour::ChasisType::SEPARATED);
  // The spoiler is read again because SetSpoiler(3) replaced the earlier instance while the
  // combined body was shown. The strobe was not changed, so its reference still serves.
  EXPECT_EQ(car->MountedSpoiler()->transform().Parent(), &trunk);
  EXPECT_EQ(strobe.Parent(), &trunk);
}

}  // namespace
