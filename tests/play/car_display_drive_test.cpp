// The driving path of the car-parts scene: the in-car display drives the car on its touch
// pedals, a camera glide puts the player out, the player walks up the ramp, and the car's fuel
// and distance stay in the saved record once the scene goes.
#include <gtest/gtest.h>

#include <algorithm>

#include "apps/drivo/game_registration.h"
#include "core/game_data.h"
#include "core/string_extensions.h"
#include "driving/camera_transaction.h"
#include "driving/car_canvas.h"
#include "driving/car_record.h"
#include "driving/fps_input_controller.h"
#include "driving/gasoline.h"
#include "driving/odometer.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/character/character_controller.h"
#include "engine/render/camera.h"
#include "engine/engine.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widgets.h"

namespace {

// Unloads the game data on reset, so fuel and distance saved by one test do not reach another.
class CarDisplayDriveTest : public engine::testing::ResetFixture {
 protected:
  void ResetGame() override { GameData::Unload(); }
};

// One continuous story in a single world: each phase starts from where the last one left the car
// and player, so the order of the blocks matters.
TEST_F(CarDisplayDriveTest, TheDisplayDrivesTheCarAndTheGlidePutsThePlayerOutOntoTheRamp) {
  drivo::RegisterGameTypes();
  engine::World world;
  GameData::Load();
  ASSERT_NE(engine::SceneManager::LoadSceneFile(engine::testing::DataPath() / "scenes" / "car_parts_test.json"),
            nullptr);
  engine::GameObject* car = engine::GameObject::Find("Car");
  engine::GameObject* player = nullptr;
  // The player and the canvas are picked from the scene's roots by name and switched on further
  // down, so finding them does not rely on their being active.
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().roots)
    if (root->Name() == "Player") player = root;
  engine::GameObject* canvasObject = nullptr;
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().roots)
    if (root->Name() == "CarCanvas") canvasObject = root;
  ASSERT_NE(car, nullptr);
  ASSERT_NE(player, nullptr);
  ASSERT_NE(canvasObject, nullptr);
  auto* enterExit = car->GetComponent<Vexa_EnterExitCar>();
  auto* controller = car->GetComponent<Vexa_CarControllerV3>();
  auto* gasoline = car->GetComponent<Gasoline>();
  auto* odometer = car->GetComponent<Odometer>();
  auto* body = player->GetComponent<engine::CharacterController>();
  ASSERT_NE(gasoline, nullptr);
  ASSERT_NE(odometer, nullptr);
  ASSERT_NE(body, nullptr);
  world.StepFrames(2);
  // Read after two frames, so that the later comparison measures driving and not setup.
  const float fuelAtStart = gasoline->gasoline;

  // In the car, with the display given the car.
  player->SetActive(true);
  enterExit->Enter(body);
  EXPECT_FALSE(player->ActiveSelf());
  canvasObject->SetActive(true);
  auto* canvas = canvasObject->GetComponent<CarCanvas>();
  // The canvas receives the record's address, so the record is a local that lives as long as the
  // test uses the display.
  const CarRecord record(*car);
  canvas->SetCurrentCar(&record);

  ASSERT_TRUE(engine::Widgets::Press("CarCanvas/MobileControls/Gas"));
  const float startZ = car->transform().Position().z;
  // Ends at 200 m, or after 600 steps of 0.1 s, a simulated minute, so a car that does not move
  // fails the check below instead of hanging the test.
  for (int i = 0; i < 600 && car->transform().Position().z - startZ < 200; ++i) world.StepSeconds(0.1f);
  EXPECT_GE(car->transform().Position().z - startZ, 200.0f);
  EXPECT_NE(canvas->speedText->text, "000");
  // The speed is cut to a whole number and padded to three digits: 47.8 shows as 047.
  EXPECT_EQ(canvas->speedText->text, engine::Format("{0:000}", static_cast<int>(controller->speed)));
  EXPECT_EQ(canvas->odometerText->text, "000000000");  // 0.2 km so far
  EXPECT_NE(canvas->gearboxText->text, "N");
  // Slightly under the 0.2 km driven, which leaves room for the odometer to measure a little less
  // than the straight distance.
  EXPECT_GT(odometer->mDistancePassed, 0.19f);
  EXPECT_LT(gasoline->gasoline, fuelAtStart);

  ASSERT_TRUE(engine::Widgets::Release("CarCanvas/MobileControls/Gas"));
  ASSERT_TRUE(engine::Widgets::Press("CarCanvas/MobileControls/Brake"));
  // Brakes until nearly still, for 20 simulated seconds at most.
  for (int i = 0; i < 200 && controller->speed > 0.5f; ++i) world.StepSeconds(0.1f);
  ASSERT_TRUE(engine::Widgets::Release("CarCanvas/MobileControls/Brake"));
  world.StepSeconds(1);

  // The glide from the car camera to the player's eyes ends with the player out.
  engine::Camera* carCamera = engine::GameObject::Find("CameraRig")->GetComponentInChildren<engine::Camera>();
  // The player is inactive while in the car, so the search has to include inactive objects.
  engine::Camera* eyes = player->GetComponentInChildren<engine::Camera>(true);
  ASSERT_NE(carCamera, nullptr);
  ASSERT_NE(eyes, nullptr);
  bool out = false;
  // The callback captures locals by reference; the loop below keeps stepping within this scope
  // until it has run or 300 frames have passed.
  CameraTransaction::StartTransaction(carCamera, eyes, [&] {
    // Exit comes first and the move to the exit position second, both before the flag that ends
    // the wait.
    enterExit->Exit();
    enterExit->MovePlayerToExitPosition();
    out = true;
  });
  for (int i = 0; i < 300 && !out; ++i) world.Step();
  ASSERT_TRUE(out);
  EXPECT_TRUE(player->ActiveSelf());
  // Once the player is out, the car must no longer take driving input.
  EXPECT_FALSE(controller->canControl);
  canvasObject->SetActive(false);

  // Left, up the ramp beside the road.
  const float feet = player->transform().Position().y;
  auto* walk = player->GetComponent<FPSInputController>();
  // Keeps the peak height, because the player may already be lower again when the walk ends.
  float highest = feet;
  for (int i = 0; i < 240 && player->transform().Position().x > -11; ++i) {
    // The move is given again before every step, toward negative x, where the ramp lies.
    walk->OnMove({-1, 0, 0});
    world.Step();
    highest = std::max(highest, player->transform().Position().y);
  }
  EXPECT_LE(player->transform().Position().x, -11.0f);
  EXPECT_GT(highest, feet + 0.7f) << "up the ramp, about 0.9 m high there";

  // The scene goes: the car's fuel and distance stay in the record.
  const float fuelLeft = gasoline->gasoline;
  // Loading an empty scene removes the car, and its gasoline pointer must not be used after that;
  // the fuel level was copied beforehand for this reason.
  engine::testing::TempDir empty;
  ASSERT_NE(engine::SceneManager::LoadSceneFile(empty.Write("empty.json", R"({"objects": []})")), nullptr);
  world.Step();
  // The fallback of -1 makes a record that was not written fail the comparison.
  EXPECT_FLOAT_EQ(GameData::GetFloat(Gasoline::GasolineKey("car_sedan"), -1), fuelLeft);
  // Here a missing entry reads as 0 and fails the 0.19 km bound.
  EXPECT_GT(GameData::GetFloat(StringExtensions::GetStableHashString("car_sedan_passed_distance"), 0), 0.19f);
}

}  // namespace
