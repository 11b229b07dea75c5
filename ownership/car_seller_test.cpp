/*
 * Drives the seller through a simulated world with garages, a car manager, a panel and a trigger
 * zone. The fixture builds the scene and answers the questions about the player from two flags,
 * and the tests move cars in and out, press the panel's buttons and step time past the preloader.
 * Results are read from the coins, the stored keys, the manager's records and the list of sale
 * events. Tests that loop over cases wipe the stored data and open a new world for each, so that
 * one sale does not affect the next.
 */
#include "ownership/car_seller.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "car_model/performance_config.h"
#include "car_model/tuning_controller.h"
#include "core/game_state.h"
#include "core/gui_group.h"
#include "core/player_blueprints.h"
#include "core/player_coins.h"
#include "core/player_money.h"
#include "core/string_extensions.h"
#include "core/text_localization.h"
#include "driving/gasoline.h"
#include "driving/odometer.h"
#include "driving/vexa_camera.h"
#include "engine/log/debug.h"
#include "engine/log/format.h"
#include "engine/net/loopback_room.h"
#include "engine/net/network.h"
#include "engine/physics/wheel_collider.h"
#include "engine/store/key_value_store.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ownership/car_seller_ui.h"
#include "ownership/ownership_test_support.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Stores = std::vector<std::pair<std::string, std::string>>;
using Sale = std::pair<std::string, bool>;

// The fields inCar and gettingOut stand in for the driving code, while garage, manager, panel and
// layout point into the scene that MakeScene built last. They are stale once that scene's world is
// gone, so a looping test calls MakeScene again before using them.
class CarSellerTest : public OwnershipTest {
 protected:
  static constexpr float SELLER_Z = 40;

  void SetUp() override {
    OwnershipTest::SetUp();
    InstallDriver();
  }
  // The driver's answers about the player, as the test sets them.
  void InstallDriver() {
    // The hooks read the fields at the time of each call, so a test changes the player's state by
    // assigning a flag, without installing anything again.
    PlaySceneServices::Hooks hooks;
    hooks.isPlayerInCar = [this] { return inCar; };
    hooks.isPlayerGettingOut = [this] { return gettingOut; };
    PlaySceneServices::Install(std::move(hooks));
  }

  static engine::RectTransform& Element(GameObject& parent, const std::string& name, float height = 40) {
    auto& rect = Child(parent, name, {})->AddComponent<engine::RectTransform>();
    rect.sizeDelta = {300, height};
    return rect;
  }
  static engine::Text& Label(GameObject& parent, const std::string& name) {
    return Element(parent, name).gameObject().AddComponent<engine::Text>();
  }
  static GUIGroup& Panel(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    // Inactive from the start, as the seller's Awake has to find a hidden panel.
    go->SetActive(false);
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::CanvasGroup>();
    auto& group = go->AddComponent<GUIGroup>();
    group.fade = false;
    return group;
  }

  // The seller's panel as the scene has it: hidden, its rows stacked by a column.
  CarSellerUI& MakePanel() {
    GUIGroup& group = Panel("SellerPanel");
    GameObject& panel = group.gameObject();
    // Kept in the fixture because Shows() takes its rebuild count as the number of times the panel
    // was shown.
    layout = &panel.AddComponent<engine::LayoutGroup>();
    auto& ui = panel.AddComponent<CarSellerUI>();
    ui.ui = &group;
    ui.carNameText = &Label(panel, "Name");
    ui.carImage = &Element(panel, "Picture", 100).gameObject().AddComponent<engine::Image>();
    ui.carPriceCoins = &Element(panel, "Coins").gameObject();
    ui.carPriceCoinsText = &Label(*ui.carPriceCoins, "Amount");
    ui.carPriceBlueprints = &Element(panel, "Blueprints").gameObject();
    ui.carPriceBlueprintsText = &Label(*ui.carPriceBlueprints, "Amount");
    ui.availableUI = &Element(panel, "Sell").gameObject();
    ui.unavailableUI = &Element(panel, "CannotSell").gameObject();
    GUIGroup& preloader = Panel("Preloader");
    // SellRoutine waits this long whatever the fade flag says, which Panel has switched off. The
    // sale therefore takes place half a second after the yes.
    preloader.fadeDuration = 0.5f;
    ui.preloader = &preloader;
    return ui;
  }

