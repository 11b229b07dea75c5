/*
 * Exercises garages together with their places, the car manager, the map toggle and the garage
 * panel in a stepped world. The tests set up saved data first, then build the objects, and drive
 * them by direct calls or by moving a player through the triggers. Results are read from the
 * objects, the class-wide events and the saved values. Door movement takes simulated time, so
 * checks made before and after LetDoorMove see different states.
 */
#include "ownership/garage.h"

#include <gtest/gtest.h>

#include "car_model/tuning_controller.h"
#include "core/gui_group.h"
#include "core/player_coins.h"
#include "core/shop_behaviour.h"
#include "engine/net/loopback_room.h"
#include "engine/net/network.h"
#include "engine/store/key_value_store.h"
#include "engine/widgets/image.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "ownership/garage_map_toggle.h"
#include "ownership/garage_ui.h"
#include "ownership/ownership_test_support.h"

namespace {

using engine::GameObject;

class GarageTest : public OwnershipTest {
 protected:
  // Steps until the door's movement has ended.
  void LetDoorMove() { world.StepSeconds(1); }
};

// A price of zero or less needs no stored value, while a paid garage accepts exactly 1: both 0 and
// 2 leave it locked.
TEST_F(GarageTest, APaidGarageIsUnlockedOnlyByItsStoredOne) {
  struct Case {
    int price;
    int stored;  // -1: nothing stored
    bool unlocked;
  };
  for (const Case& c : {Case{0, -1, true}, Case{-5, -1, true}, Case{20000, -1, false}, Case{20000, 1, true},
                        Case{20000, 0, false}, Case{20000, 2, false}}) {
    // The cases with nothing stored depend on this wipe, which lets the cases stand in any order.
    GameData::DeleteAll();
    // Stored before the garage is made, so the value is there whenever the garage first reads it.
    if (c.stored >= 0) GameData::SetInt("garage_x_unlocked", c.stored);
    engine::World caseWorld;
    Garage& garage = MakeGarage("garage_x", c.price, 1);
    EXPECT_EQ(garage.Unlocked(), c.unlocked) << c.price << " stored " << c.stored;
  }
}

// The cases put the player on both sides of the opening distance, which lies between 60 and 80 m,
// and once provide no player point at all. Unlocking, saving and the event must happen in each
// case; only the door depends on distance.
TEST_F(GarageTest, UnlockingAGarageThatShowsItsCarsOpensItOnlyNearThePlayer) {
  struct Case {
    const char* name;
    bool driver;
    float distance;
    bool opens;
  };
  for (const Case& c : {Case{"player 80 m away", true, 80, false}, Case{"player 60 m away", true, 60, true},
                        Case{"no driver counts as near", false, 0, true}}) {
    SCOPED_TRACE(c.name);
    GameData::DeleteAll();
    // Removes the saved file too, so that finding one later proves that Unlock wrote it.
    engine::KeyValueStore::Instance().DeleteKey(GameData::FILE_NAME);
    engine::World caseWorld;
    Garage& garage = MakeGarage("garage_b", 20000, 1, {0, 0, 0}, true);
    GameObject* player = GameObject::Create("Player");
    player->transform().SetPosition({c.distance, 0, 0});
    engine::Ref<engine::Transform> point(&player->transform());
    if (c.driver) PlaySceneServices::Install({.playerPoint = [point] { return point.Get(); }});
    int unlockedEvents = 0;
    Garage::onGarageUnlocked.Subscribe([&](Garage*) { ++unlockedEvents; });
    garage.Unlock();
    EXPECT_EQ(GameData::GetInt("garage_b_unlocked"), 1);
    EXPECT_TRUE(GameData::HasLocalSave());  // saved at once
    EXPECT_EQ(unlockedEvents, 1);
    EXPECT_EQ(garage.IsOpened(), c.opens);
    // Without this the case that has no driver would still get the previous case's player point.
    PlaySceneServices::Uninstall();
  }
}

// Follows two stored cars through opening, closing and reopening. Object pointers and the creation
// count together show that the second opening reuses the cars and does not spawn equal ones.
TEST_F(GarageTest, OpeningSpawnsEachStoredCarOnceTunedAndReopeningShowsTheSameCars) {
  // The priora's saved tuning: a red body.
  const engine::Color red{1, 0, 0, 1};
  {
    GameObject* car = CarSettings::FindCarById("car_priora")->InstantiateGameModel({0, 0, 60}, {}, nullptr);
    auto* tuning = car->GetComponent<TuningController>();
    tuning->carId = "car_priora";
    tuning->Initialize();
    tuning->Load();
    tuning->SetChasisColor(red);
    tuning->Save();
    // Only the saved tuning may carry the red on: with this car gone, the colour found later must
    // have been loaded by ShowCar.
    engine::DestroyImmediate(car);
  }
  Own("car_sedan");
  MakeSceneServices();
  Garage& garage = MakeGarage("garage_a", 0, 3);
  CarManagerV2& manager = MakeManager();
  int created = 0;
  GaragePlace::onCarCreated.Subscribe([&](const std::string&, GameObject*, GaragePlace*) { ++created; });
  int openEvents = 0, closeEvents = 0;
  Garage::onGarageOpenStateChanged.Subscribe([&](Garage*, bool opened) { ++(opened ? openEvents : closeEvents); });

  garage.Open();  // spawned inside the call
  // Three places but two cars: the free place creates nothing.
  ASSERT_EQ(created, 2);
  EXPECT_EQ(openEvents, 1);
  GameObject* priora = garage.Places[0]->CarInPlace();
  GameObject* sedan = garage.Places[1]->CarInPlace();
  ASSERT_TRUE(priora && sedan);
  EXPECT_EQ(priora->GetComponent<CarStateHolder>()->state.id, "car_priora");
  EXPECT_EQ(priora->GetComponent<TuningController>()->currentState.chasisColor, red);
  EXPECT_EQ(manager.createdPlayerCars.size(), 2u);
  // The free third place is marked while the door is open.
  EXPECT_NE(CameraTargetManager::FindTarget(garage.Places[2]->transform()), nullptr);
  LetDoorMove();

  // Gives the reopening something to correct; the last check expects the car back at its place's
  // position.
  priora->transform().SetPosition({5, 0, 30});  // pushed away meanwhile
  garage.Close();
  // 0.2 s is short of the door's movement, so the cars must still be visible and no close event
  // raised. The further second completes it.
  world.StepSeconds(0.2f);
  EXPECT_TRUE(priora->ActiveSelf());  // until the door has closed
  EXPECT_EQ(closeEvents, 0);
  LetDoorMove();
  EXPECT_EQ(closeEvents, 1);
  EXPECT_FALSE(priora->ActiveSelf());
  EXPECT_FALSE(sedan->ActiveSelf());
  EXPECT_TRUE(garage.targets.empty());
  EXPECT_EQ(CameraTargetManager::FindTarget(garage.Places[2]->transform()), nullptr);

  garage.Open();
  // Spawned is still set on both places, so the count stays at 2.
  EXPECT_EQ(created, 2);
  EXPECT_EQ(garage.Places[0]->CarInPlace(), priora);
  EXPECT_EQ(garage.Places[1]->CarInPlace(), sedan);
  EXPECT_TRUE(priora->ActiveSelf());
  EXPECT_EQ(priora->transform().Position(), garage.Places[0]->transform().Position());
}

// The same garage is tried connected and then disconnected, so the second opening shows that only
// the connection held it shut.
TEST_F(GarageTest, AGarageNeverOpensWhileThePlayerIsOnline) {
  Garage& garage = MakeGarage("garage_a", 0, 1);
  MakeManager();
  engine::net::LoopbackRoom room;
  engine::net::Network::ConnectLoopback(room);
  ASSERT_TRUE(engine::net::Network::IsConnected());
  garage.Open();
  // Waiting here would reveal a door that opened late, not just one that failed to open inside the
  // call.
  LetDoorMove();
  EXPECT_FALSE(garage.IsOpened());
  EXPECT_EQ(garage.Places[0]->CarInPlace(), nullptr);
  engine::net::Network::Disconnect();
  garage.Open();
  EXPECT_TRUE(garage.IsOpened());
  EXPECT_NE(garage.Places[0]->CarInPlace(), nullptr);
}

// The player sits in a car parked in the garage while the door closes. When the closing ends the
// door must open again and the car must not be hidden, unlike parked cars nobody sits in.
TEST_F(GarageTest, ADoorThatFinishesClosingOnThePlayersCarOpensAgain) {
  MakeSceneServices();
  Garage& garage = MakeGarage("garage_a", 0, 2);
  MakeManager();
  garage.Open();
  LetDoorMove();
  GameObject* priora = garage.Places[0]->CarInPlace();
  ASSERT_NE(priora, nullptr);
  GetIn(*priora);
  garage.Close();
  LetDoorMove();
  EXPECT_TRUE(garage.IsOpened());
  EXPECT_TRUE(priora->ActiveSelf());
}

// Compares a garage that shows its cars with a plain one 40 m away. The first opens by itself and
// reports only the leaving; the second stays shut and reports both arrival and leaving.
TEST_F(GarageTest, AGarageShowingItsCarsOpensForThePlayerAndRaisesOnlyTheLeaving) {
  // The player is one body of two colliders: it arrives and leaves once.
  Garage& garage = MakeGarage("garage_a", 0, 2, {}, true);
  Garage& plain = MakeGarage("garage_c", 0, 1, {40, 0, 0});
  std::vector<std::pair<std::string, bool>> raised;
  Garage::onPlayerInGarageStateChanged.Subscribe([&](Garage* g, bool in) { raised.emplace_back(g->id, in); });
  GameObject& player = MakePlayer({0, 1, 30});
  // Lets the player settle outside at z 30, so that the following move is a real entry into the
  // trigger.
  world.StepFrames(2);
  MoveTo(player, 0, -2);
  EXPECT_TRUE(garage.IsOpened());
  EXPECT_TRUE(raised.empty());
  LetDoorMove();
  MoveTo(player, 0, 30);
  EXPECT_FALSE(garage.IsOpened());
  EXPECT_EQ(raised, (std::vector<std::pair<std::string, bool>>{{"garage_a", false}}));

  // Drops the first garage's event, so the exact comparison below covers the plain garage alone.
  raised.clear();
  MoveTo(player, 40, 0);
  MoveTo(player, 40, 30);
  EXPECT_FALSE(plain.IsOpened());
  EXPECT_EQ(raised, (std::vector<std::pair<std::string, bool>>{{"garage_c", true}, {"garage_c", false}}));
}

TEST_F(GarageTest, TheMapToggleShowsTakenPlacesAndRefusesAFullGarage) {
  struct Case {
    int taken;
    const char* text;
    bool interactable;
  };
  for (const Case& c : {Case{3, "3 / 3", false}, Case{2, "2 / 3", true}, Case{0, "0 / 3", true}}) {
    GameData::DeleteAll();
    engine::World caseWorld;
    const char* cars[] = {"car_priora", "car_sedan", "car_hatch"};
    // Places are numbered from 1, so i = 0 writes garage_m_1, the key that the first place's ID
    // returns.
    for (int i = 0; i < c.taken; ++i) GameData::SetString("garage_m_" + std::to_string(i + 1), cars[i]);
    Garage& garage = MakeGarage("garage_m", 0, 3);
    GameObject* marker = GameObject::Create("Map toggle");
    // Placed on the same object as the GarageMapToggle, because Refresh looks for the toggle
    // there.
    auto& toggle = marker->AddComponent<engine::Toggle>();
    auto& label = Child(*marker, "Label", {})->AddComponent<engine::Text>();
    auto& mapToggle = marker->AddComponent<GarageMapToggle>();
    mapToggle.text = &label;
    // The label has to be assigned by now, since this call already refreshes it.
    mapToggle.SetGarage(&garage);
    EXPECT_EQ(mapToggle.Garage(), &garage);
    EXPECT_EQ(label.text, c.text);
    EXPECT_EQ(toggle.Interactable(), c.interactable) << c.text;
  }
}

// Walks through one purchase: arriving at a locked garage, a refused buy, a successful one and
// opening the door. Each stage checks both the panels and the stored state.
TEST_F(GarageTest, BuyingAGarageSpendsItsPriceOrOpensTheShop) {
  auto panel = [](const char* name) {
    GameObject* go = GameObject::Create(name);
    auto& group = go->AddComponent<GUIGroup>();
    // Switched off so that the checks on shown panels need not wait out a fade.
    group.fade = false;
    return &group;
  };
  GameObject* shopObject = GameObject::Create("Shop");
  auto& shop = shopObject->AddComponent<ShopBehaviour>();
  shop.gui = panel("Shop panel");
  shop.coinsTabToggle = &GameObject::Create("Coins tab")->AddComponent<engine::Toggle>();
  shop.gui->gameObject().SetActive(false);

  GameObject* ui = GameObject::Create("Garage UI");
  auto& garageUI = ui->AddComponent<GarageUI>();
  // The panels are assigned while the object is inactive; activating it then runs OnEnable with
  // them in place, which hides them.
  ui->SetActive(false);
  garageUI.locked = panel("Locked");
  garageUI.openGarageUI = panel("Open");
  garageUI.garageUnlocked = panel("Unlocked");
  garageUI.priceText = &GameObject::Create("Price")->AddComponent<engine::Text>();
  garageUI.placeCountText = &GameObject::Create("Places")->AddComponent<engine::Text>();
  garageUI.currencyImage = &GameObject::Create("Currency")->AddComponent<engine::Image>();
  engine::Sprite coins;
  garageUI.moneySprite = &coins;
  ui->SetActive(true);
  EXPECT_FALSE(garageUI.locked->IsShown());

  Garage& garage = MakeGarage("garage_b", 20000, 1, {0, 0, 0});
  GameObject& player = MakePlayer({0, 1, 30});
  world.StepFrames(2);
  MoveTo(player, 0, -2);
  ASSERT_EQ(garageUI.attachedGarage.Get(), &garage);
  EXPECT_TRUE(garageUI.locked->IsShown());
  EXPECT_EQ(garageUI.placeCountText->text, "x1");
  EXPECT_EQ(garageUI.priceText->text, "20.000");
  EXPECT_EQ(garageUI.currencyImage->sprite, &coins);

  // One coin short of the price of 20000: the shop opens on its coins tab, the balance stays whole
  // and nothing is stored for the garage.
  PlayerCoins::SetCoins(19999);
  garageUI.OnBuyButtonPressed();
  EXPECT_TRUE(shop.gui->IsShown());
  EXPECT_TRUE(shop.coinsTabToggle->IsOn());
  EXPECT_FALSE(garage.Unlocked());
  EXPECT_FALSE(GameData::HasKey("garage_b_unlocked"));
  EXPECT_EQ(PlayerCoins::Coins(), 19999);

  // Enough this time: 25000 less 20000 leaves 5000.
  PlayerCoins::SetCoins(25000);
  garageUI.OnBuyButtonPressed();
  world.StepFrames(2);
  EXPECT_TRUE(garage.Unlocked());
  EXPECT_EQ(PlayerCoins::Coins(), 5000);
  EXPECT_FALSE(garageUI.locked->IsShown());
  EXPECT_TRUE(garageUI.garageUnlocked->IsShown());
  EXPECT_TRUE(garageUI.openGarageUI->IsShown());  // the door is still closed

  garageUI.OnOpenGaragePressed();
  world.StepFrames(2);
  EXPECT_TRUE(garage.IsOpened());
  EXPECT_FALSE(garageUI.openGarageUI->IsShown());
}

}  // namespace
