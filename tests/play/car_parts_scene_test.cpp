// The car-parts test scene on the shipped prefabs: a car with its parts, seats, tank and trunk,
// the camera rig, the thumb canvas and controller, a breakable window and an automatic gate.
#include <gtest/gtest.h>

#include "apps/drivo/game_registration.h"
#include "core/game_data.h"
#include "core/global_events.h"
#include "core/hittable.h"
#include "driving/brokable.h"
#include "driving/car_part_thumb.h"
#include "driving/car_behaviour.h"
#include "driving/car_part.h"
#include "driving/horn_thumb.h"
#include "driving/interactive_canvas.h"
#include "driving/interactive_thumb.h"
#include "driving/interactive_transform.h"
#include "driving/internal_thumbs_manager.h"
#include "driving/play_scene_services.h"
#include "driving/sit_place.h"
#include "driving/speed_interaction_car_part.h"
#include "driving/tank.h"
#include "driving/trunk_controller.h"
#include "driving/vexa_camera.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/engine.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/widgets.h"

namespace {

// Loads one scene for every test through Load, then moves the world on in counted frames or
// seconds and checks what the car's parts do. Input is given either by writing controller fields
// before a step, or by calling the part, button or window directly. The cached pointers are the
// way into the car; the gate and the shop window are found by name. State that settles over time
// is checked after stepping, while state that must change within a call is checked with no step
// between.
class CarPartsSceneTest : public engine::testing::ResetFixture {
 protected:
  // Installing empty hooks also drops the player hook that one test sets, whose lambda refers to
  // an object created by that test.
  void ResetGame() override {
    GameData::Unload();
    PlaySceneServices::Install({});
  }

  // Must come first in a test, because the cached pointers are null until it has run. It returns
  // void since the ASSERT macros need that. The types and the game data are set up before the
  // scene file that relies on them.
  void Load() {
    drivo::RegisterGameTypes();
    GameData::Load();
    ASSERT_NE(engine::SceneManager::LoadSceneFile(engine::testing::DataPath() / "scenes" / "car_parts_test.json"),
              nullptr);
    car_ = engine::GameObject::Find("Car");
    ASSERT_NE(car_, nullptr);
    behaviour_ = car_->GetComponent<CarBehaviour>();
    controller_ = car_->GetComponent<Vexa_CarControllerV3>();
    camera_ = world_.FindObjectOfType<Vexa_Camera>();
    ASSERT_NE(behaviour_, nullptr);
    ASSERT_NE(controller_, nullptr);
    ASSERT_NE(camera_, nullptr);
  }

  // The car drives itself straight on, as a player holding the gas would.
  void Drive(float gas, float seconds) {
    // The car obeys its inputs here only after it is given control and a running engine, so both
    // are set before the first step.
    controller_->canControl = true;
    Vexa_CarControllerV3::SetEngineRunning(*controller_, true);
    // The inputs are written again before each 0.1 s step. A gas of 0 means full brake, so
    // Drive(0, 6) brakes for about 60 steps.
    for (float t = 0; t < seconds; t += 0.1f) {
      controller_->gasInput = gas;
      controller_->brakeInput = gas > 0 ? 0.0f : 1.0f;
      world_.StepSeconds(0.1f);
    }
  }