  // The seller's zone north of the garages, its exit point well outside it.
  CarSeller& MakeSeller() {
    GameObject* go = GameObject::Create("Seller");
    // Stays inactive until the zone and the exit are set, so the component comes alive in a
    // finished object.
    go->SetActive(false);
    go->transform().SetPosition({0, 0, SELLER_Z});
    auto& zone = go->AddComponent<engine::BoxCollider>();
    // The zone reaches from -4 to 4 in x and from 35 to 45 in z. The exit at x 25 lies beyond it,
    // so a car put there does not arrive at the seller again.
    zone.size = {8, 4, 10};
    zone.center = {0, 2, 0};
    zone.isTrigger = true;
    auto& seller = go->AddComponent<CarSeller>();
    seller.spawnPoint = &Child(*go, "Exit", {25, 0.05f, 0})->transform();
    go->SetActive(true);
    return seller;
  }

  // Garages, manager, panel and seller; the garages open and their cars stand in their places.
  CarSeller& MakeScene(const Stores& stored, const std::vector<std::string>& owned, int places = 2,
                       bool secondGarage = false) {
    // Places and ownership are written before the garages are made, since those take their cars
    // from the stored data.
    for (const auto& [key, value] : stored) GameData::SetString(key, value);
    for (const auto& id : owned) Own(id);
    // A looping test builds several scenes in one fixture, and answers from the previous case
    // would spoil the comparisons.
    sales.clear();
    CarSeller::onCarSellFinished.Subscribe([this](const CarState* car, bool sold) {
      sales.emplace_back(car ? car->id : "", sold);
    });
    MakeSceneServices();
    garage = &MakeGarage("garage_a", 0, places);
    if (secondGarage) MakeGarage("garage_b", 0, 1, {40, 0, 0});
    manager = &MakeManager();
    // Made before the seller, which is given no panel and searches for one in its Awake.
    panel = &MakePanel();
    CarSeller& seller = MakeSeller();
    garage->Open();
    Now().StepSeconds(1);
    return seller;
  }

  // Null both for a car without a record and for one whose recorded object has been destroyed.
  GameObject* CarOf(const std::string& id) {
    const auto it = manager->createdPlayerCars.find(id);
    return it == manager->createdPlayerCars.end() ? nullptr : it->second.gameObject.Get();
  }
  // The world of the case at hand.
  static engine::World& Now() { return engine::World::Current(); }
  // Puts the object at x, z and lets physics report what it entered and left.
  static void Move(GameObject& object, float x, float z) {
    // A moved object does not report contacts by itself; the frames stepped afterwards let the
    // trigger callbacks run.
    object.transform().SetPositionAndRotation({x, 0.05f, z}, engine::Quaternion::identity);
    Now().StepFrames(3);
  }
  // The player drives the car into the seller.
  void DriveIn(GameObject& car) {
    // Both settings are needed: the seller's arrival check looks at the car's own isPlayerIn,
    // while OnSellResult asks the hook that reads inCar.
    GetIn(car);
    inCar = true;
    Move(car, 0, SELLER_Z);
  }
  bool Shown() const { return panel->ui->IsShown(); }
  // Each showing rebuilds the column once, so a count that stays at 1 proves that the panel was
  // not opened a second time.
  int Shows() const { return layout->ImmediateRebuildCount(); }

  // Builds the key under which the mileage is stored, so that a test can plant a value and later
  // look for its absence.
  static std::string OdometerKey(const std::string& id) {
    return StringExtensions::GetStableHashString(engine::Format(Odometer::PASSED_DISTANCE_FORMAT, id));
  }

