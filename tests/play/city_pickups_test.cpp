// The demo city's pickups, coin route, weapon pickups and near-camera scenery as shipped: they
// stand where the scene puts them, pay, stay gone or come back across a reload, and the weapon
// menu of the on-foot screen puts a picked-up weapon in the hands until the player gets in a car.
#include <gtest/gtest.h>

#include "city/oil_canister_pickup.h"
#include "city/weapon.h"
#include "city/prefab_spawner.h"
#include "city/weapon_holder.h"
#include "city/weapon_manager.h"
#include "city/weapon_pickup.h"
#include "city/weapon_state.h"
#include "city/weapon_ui.h"
#include "city/world_pickup.h"
#include "city/world_pickup_item.h"
#include "city/world_pickup_item_counter.h"
#include "city/world_pickup_static.h"
#include "core/player_coins.h"
#include "core/scenes/game_controller.h"
#include "driving/fps_canvas.h"
#include "engine/character/character_controller.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widgets.h"
#include "missions/game_tutorial_mission.h"
#include "tests/play/city_test_support.h"
#include "ui/pause_ui.h"
#include "ui/simple_tutorial_ui.h"

namespace {

using city_test::CityTest;

template <class T>
T& Find(const char* path) {
  engine::GameObject* go = engine::GameObject::Find(path);
  EXPECT_NE(go, nullptr) << path;
  T* c = go ? go->GetComponent<T>() : nullptr;
  EXPECT_NE(c, nullptr) << path;
  return *c;
}

TEST_F(CityTest, TheCitysPickupsPayAndTheRouteCoinsStayGoneAcrossAReload) {
  FirstStart();
  LoadCity();
  auto& spawner = Find<WorldPickup>("Pickups/CoinSpawner");
  EXPECT_EQ(spawner.count, 2);
  std::vector<WorldPickupItem*> coins = spawner.GetComponentsInChildren<WorldPickupItem>();
  ASSERT_EQ(coins.size(), 2u);
  EXPECT_NE(coins[0]->transform().Position(), coins[1]->transform().Position());
  EXPECT_TRUE(Find<WorldPickupStatic>("Pickups/BonusCoin").Spawned());
  EXPECT_TRUE(engine::GameObject::Find("PickupsCanvas/BonusTimer/Available"));  // due: no time shown
  EXPECT_FALSE(engine::GameObject::Find("PickupsCanvas/BonusTimer/Remaining"));
  EXPECT_EQ(Find<OilCanisterPickup>("Pickups/Canister").engineType, EngineType::Petrol);

  // The walking player takes a spawner's coin; the first one waits for the hint to close.
  world_.StepSeconds(0.6f);
  engine::Transform& body = *PlaySceneServices::Player();
  int before = PlayerCoins::Coins();
  body.SetPosition(coins[0]->transform().Position());
  world_.StepFrames(3);
  EXPECT_EQ(spawner.ActiveItems(), 1);
  EXPECT_EQ(PlayerCoins::Coins(), before + 500);
  auto& hint = Find<SimpleTutorialUI>("PickupsCanvas/PickupTutorial");
  EXPECT_TRUE(hint.gameObject().ActiveSelf());
  EXPECT_FALSE(engine::GameObject::Find("PickupsCanvas/CoinPopup"));
  ASSERT_TRUE(engine::Widgets::Click("PickupsCanvas/PickupTutorial/Close"));
  EXPECT_TRUE(engine::GameObject::Find("PickupsCanvas/CoinPopup"));

  // Three of the route's ten coins, then a reload: those three are gone, the fourth shows 4 / 10.
  auto& route = Find<WorldPickupItemCounter>("Pickups/RouteCoins");
  for (const char* name : {"Pickups/RouteCoins/Coin01", "Pickups/RouteCoins/Coin05", "Pickups/RouteCoins/Coin08"})
    Find<WorldPickupItem>(name).Pickup();
  EXPECT_EQ(route.PickedUpItems(), 3);
  ReloadCity();
  WorldPickupStatic& bonus = Find<WorldPickupStatic>("Pickups/BonusCoin");
  for (int i = 1; i <= 10; ++i) {
    std::string name = "Pickups/RouteCoins/Coin" + std::string(i < 10 ? "0" : "") + std::to_string(i);
    EXPECT_EQ(engine::GameObject::Find(name) != nullptr, i != 1 && i != 5 && i != 8) << name;
  }
  before = PlayerCoins::Coins();
  std::vector<WorldPickupItem*> left = Find<WorldPickupItemCounter>("Pickups/RouteCoins").GetComponentsInChildren<WorldPickupItem>();
  ASSERT_EQ(left.size(), 7u);
  left[0]->Pickup();
  EXPECT_EQ(Find<engine::Text>("PickupsCanvas/RouteCounter/RouteCount/Count").text, "4 / 10");
  for (std::size_t i = 1; i < left.size(); ++i) left[i]->Pickup();
  EXPECT_EQ(Find<engine::Text>("PickupsCanvas/RouteCounter/RouteCount/Count").text, "10 / 10");
  EXPECT_EQ(PlayerCoins::Coins(), before + 7 * 500 + 5000);  // the tenth pays its reward once

  // The bonus coin's timer runs once it is taken.
  std::vector<WorldPickupItem*> bonusItems = bonus.GetComponentsInChildren<WorldPickupItem>();
  ASSERT_EQ(bonusItems.size(), 1u);
  bonusItems[0]->Pickup();
  world_.Step();
  EXPECT_FALSE(bonus.Spawned());
  EXPECT_FALSE(engine::GameObject::Find("PickupsCanvas/BonusTimer/Available"));
  EXPECT_EQ(Find<engine::Text>("PickupsCanvas/BonusTimer/Remaining/Time").text, "59:59");
}

TEST_F(CityTest, APickedUpWeaponIsChosenFromTheMenuAndPutAwayInTheCar) {
  FirstStart();
  LoadCity();
  auto& pistolPickup = Find<WeaponPickup>("Pickups/PistolPickup");
  ASSERT_NE(pistolPickup.weapon(), nullptr);
  EXPECT_FALSE(pistolPickup.weapon()->Available());
  pistolPickup.StartInteraction();
  EXPECT_TRUE(pistolPickup.weapon()->Available());
  EXPECT_FALSE(pistolPickup.gameObject().ActiveSelf());

  GameController& driver = *GameController::Instance();
  ASSERT_FALSE(driver.IsPlayerInCar());
  driver.fpsCanvas->ActivateWeapons(true);
  world_.Step();
  ASSERT_TRUE(engine::Widgets::Press("FPSCanvas/WeaponControls/Fire"));
  world_.StepSeconds(0.5f);
  ASSERT_TRUE(engine::Widgets::Enter("FPSCanvas/WeaponControls/Fire", "FPSCanvas/WeaponControls/Menu/Button1"));
  ASSERT_TRUE(engine::Widgets::Release("FPSCanvas/WeaponControls/Fire"));
  WeaponHolder& hands = Find<WeaponHolder>("Player/Hands");
  ASSERT_TRUE(hands.weapon);
  EXPECT_EQ(hands.weapon->id, "pistol");
  world_.Step();
  EXPECT_EQ(Find<engine::Text>("FPSCanvas/WeaponControls/Ammo").text, "12 / 12");

  // While a mission runs a weapon picked up is in the hands at once.
  BaseMission* running = &Find<GameTutorialMission>("Missions/GameTutorial");
  PauseUI::SetActiveMissionProvider([running] { return running; });
  Find<WeaponPickup>("Pickups/BatPickup").StartInteraction();
  drivo::RegisterGameTypes();  // the missions' own provider again
  ASSERT_TRUE(hands.weapon);
  EXPECT_EQ(hands.weapon->id, "bat");

  driver.ChangePlayerInCarState(true, driver.CurrentCar.enterExit.Get(), true);
  world_.Step();
  EXPECT_TRUE(driver.IsPlayerInCar());
  EXPECT_FALSE(hands.weapon);
}

TEST_F(CityTest, NearCameraSceneryExistsOnlyWithinItsDistance) {
  FirstStart();
  LoadCity();
  // The player starts at the free garage: the kiosk is 120 m away, the bench 160 m.
  EXPECT_TRUE(Find<PrefabSpawner>("Scenery/KioskSpawner").IsShown());
  EXPECT_FALSE(Find<PrefabSpawner>("Scenery/BenchSpawner").IsShown());
}

}  // namespace
