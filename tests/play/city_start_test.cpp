// Starting the demo city: the first start puts the chosen car in the free garage and the player
// beside it, a start after a drive puts the player back in the car, and the wall beside the
// drive-out keeps a player in the car.
#include <gtest/gtest.h>

#include "car_model/car_damage_popup.h"
#include "car_model/tuning_controller.h"
#include "core/gui_group.h"
#include "core/scenes/game_controller.h"
#include "core/timed_popup.h"
#include "driving/car_canvas.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/physics/rigidbody.h"
#include "ownership/car_manager_v2.h"
#include "ownership/garage.h"
#include "ownership/garage_place.h"
#include "tests/play/city_test_support.h"

namespace {

using city_test::CityTest;

// The cars a player can get into (the city also parks a plain kit car beside its trailer).
std::vector<Vexa_CarControllerV3*> Cars() {
  std::vector<Vexa_CarControllerV3*> out;
  for (Vexa_CarControllerV3* car : engine::FindObjectsOfType<Vexa_CarControllerV3>(true))
    if (car->GetComponent<Vexa_EnterExitCar>()) out.push_back(car);
  return out;
}

float Flat(const engine::Vector3& a, const engine::Vector3& b) { return engine::Vector2(a.x - b.x, a.z - b.z).magnitude(); }

TEST_F(CityTest, AFirstStartPlacesTheCarOpensItsGarageAndLeavesThePlayerBesideIt) {
  FirstStart();
  engine::LogCapture log;
  LoadCity();
  EXPECT_EQ(log.Count("PLACE car car_priora to garage place garage_free_0"), 1);
  // The only error of a first start: the car had no place yet.
  for (const auto& e : log.Entries()) {
    if (e.type == engine::LogType::Error) {
      EXPECT_EQ(e.message, "Cannot find place of the car: car_priora");
    }
  }

  auto* manager = world_.FindObjectOfType<CarManagerV2>();
  ASSERT_NE(manager, nullptr);
  GaragePlace* place = manager->FindPlaceOf("car_priora");
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->ID(), "garage_free_0");
  EXPECT_TRUE(place->Garage()->IsOpened());
  auto* shop = engine::GameObject::Find("GarageShop")->GetComponent<Garage>();
  EXPECT_FALSE(shop->Unlocked()) << "20000 coins, not bought";

  // One car, the place's, with its catalogue tuning.
  world_.StepSeconds(0.5f);
  ASSERT_EQ(Cars().size(), 1u);
  engine::GameObject& car = Cars()[0]->gameObject();
  EXPECT_EQ(place->CarInPlace(), &car);
  auto* tuning = car.GetComponent<TuningController>();
  ASSERT_NE(tuning, nullptr);
  EXPECT_EQ(tuning->carId, "car_priora");
  EXPECT_NE(tuning->config, nullptr);
  EXPECT_LT(Flat(car.transform().Position(), place->transform().Position()), 0.1f);

  // The player on foot at the garage's spawn place, the car camera and in-car display hidden.
  GameController* driver = GameController::Instance();
  ASSERT_NE(driver, nullptr);
  EXPECT_FALSE(driver->IsPlayerInCar());
  EXPECT_EQ(driver->CurrentCar.gameObject.Get(), &car);
  engine::GameObject* player = engine::GameObject::Find("Player");
  ASSERT_NE(player, nullptr);
  EXPECT_LT(Flat(player->transform().Position(), engine::GameObject::Find("GarageFree/PlayerSpawn")->transform().Position()),
            0.05f);
  EXPECT_FALSE(engine::GameObject::Find("CarCanvas"));

  // The damage notice a second after the start, not before.
  auto* notice = world_.FindObjectOfType<CarDamagePopup>(true);
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(notice->group->IsShown());
  world_.StepSeconds(0.6f);
  EXPECT_TRUE(notice->group->IsShown());
}

TEST_F(CityTest, AStartInTheCarKeepsThePreviousCarTheSameAcrossAReload) {
  FirstStart();
  GameController::SetPlayerInCarSaved(true);
  LoadCity();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    GameController* driver = GameController::Instance();
    ASSERT_NE(driver, nullptr);
    EXPECT_TRUE(driver->IsPlayerInCar());
    ASSERT_TRUE(driver->CurrentCar);
    ASSERT_EQ(Cars().size(), 1u);
    EXPECT_EQ(driver->CurrentCar.gameObject.Get(), &Cars()[0]->gameObject());
    EXPECT_EQ(driver->PreviousCar.gameObject.Get(), driver->CurrentCar.gameObject.Get());
    EXPECT_TRUE(driver->CurrentCar.enterExit->isPlayerIn);
    ASSERT_NE(engine::GameObject::Find("CarCanvas"), nullptr);
    EXPECT_TRUE(GameController::PlayerInCarSaved());
    ReloadCity();
  }
}

TEST_F(CityTest, GettingOutBesideTheWallShowsTheWallPanelAndKeepsThePlayerIn) {
  FirstStart();
  GameController::SetPlayerInCarSaved(true);
  LoadCity();
  GameController* driver = GameController::Instance();
  ASSERT_TRUE(driver && driver->CurrentCar);
  // Parked along the wall, the driver's side (the car's left) against it.
  engine::Transform& car = *driver->CurrentCar.transform;
  car.SetPositionAndRotation({9.8f, 0.2f, -63}, engine::Quaternion::identity);
  driver->CurrentCar.rigidbody->SetVelocity(engine::Vector3::zero);
  world_.StepSeconds(1);
  auto* canvas = world_.FindObjectOfType<CarCanvas>(true);
  ASSERT_TRUE(canvas && canvas->clipWallPopup);
  EXPECT_FALSE(canvas->clipWallPopup->IsShown());
  driver->ChangePlayerInCarState(false, driver->CurrentCar.enterExit.Get(), false);
  world_.StepSeconds(1);
  EXPECT_TRUE(canvas->clipWallPopup->IsShown());
  EXPECT_TRUE(driver->IsPlayerInCar());
  EXPECT_TRUE(driver->CurrentCar.enterExit->isPlayerIn);

  // Away from the wall the same button lets the player out.
  car.SetPositionAndRotation({0, 0.2f, -30}, engine::Quaternion::identity);
  world_.StepSeconds(1);
  driver->ChangePlayerInCarState(false, driver->CurrentCar.enterExit.Get(), false);
  world_.StepSeconds(2);
  EXPECT_FALSE(driver->IsPlayerInCar());
}

}  // namespace