  bool inCar = false;
  bool gettingOut = false;
  std::vector<Sale> sales;
  Garage* garage = nullptr;
  CarManagerV2* manager = nullptr;
  CarSellerUI* panel = nullptr;
  engine::LayoutGroup* layout = nullptr;
};

// Checks the rounding on bare totals first, then whole prices with one sedan object whose
// configuration and saved tiers are swapped for each case.
TEST_F(CarSellerTest, TheResalePriceIsAShareOfTheCarAndItsSavedTiersInSinglePrecision) {
  struct Rounding {
    int total, price;
  };
  // 25 × 0.3f lies just above 7.5 in single precision; 15 and 35 give exact halves, to even.
  for (const Rounding& r : {Rounding{15, 4}, Rounding{25, 8}, Rounding{35, 10}, Rounding{20000, 6000}, Rounding{0, 0}})
    EXPECT_EQ(CarSeller::ResalePrice(r.total), r.price) << r.total;

  GameObject* car = CarSettings::FindCarById("car_sedan")->InstantiateGameModel({0, 0.5f, 0}, {}, nullptr);
  auto& tuning = *car->GetComponent<TuningController>();
  TuningConfig* shipped = tuning.config;
  // A missing configuration would make the price skip the tiers, and the cases that expect nothing
  // for them would pass without testing anything.
  ASSERT_NE(shipped, nullptr);
  // Two bought tiers of 100 coins above a free stock tier.
  TuningConfig custom;
  // Saved tier 2 covers all three entries, 0 + 100 + 100 = 200 coins, which resell for 60. The
  // other lists stay empty and add nothing.
  for (int price : {0, 100, 100}) {
    PerformanceConfig tier;
    tier.SetPrice(price);
    tier.SetPrimaryLock(price ? LockType::MONEY : LockType::NONE);
    custom.pistonConfigs.push_back(tier);
  }
  struct Case {
    const char* name;
    TuningConfig* config;
    LockType lock;
    int cost;
    int savedPistons, previewedPistons;
    int savedBrakes;
    int money, blueprints;
  };
  // In the damaged save, piston tier 9 and brake tier 40 stop at the last entry of their lists.
  // The coins come to 39000 and return 11700, the blueprints to 16000 and return 4800.
  const Case cases[] = {
      {"a coin car with stock tiers", shipped, LockType::MONEY, 20000, 0, 0, 0, 6000, 0},
      {"a blueprint car with two bought tiers", &custom, LockType::BLUEPRINTS, 50, 2, 2, 0, 60, 15},
      {"a tier only previewed is not priced", shipped, LockType::MONEY, 20000, 0, 2, 0, 6000, 0},
      {"saved tiers past the lists (a damaged save) count up to the last", shipped, LockType::MONEY, 15000, 9, 9, 40,
       (15000 + 12000 + 12000) * 3 / 10, 16000 * 3 / 10},
      {"a negative saved tier pays nothing", shipped, LockType::MONEY, 1000, -4, -4, 0, 300, 0},
      {"a car got by video resells for its tiers only", shipped, LockType::AD, 0, 1, 1, 0, 600, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy takes the altered lock and cost, so the shared catalogue entry keeps its own.
    CarState entry = CarSettings::FindCarById("car_sedan")->Clone();
    entry.lockType = c.lock;
    entry.cost = c.cost;
    // The last case uses the shipped configuration again, so the controller is not left pointing
    // at the local one when the test ends.
    tuning.config = c.config;
    tuning.savedState.pistonsTear = c.savedPistons;
    tuning.savedState.brakesTear = c.savedBrakes;
    // The preview goes to currentState, which the price does not read; a saved tier 0 with a
    // previewed tier 2 still gives 6000.
    tuning.currentState.pistonsTear = c.previewedPistons;
    const CarSeller::FullPrice price = CarSeller::CalculateCarPrice(entry, tuning);
    EXPECT_EQ(price.money, c.money);
    EXPECT_EQ(price.blueprints, c.blueprints);
  }
}

// Follows a whole sale from arrival to the next car, once for each branch of FindAnotherCar:
// another car in the same garage, and the catalogue when that garage has none.
TEST_F(CarSellerTest, ASalePaysForgetsTheCarAndSeatsThePlayerInTheNextOne) {
  struct Case {
    const char* name;
    Stores stored;
    int places;
    bool secondGarage;
    const char* soldPlace;
    const char* next;
  };
  // In the second case garage_a has a single place and the sedan fills it, so the search finds no
  // other car there and goes on to the catalogue.
  const Case cases[] = {
      {"beside another car of its garage", {}, 2, false, "garage_a_2", "car_priora"},
      {"alone in its garage: the first owned car of the catalogue",
       {{"garage_a_1", "car_sedan"}, {"garage_b_1", "car_priora"}}, 1, true, "garage_a_1", "car_priora"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameData::DeleteAll();
    engine::World caseWorld;
    // Each frame equals one physics step, which makes the contacts after a Move and the timing of
    // the sale repeatable.
    caseWorld.settings().frameTime = caseWorld.settings().fixedDeltaTime;
    Ground();
    CarSeller& seller = MakeScene(c.stored, {"car_sedan"}, c.places, c.secondGarage);
    const CarState* sedan = CarSettings::FindCarById("car_sedan");
    // A Ref turns null when its object is destroyed, which lets the check after the sale ask
    // whether the car is gone.
    engine::Ref<GameObject> sold(CarOf("car_sedan"));
    ASSERT_TRUE(sold);
    ASSERT_EQ(Stored(c.soldPlace), "car_sedan");
    // The car camera rides on the car.
    GameObject* rig = GameObject::Create("CameraRig");
    rig->AddComponent<Vexa_Camera>();
    // Planted so that the missing key after the sale proves an erasure and not just a mileage that
    // was never stored.
    GameData::SetFloat(OdometerKey("car_sedan"), 12);
    DriveIn(*sold);
    rig->transform().SetParent(&sold->transform(), false);
    rig->transform().SetLocalPosition({0, 2, -5});
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(seller.isCarIn);
    EXPECT_EQ(panel->carNameText->text, TextLocalization::Localize("car_sedan"));
    EXPECT_EQ(panel->carImage->sprite, sedan->icon);
    EXPECT_TRUE(panel->carPriceCoins->ActiveSelf());
    EXPECT_EQ(panel->carPriceCoinsText->text, "4.500");
    EXPECT_FALSE(panel->carPriceBlueprints->ActiveSelf());
    EXPECT_TRUE(panel->availableUI->ActiveSelf());
    EXPECT_FALSE(panel->unavailableUI->ActiveSelf());
    EXPECT_EQ(Shows(), 1);

    const int coins = PlayerCoins::Coins();
    const int blueprints = PlayerBlueprints::Blueprints();
    // Taken in world space while the camera is still a child of the car. Detaching keeps the world
    // position, so the camera should be found here afterwards.
    const Vector3 rigAt = rig->transform().Position();
    std::vector<std::string> seated;
    // Collects boardings only, so the comparison with a single id also shows that the player was
    // seated exactly once.
    GlobalEvents::onPlayerInCarStateChanged.Subscribe([&](bool in, Vexa_EnterExitCar* car) {
      if (in && car) seated.push_back(car->GetComponent<CarStateHolder>()->state.id);
    });
    // Removes the saved file first, so that HasLocalSave can be true at the end only if something
    // wrote it again after this point.
    engine::KeyValueStore::Instance().DeleteKey(GameData::FILE_NAME);
    panel->Sell();
    EXPECT_EQ(sales, (std::vector<Sale>{{"car_sedan", true}}));
    EXPECT_TRUE(panel->preloader->IsShown());
    // 0.4 seconds stay short of the 0.5 second wait. The next 0.3 bring the total to 0.7, enough
    // for the payment and the two single-frame waits after it.
    caseWorld.StepSeconds(0.4f);
    EXPECT_EQ(PlayerCoins::Coins(), coins) << "nothing is paid behind the preloader's fade";
    caseWorld.StepSeconds(0.3f);

    EXPECT_EQ(PlayerCoins::Coins(), coins + 4500);
    EXPECT_EQ(PlayerBlueprints::Blueprints(), blueprints);
    // The default of 0 differs from the expected -1, so an entry that was never written fails here
    // too.
    EXPECT_EQ(GameData::GetInt(sedan->UniquePrefsTag(), 0), -1);
    EXPECT_FALSE(sedan->Available());
    for (const std::string& key : {StringExtensions::GetStableHashString("car_sedan"),
                                   Gasoline::GasolineKey("car_sedan"), OdometerKey("car_sedan")})
      EXPECT_FALSE(GameData::HasKey(key)) << key;
    EXPECT_EQ(Stored(c.soldPlace), " - ");
    EXPECT_FALSE(sold);
    EXPECT_EQ(manager->createdPlayerCars.count("car_sedan"), 0u);
    EXPECT_EQ(GameState::CurrentCar(), c.next);
    EXPECT_EQ(seated, std::vector<std::string>{c.next});
    GameObject* next = CarOf(c.next);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->ActiveSelf());
    // The tolerance leaves room for the car to settle on the ground after it is placed.
    EXPECT_LT(Vector3::Distance(next->transform().Position(), seller.spawnPoint->Position()), 0.5f);
    EXPECT_EQ(manager->activeCars.count(c.next), 1u) << "the next car counts as out of its home";
    EXPECT_TRUE(GameData::HasLocalSave());
    EXPECT_EQ(rig->transform().Parent(), nullptr) << "the camera was taken off the sold car";
    EXPECT_LT(Vector3::Distance(rig->transform().Position(), rigAt), 0.5f);
    EXPECT_FALSE(seller.isCarIn);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(panel->preloader->IsShown());
    EXPECT_FALSE(seller.Selling());
  }
}

// Leaving during the fade clears isCarIn but keeps the body and the entry, so the sale still finds
// its car. Both ways out are tried, since one comes through the trigger and the other through the
// player event.
TEST_F(CarSellerTest, LeavingTheSellerBehindThePreloaderStillTakesTheSoldCarAway) {
  for (const bool getOut : {false, true}) {
    SCOPED_TRACE(getOut ? "the player gets out" : "the player drives out");
    GameData::DeleteAll();
    engine::World caseWorld;
    caseWorld.settings().frameTime = caseWorld.settings().fixedDeltaTime;
    Ground();
    inCar = false;
    CarSeller& seller = MakeScene({}, {"car_sedan"});
    engine::Ref<GameObject> sold(CarOf("car_sedan"));
    ASSERT_TRUE(sold);
    DriveIn(*sold);
    ASSERT_TRUE(Shown());
    panel->Sell();
    // Well inside the half second of the fade, so the player leaves before anything has been paid
    // or destroyed.
    caseWorld.StepSeconds(0.1f);
    if (getOut) {
      // Set before GetOut, so that an answer given by the closing panel already finds the player
      // on foot.
      inCar = false;
      GetOut(*sold);
    } else {
      Move(*sold, 30, 0);
    }
    EXPECT_FALSE(seller.isCarIn);
    caseWorld.StepSeconds(1);
    EXPECT_FALSE(CarSettings::FindCarById("car_sedan")->Available());
    EXPECT_FALSE(sold) << "a car no longer owned is left standing";
    EXPECT_EQ(GameState::CurrentCar(), "car_priora");
  }
}

TEST_F(CarSellerTest, ACarThatMayNotBeSoldShowsItsPriceButNoSale) {
  struct Case {
    const char* name;
    Stores stored;
    std::vector<std::string> owned;
    int places;
    const char* car;
    bool spawnFree;    // a car of no garage place, as a test drive gives it
    bool online;
    const char* unrecorded;  // a car whose record the manager lost, its place spawned
    int coinsShown;
    const char* log;  // "" when refusing needs no explanation
  };
  // Priora is owned without being listed, so an empty list means one car and a listed hatch makes
  // two. That gets the test-drive case past the count check and on to the ownership check. The
  // first two cases are refused silently and expect no log text.
  const Case cases[] = {
      {"a car of no price, the only one owned", {}, {}, 2, "car_priora", false, false, "", 0, ""},
      {"a car got by video", {}, {"car_hatch"}, 2, "car_hatch", false, false, "", 0, ""},
      {"a test-drive car, not owned", {}, {"car_hatch"}, 2, "car_sedan", true, false, "", 4500,
       "car_sedan is not owned"},
      {"the next car has no garage place", {{"garage_a_1", "car_sedan"}}, {"car_sedan"}, 1, "car_sedan", false, false,
       "", 4500, "no next car with a garage place after car_sedan"},
      {"the next car has no object", {}, {"car_sedan"}, 2, "car_sedan", false, false, "car_priora", 4500,
       "the next car car_priora has no car object"},
      {"online", {}, {"car_sedan"}, 2, "car_sedan", false, true, "", 4500,
       "car_sedan cannot be sold while online"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameData::DeleteAll();
    engine::World caseWorld;
    caseWorld.settings().frameTime = caseWorld.settings().fixedDeltaTime;
    Ground();
    engine::LogCapture log;
    MakeScene(c.stored, c.owned, c.places);
    // The place still counts as spawned, so the sale would not create the car again. This is the
    // combination CanSell has to refuse.
    if (*c.unrecorded) manager->createdPlayerCars.erase(c.unrecorded);
    GameObject* car = c.spawnFree ? CarSettings::FindCarById(c.car)->InstantiateGameModel({30, 0.05f, 0}, {}, nullptr)
                                  : CarOf(c.car);
    ASSERT_NE(car, nullptr);
    engine::net::LoopbackRoom room;
    // Connected after the cars stand in their places but before the arrival, so the verdict given
    // to the panel is already made online.
    if (c.online) engine::net::Network::ConnectLoopback(room);
    const int coins = PlayerCoins::Coins();
    DriveIn(*car);
    ASSERT_TRUE(Shown());
    EXPECT_FALSE(panel->availableUI->ActiveSelf());
    EXPECT_TRUE(panel->unavailableUI->ActiveSelf());
    EXPECT_EQ(panel->carPriceCoins->ActiveSelf(), c.coinsShown != 0);
    if (c.coinsShown) {
      EXPECT_EQ(panel->carPriceCoinsText->text, PlayerMoney::Format(c.coinsShown));
    }
    if (*c.log) {
      // Counted before the forced sale below. That sale is stopped by the stored verdict, so it
      // adds no second line with the reason.
      EXPECT_EQ(log.Count(c.log), 1);
    }
    // A sale asked for anyway (no button for it) sells nothing.
    panel->Sell();
    // Long enough for a complete sale, so unchanged coins and ownership show that no routine was
    // started.
    caseWorld.StepSeconds(1);
    EXPECT_EQ(sales, (std::vector<Sale>{{c.car, false}}));
    EXPECT_EQ(log.Count("was not offered"), 1);
    EXPECT_EQ(PlayerCoins::Coins(), coins);
    EXPECT_EQ(CarSettings::FindCarById(c.car)->Available(), !c.spawnFree);
    EXPECT_TRUE(engine::Ref<GameObject>(car));
    // The connection is reached through static calls and is ended before the room it uses goes out
    // of scope.
    if (c.online) engine::net::Network::Disconnect();
  }
}

// Goes through the arrival filters one by one, then counts answers across closing, leaving,
// getting out and going online. The expected number of sales carries over from step to step, so
// the order matters.
TEST_F(CarSellerTest, OnlyAPlayersCarOpensThePanelOnceAndLeavingOrClosingAnswersNo) {
  CarSeller& seller = MakeScene({}, {"car_sedan"});
  GameObject* sedan = CarOf("car_sedan");
  ASSERT_NE(sedan, nullptr);

  // Bodies that are no player's car, each moved through the zone on its own.
  auto body = [](const char* name, bool withBody, bool trigger, bool wheel) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition({30, 1, 0});
    if (wheel) {
      go->AddComponent<engine::WheelCollider>();
    } else {
      auto& box = go->AddComponent<engine::BoxCollider>();
      box.size = {1, 1, 1};
      box.isTrigger = trigger;
    }
    // Kinematic, so the body stays where Move puts it and does not fall between steps.
    if (withBody) go->AddComponent<engine::Rigidbody>().isKinematic = true;
    go->AddComponent<CarStateHolder>().state = CarSettings::FindCarById("car_sedan")->Clone();
    go->AddComponent<Vexa_EnterExitCar>().isPlayerIn = true;
    return go;
  };
  inCar = true;
  for (GameObject* stranger : {body("Wheel", true, false, true), body("Trigger", true, true, false),
                               body("NoBody", false, false, false)}) {
    SCOPED_TRACE(stranger->Name());
    Move(*stranger, 0, SELLER_Z);
    EXPECT_FALSE(Shown());
    Move(*stranger, 30, 0);
  }
  struct Refusal {
    const char* name;
    bool playerInside, gettingOut;
  };
  for (const Refusal& r : {Refusal{"nobody inside", false, false}, Refusal{"the player getting out", true, true}}) {
    SCOPED_TRACE(r.name);
    sedan->GetComponent<Vexa_EnterExitCar>()->isPlayerIn = r.playerInside;
    gettingOut = r.gettingOut;
    Move(*sedan, 0, SELLER_Z);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(seller.isCarIn);
    // Driving out empties the collider count; without it the next entry would not be a first one
    // and the refusal would go untested.
    Move(*sedan, 30, 0);
  }
  gettingOut = false;
  EXPECT_EQ(Shows(), 0);

  DriveIn(*sedan);
  EXPECT_TRUE(Shown());
  // The car ends at x 1 and z 42, still within the zone.
  Move(*sedan, 1, SELLER_Z + 2);  // moving about inside: its colliders come and go, the car stays
  EXPECT_EQ(Shows(), 1);
  EXPECT_TRUE(seller.isCarIn);
  EXPECT_TRUE(sales.empty());
  // Closing answers no each time, even when the panel is already closed, and leaves isCarIn set.
  // That is why driving out afterwards adds a third answer.
  panel->Close();
  panel->Close();
  EXPECT_EQ(sales, (std::vector<Sale>{{"car_sedan", false}, {"car_sedan", false}}));
  EXPECT_FALSE(Shown());
  Move(*sedan, 30, 0);  // leaving closes once more
  EXPECT_FALSE(seller.isCarIn);
  EXPECT_EQ(sales.size(), 3u);

  // Getting out inside: the panel closes, and an answer while on foot is ignored.
  DriveIn(*sedan);
  EXPECT_EQ(Shows(), 2);
  // With the player on foot OnSellResult returns before raising its event, so the count stays at 3
  // although the panel closes.
  inCar = false;
  GetOut(*sedan);
  EXPECT_FALSE(seller.isCarIn);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(sales.size(), 3u);
  EXPECT_TRUE(CarSettings::FindCarById("car_sedan")->Available());

  // Going online closes an open panel; a panel is hidden from its creation, deaf until shown.
  Move(*sedan, 30, 0);
  DriveIn(*sedan);
  ASSERT_TRUE(Shown());
  // Closing by this event answers no like any other closing, which makes the fourth entry.
  GlobalEvents::OnConnectMultiplayePressed();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(sales.size(), 4u);
  GUIGroup& group = Panel("Other panel");
  // Activated first, so that finding it inactive two lines on shows that adding the panel
  // component hid it.
  group.gameObject().SetActive(true);
  auto& other = group.gameObject().AddComponent<CarSellerUI>();
  EXPECT_FALSE(group.gameObject().ActiveSelf());
  int answers = 0;
  other.onSellResult = [&answers](bool) { ++answers; };
  GlobalEvents::OnConnectMultiplayePressed();
  EXPECT_EQ(answers, 0);
}

}  // namespace
