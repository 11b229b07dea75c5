// The car seller of the demo city: the player drives a bought car into it, sells it from the
// panel by its button, and drives on in the car standing beside it in the garage.
#include <gtest/gtest.h>

#include "car_model/car_settings.h"
#include "car_model/car_state_holder.h"
#include "core/game_data.h"
#include "core/game_state.h"
#include "core/gui_group.h"
#include "core/player_coins.h"
#include "core/scenes/game_controller.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widgets.h"
#include "ownership/car_seller.h"
#include "ownership/car_seller_ui.h"
#include "tests/play/city_test_support.h"

namespace {

using city_test::CityTest;
using engine::GameObject;
using engine::Vector3;

// Follows one sale from the saved garage to the replacement car in a single test. The save is
// written first and the city loaded from it, then the car is set into the seller's zone and the
// panel's button clicked. The checks after the sale cover the coins, the saved garage and the
// driver's current car, which must all agree on the change.
class CarSellerSaleTest : public CityTest {};

TEST_F(CarSellerSaleTest, ABoughtCarSellsForItsShareAndThePlayerDrivesOnInTheFreeCar) {
  FirstStart("car_sedan");
  CarSettings::FindCarById("car_sedan")->SetAvailable(true);
  GameData::SetString("garage_free_1", "car_sedan");
  // All of the save is written before LoadCity, so that the scene starts with the player already
  // sitting in the sedan.
  GameController::SetPlayerInCarSaved(true);
  LoadCity();
  GameController* driver = GameController::Instance();
  ASSERT_TRUE(driver && driver->CurrentCar && driver->IsPlayerInCar());
  // A Ref turns false once its object is destroyed, which is how the test later sees that the sold
  // car is gone.
  engine::Ref<GameObject> sedan(driver->CurrentCar.gameObject.Get());
  ASSERT_EQ(sedan->GetComponent<CarStateHolder>()->state.id, "car_sedan");
  GameObject* zone = GameObject::Find("CarSeller");
  ASSERT_NE(zone, nullptr);
  auto* seller = zone->GetComponent<CarSeller>();
  ASSERT_TRUE(seller && seller->ui && seller->spawnPoint);

  // Into the bay from the south, at rest.
  sedan->transform().SetPositionAndRotation(zone->transform().Position() + Vector3(0, 0.3f, 0),
                                            engine::Quaternion::identity);
  // Any speed left from before the move could carry the car out of the zone during the half second
  // that follows.
  sedan->GetComponent<engine::Rigidbody>()->SetVelocity(Vector3::zero);
  world_.StepSeconds(0.5f);
  ASSERT_TRUE(seller->isCarIn);
  ASSERT_TRUE(seller->ui->ui->IsShown());
  // The dot groups thousands: the text stands for the 4500 coins added by the sale.
  EXPECT_EQ(seller->ui->carPriceCoinsText->text, "4.500");
  EXPECT_FALSE(seller->ui->carPriceBlueprints->ActiveSelf());

  const int coins = PlayerCoins::Coins();
  ASSERT_TRUE(engine::Widgets::Click("SellerCanvas/Panel/Sell"));
  world_.StepSeconds(2);
  EXPECT_EQ(PlayerCoins::Coins(), coins + 4500);
  EXPECT_FALSE(sedan);
  EXPECT_FALSE(CarSettings::FindCarById("car_sedan")->Available());
  // A sold car's slot holds this dash text, not an empty string.
  EXPECT_EQ(GameData::GetString("garage_free_1", ""), " - ");
  EXPECT_EQ(GameState::CurrentCar(), "car_priora");
  EXPECT_EQ(GameData::GetString("player_car", ""), "car_priora");
  ASSERT_TRUE(driver->CurrentCar);
  EXPECT_EQ(driver->CurrentCar.gameObject->GetComponent<CarStateHolder>()->state.id, "car_priora");
  EXPECT_TRUE(driver->IsPlayerInCar());
  const Vector3 at = driver->CurrentCar.transform->Position();
  // Height is set to 0 on both sides, so only the distance on the ground counts.
  EXPECT_LT(Vector3::Distance({at.x, 0, at.z}, {seller->spawnPoint->Position().x, 0, seller->spawnPoint->Position().z}),
            1.0f);
  EXPECT_FALSE(seller->ui->ui->IsShown());
  EXPECT_FALSE(seller->isCarIn) << "the exit point lies outside the seller";

  // The player drives on: the free car answers its controls.
  EXPECT_TRUE(driver->CurrentCar.controller->canControl);
}

}  // namespace