  engine::World world_;
  // These pointers do not own what they point to; the scene's objects belong to the world.
  engine::GameObject* car_ = nullptr;
  CarBehaviour* behaviour_ = nullptr;
  Vexa_CarControllerV3* controller_ = nullptr;
  Vexa_Camera* camera_ = nullptr;
};

TEST_F(CarPartsSceneTest, TheShippedCarCarriesItsPartsSeatsTankAndTrunk) {
  // The capture starts before Load, so errors logged while the scene loads count as well as those
  // of the first five frames.
  engine::LogCapture log;
  Load();
  world_.StepFrames(5);
  for (const auto& e : log.Entries()) EXPECT_NE(e.type, engine::LogType::Error) << e.message;

  // Comparing whole vectors fixes the order and the number of the parts too, so a part added to
  // the prefab or moved in its list fails here.
  std::vector<CarPartType> types;
  for (const auto& part : behaviour_->parts) types.push_back(part->type);
  EXPECT_EQ(types, (std::vector<CarPartType>{CarPartType::CHASIS, CarPartType::DOOR_FL, CarPartType::DOOR_FR,
                                             CarPartType::DOOR_RL, CarPartType::DOOR_RR, CarPartType::TRUNK,
                                             CarPartType::GAS_TANK}));
  EXPECT_EQ(behaviour_->FreeSitPlaces(), 2);
  EXPECT_NE(car_->GetComponent<Vexa_EnterExitCar>(), nullptr);

  // The fuel flap is the tank: closed until it is opened, its button hidden once a pistol sits in it.
  Tank* tank = car_->GetComponentInChildren<Tank>(true);
  ASSERT_NE(tank, nullptr);
  EXPECT_FALSE(tank->IsOpened());
  ASSERT_NE(tank->Thumb(), nullptr);
  // No frame is stepped before the next check: the tank has to report the flap's new state at
  // once.
  behaviour_->Get(CarPartType::GAS_TANK)->Interactive()->SetOpened(true, false);
  EXPECT_TRUE(tank->IsOpened());

  // Trunk slots take cargo by kind and give it back.
  auto* trunk = car_->GetComponent<TrunkController>();
  ASSERT_NE(trunk, nullptr);
  EXPECT_TRUE(trunk->HaveTypeContainer(TrunkItem::Type::Wheel));
  auto& wheel = *engine::GameObject::Create("Stolen wheel");
  // PutNext returns the slot it chose, and the wheel must then hang under that very slot, so cargo
  // moves with the car.
  TrunkItem* slot = trunk->PutNext(wheel, TrunkItem::Type::Wheel);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(wheel.transform().Parent(), &slot->transform());
}

TEST_F(CarPartsSceneTest, TheCameraFollowsTheCarAndAFarCameraGivesTheCombinedBody) {
  Load();
  world_.StepFrames(3);
  EXPECT_EQ(camera_->cameraMode, CameraMode::TPS);
  EXPECT_EQ(behaviour_->Chasis(), CarBehaviour::ChasisType::SEPARATED);

  camera_->ChangeCameraMode(CameraMode::TOP);  // 100 m above the car
  // The body is not expected to change on the frame of the mode switch; 41 frames are the time
  // allowed for it, here and on the way back.
  world_.StepFrames(41);
  EXPECT_EQ(behaviour_->Chasis(), CarBehaviour::ChasisType::COMBINED);
  // The thumbs manager goes off together with the combined body and must come back with the
  // separated one.
  EXPECT_FALSE(car_->GetComponent<InternalThumbsManager>()->Enabled());

  camera_->ChangeCameraMode(CameraMode::TPS);
  world_.StepFrames(41);
  EXPECT_EQ(behaviour_->Chasis(), CarBehaviour::ChasisType::SEPARATED);
  EXPECT_TRUE(car_->GetComponent<InternalThumbsManager>()->Enabled());
}

TEST_F(CarPartsSceneTest, AWalkingPlayerBesideTheDoorSeesItsButtonAndOpensTheDoor) {
  Load();
  auto& player = *engine::GameObject::Create("Player");
  player.transform().SetPosition({-1.5f, 1.0f, 0.6f});  // beside the driver's door
  PlaySceneServices::Hooks hooks;
  // The lambda keeps a reference to the player object, not a position, so moving the player later
  // in the test is seen without installing the hook again.
  hooks.player = [&player] { return &player.transform(); };
  PlaySceneServices::Install(std::move(hooks));
  world_.StepFrames(3);

  CarPart* door = behaviour_->Get(CarPartType::DOOR_FL);
  ASSERT_NE(door, nullptr);
  InteractiveThumb* thumb = door->carPartThumb.Get();
  ASSERT_NE(thumb, nullptr);
  ASSERT_TRUE(InteractiveCanvas::Instance()->IsThumbShown(thumb));
  EXPECT_FALSE(door->IsOpened());

  // Interacting only starts the opening; the door is asked for its state after 1.5 s of steps.
  thumb->OnInteract();
  world_.StepSeconds(1.5f);
  EXPECT_TRUE(door->IsOpened());
  EXPECT_TRUE(behaviour_->AnyCarPartOpened());

  // A step back, behind the wall, the buttons go though they are still in reach.
  player.transform().SetPosition({-2.6f, 1.0f, 0.6f});
  world_.StepFrames(3);
  EXPECT_FALSE(InteractiveCanvas::Instance()->IsThumbShown(thumb));
}

TEST_F(CarPartsSceneTest, InTheCabinTheHornButtonHonks) {
  Load();
  auto* enterExit = car_->GetComponent<Vexa_EnterExitCar>();
  // The flag is set directly, with no entering sequence, and before the switch to the cabin view.
  // The ASSERT on the mode stops the test early if the camera did not take that view.
  enterExit->isPlayerIn = true;
  world_.StepFrames(2);
  camera_->ChangeCameraMode(CameraMode::FPS);
  ASSERT_EQ(camera_->cameraMode, CameraMode::FPS);
  world_.StepFrames(41);

  auto* horn = car_->GetComponentInChildren<HornThumb>(true);
  ASSERT_NE(horn, nullptr);
  ASSERT_TRUE(InteractiveCanvas::Instance()->IsThumbShown(horn));
  int honks = 0;
  // The comparison adds 1 for this car's controller and 0 for another, so the count of 1 proves
  // both that the horn sounded once and whose it was.
  GlobalEvents::onCarHorn.Subscribe([&](Vexa_CarControllerV3* car) { honks += car == controller_; });
  horn->OnInteract();
  EXPECT_EQ(honks, 1);
}

TEST_F(CarPartsSceneTest, DrivingFastRaisesTheFlapAndTheGateOpensForTheCar) {
  Load();
  auto* flap = car_->transform().Find("SpeedFlap")->gameObject().GetComponent<SpeedInteractionCarPart>();
  auto* gate = engine::GameObject::Find("Gate")->GetComponent<InteractiveTransform>();
  ASSERT_NE(flap, nullptr);
  ASSERT_NE(gate, nullptr);

  // Remembers whether the flap was up after any step, since its state at the end of the run alone
  // would not tell. This is why the loop is written out here instead of calling Drive.
  bool flapRose = false;
  controller_->canControl = true;
  Vexa_CarControllerV3::SetEngineRunning(*controller_, true);
  // The run ends at z 195 or after 200 steps of 0.1 s, that is 20 s, whichever comes first, so a
  // car that never gets there cannot hang the test.
  for (int i = 0; i < 200 && car_->transform().Position().z < 195; ++i) {
    controller_->gasInput = 1;
    world_.StepSeconds(0.1f);
    flapRose |= flap->IsOpened();
  }
  EXPECT_TRUE(flapRose) << "top speed " << controller_->speed;
  world_.StepSeconds(0.3f);
  EXPECT_TRUE(gate->IsOpened());

  // Drive turns zero gas into full brake, and the flap must have come down again by the end of it.
  Drive(0, 6);  // brake to a stop
  EXPECT_FALSE(flap->IsOpened());
}

TEST_F(CarPartsSceneTest, AHitBreaksTheWindowAndAResetMakesItWhole) {
  Load();
  auto* window = engine::GameObject::Find("Shop Window");
  auto* fragments = engine::GameObject::Find("Shop Window Fragments");
  ASSERT_NE(window, nullptr);
  world_.StepFrames(2);
  auto* brokable = window->GetComponent<Brokable>();
  Hittable* hittable = window->GetComponentInParent<Hittable>();
  ASSERT_NE(hittable, nullptr);
  // The pieces must be hidden beforehand, or finding them active after the hit would prove
  // nothing.
  ASSERT_FALSE(fragments->transform().GetChild(0)->gameObject().ActiveSelf());

  // The world is not stepped after the hit, so hiding the window and showing its pieces must both
  // happen inside the call. No hitter is needed: both arguments are null.
  hittable->Hit(nullptr, nullptr);
  EXPECT_TRUE(brokable->IsBroken());
  EXPECT_FALSE(window->ActiveSelf());
  EXPECT_TRUE(fragments->transform().GetChild(0)->gameObject().ActiveSelf());
  EXPECT_TRUE(fragments->transform().GetChild(1)->gameObject().ActiveSelf());

  // Reset must undo the break within the call as well, again without a step.
  brokable->Reset();
  EXPECT_TRUE(window->ActiveSelf());
  EXPECT_FALSE(fragments->transform().GetChild(0)->gameObject().ActiveSelf());
}

}  // namespace
