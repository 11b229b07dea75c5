/*
 * Drives pickups, spawners, the timer and counter displays, canisters and hit targets through a
 * stepped world and checks coins, stored values and active states. Two clocks matter: world steps
 * advance routines and physics, while GameTimer reads the fixture's now, which moves only when a
 * test adds to it. Tests of respawn times therefore advance both together. Spawners and
 * collections are built inactive, configured, and then activated, because Awake and OnEnable read
 * their fields.
 */
#include "city/world_pickup.h"

#include "city/money_pickup.h"
#include "city/oil_canister_pickup.h"
#include "city/register_city.h"
#include "city/shooting_target_item.h"
#include "core/global_events.h"
#include "driving/car_record.h"
#include "driving/play_scene_services.h"
#include "driving/vexa_enter_exit_car.h"
#include "city/world_pickup_static.h"
#include "city/world_pickup_counter_ui.h"
#include "city/world_pickup_item_counter.h"
#include "city/world_pickup_timer.h"
#include "core/game_data.h"
#include "core/game_timer.h"
#include "core/gui_group.h"
#include "core/player_coins.h"
#include "core/points.h"
#include "core/prefab_pool.h"
#include "core/register_core_services.h"
#include "core/register_core_ui.h"
#include "driving/driving_test_support.h"
#include "driving/engine_ui_settings.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/register_render.h"
#include "engine/widgets/register_widgets.h"
#include "engine/widgets/text.h"
#include "ui/register_ui.h"
#include "ui/simple_tutorial_ui.h"

namespace {

// Registers the types the pickup scenes need and puts GameTimer under the test's control.
// CounterTest builds on it for collections.
class PickupTest : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    engine::RegisterRenderTypes(engine::TypeRegistry::Global());
    engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
    RegisterCoreServices(engine::TypeRegistry::Global());
    RegisterCoreUiTypes(engine::TypeRegistry::Global());
    RegisterUiTypes(engine::TypeRegistry::Global());
    RegisterCityTypes(engine::TypeRegistry::Global());
    GameTimer::SetClock([this] { return now; });
  }
  void TearDown() override {
    // The installed clock captures this fixture, so it is replaced before the fixture goes away.
    GameTimer::SetClock({});
    DrivingTest::TearDown();
  }
  void ResetGame() override { GameData::Unload(); }

  static engine::Prefab* Coin() { return engine::Resources::Load<engine::Prefab>("prefabs/pickups/coin"); }

  /// A spawner object with a Points child holding n spawn points 10 m apart along x.
  template <class T>
  static T& Spawner(int n, bool active = true) {
    engine::GameObject* go = engine::GameObject::Create("Spawner");
    // While the object is inactive its fields and children can still be set; pass active = false
    // to configure the spawner before its Awake and OnEnable run.
    go->SetActive(false);
    engine::GameObject* points = engine::GameObject::Create("Points");
    points->transform().SetParent(&go->transform(), false);
    points->AddComponent<Points>();
    for (int i = 0; i < n; ++i) {
      engine::GameObject* p = engine::GameObject::Create("P");
      p->transform().SetParent(&points->transform(), false);
      // The points lie at x = 0, 10, 20 and so on with z = 20, which is why the tests drive to {0,
      // 0.45, 20} or {10, 0.45, 20}.
      p->transform().SetLocalPosition({10.0f * static_cast<float>(i), 0.45f, 20});
    }
    T& spawner = go->AddComponent<T>();
    if (active) go->SetActive(true);
    return spawner;
  }

  /// Moves the car onto the position and lets physics report it.
  void DriveTo(Vexa_CarControllerV3& car, const engine::Vector3& at) {
    // Setting the position alone raises no trigger event; the steps that follow let physics notice
    // the overlap.
    car.transform().SetPosition(at);
    world.StepFrames(2);
  }

  // GameTimer ticks, 10,000,000 to a second, so adding 2 * 10000000 moves this clock by 2 s.
  std::int64_t now = 638000000000000000LL;
};

TEST_F(PickupTest, AnItemIsTakenOnlyAfterHalfASecondAndOnceByAManyColliderCar) {
  Vexa_CarControllerV3& car = MakeCar();
  // With a single collider the check for one pick-up would prove nothing, so the car must bring
  // several.
  ASSERT_GT(car.GetComponentsInChildren<engine::Collider>().size(), 2u);  // body and wheels
  int coins = PlayerCoins::Coins();
  int picked = 0, worldPicked = 0;
  // The item starts right on the car, so the overlap exists from the first step and only
  // PICKUP_DELAY holds the pick-up back: nothing at 0.4 s, taken by 0.6 s.
  engine::GameObject* copy = PrefabPool::InstantiatePooledObj(Coin(), car.transform().Position(), {}, nullptr);
  auto* item = copy->GetComponent<MoneyPickup>();
  item->onItemPickedUp.Subscribe([&](WorldPickupItem* taken) {
    EXPECT_EQ(taken, item);
    EXPECT_FALSE(taken->gameObject().ActiveSelf());  // already inactive when told
    ++picked;
  });
  int token = WorldPickupItem::onWorldItemPickedUp.Subscribe([&](engine::Component*) { ++worldPicked; });
  world.StepSeconds(0.4f);
  EXPECT_TRUE(copy->ActiveSelf());
  EXPECT_EQ(picked, 0);
  world.StepSeconds(0.2f);
  EXPECT_FALSE(copy->ActiveSelf());
  // The extra half second gives the car's other colliders time to take the item again, which would
  // show as a second count or another 500 coins.
  world.StepSeconds(0.5f);
  EXPECT_EQ(picked, 1);
  EXPECT_EQ(worldPicked, 1);
  EXPECT_EQ(PlayerCoins::Coins(), coins + 500);
  EXPECT_FALSE(GameData::HasKey("_picked_up"));  // not static: nothing stored
  // The world event is static and outlives this test, while the handler refers to the local
  // worldPicked.
  WorldPickupItem::onWorldItemPickedUp.Unsubscribe(token);
}

TEST_F(PickupTest, AStaticItemStaysTakenAcrossARestart) {
  Vexa_CarControllerV3& car = MakeCar();
  auto place = [&] {
    engine::GameObject* go = engine::Instantiate(*Coin(), {0, 0.45f, 30}, {});
    auto* item = go->GetComponent<MoneyPickup>();
    item->isStatic = true;
    item->staticId = "coin_static";
    // Switching the object off and on runs OnEnable again, this time with isStatic and staticId
    // set, so the stored state is consulted.
    item->gameObject().SetActive(false);
    item->gameObject().SetActive(true);
    return go;
  };
  engine::GameObject* first = place();
  // Waiting 0.6 s gets past the 0.5 s delay, so the car's arrival can take the coin.
  world.StepSeconds(0.6f);
  DriveTo(car, {0, 0.45f, 30});
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(GameData::GetInt("coin_static_picked_up"), 1);
  // Saving, unloading and loading stand in for a restart: the taken state has to come back from
  // the save, not from memory.
  GameData::Save();
  GameData::Unload();
  GameData::Load();
  engine::GameObject* again = place();
  EXPECT_FALSE(again->ActiveSelf());
}

TEST_F(PickupTest, WorldPickupFillsFreePointsReturnsTakenItemsAndRefills) {
  Vexa_CarControllerV3& car = MakeCar();
  engine::LogCapture logs;
  struct Case {
    int points, count, placed;
    bool logged;
  };
  // Fewer items than points places them all without a warning, 5 items on 3 points places 3 and
  // warns, and no points at all places none and warns.
  const Case cases[] = {{3, 2, 2, false}, {3, 5, 3, true}, {0, 1, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    logs.Clear();
    auto& spawner = Spawner<WorldPickup>(c.points, false);
    spawner.prefabs = {Coin()};
    spawner.count = c.count;
    spawner.updateTimeMinutes = 0.05f;  // 3 s
    spawner.gameObject().SetActive(true);
    EXPECT_EQ(spawner.ActiveItems(), c.placed);
    world.StepSeconds(3.1f);  // a second pass finds nothing free and logs no more
    EXPECT_EQ(spawner.ActiveItems(), c.placed);
    EXPECT_EQ(logs.Count(engine::LogType::Warning, "no free spawn point"), c.logged ? 1 : 0);
    // The spawner and its children are destroyed and a step is run before the next case, so
    // leftovers cannot affect its counts.
    engine::Destroy(&spawner.gameObject());
    world.Step();
  }

  auto& spawner = Spawner<WorldPickup>(3, false);
  spawner.prefabs = {Coin()};
  spawner.count = 2;
  spawner.updateTimeMinutes = 0.05f;
  spawner.gameObject().SetActive(true);
  std::vector<engine::Vector3> at;
  for (auto* item : spawner.GetComponentsInChildren<WorldPickupItem>()) at.push_back(item->transform().Position());
  ASSERT_EQ(at.size(), 2u);
  // Two items must not share a spawn point, or a car arriving there would take both.
  EXPECT_NE(at[0], at[1]);
  int popups = 0;
  spawner.onPickup.AddListener([&] { ++popups; });
  world.StepSeconds(0.6f);
  DriveTo(car, at[0]);
  EXPECT_EQ(spawner.ActiveItems(), 1);
  // No tutorial is set, so the gate runs the scene actions during the pick-up itself.
  EXPECT_EQ(popups, 1);
  // The taken copy went back to the pool, idle.
  EXPECT_EQ(PrefabPool::GetObject(Coin()) != nullptr, true);
  // The car leaves before the 3 s refill, because a new item may land on the very point where it
  // is standing and be taken again.
  DriveTo(car, {0, 0.45f, -50});
  world.StepSeconds(3.0f);
  EXPECT_EQ(spawner.ActiveItems(), 2);
}

TEST_F(PickupTest, AStaticSpawnerComesBackAfterItsTimeAlsoWhenEnabledMeanwhile) {
  Vexa_CarControllerV3& car = MakeCar();
  auto& spawner = Spawner<WorldPickupStatic>(1, false);
  spawner.id = "static_coin";
  spawner.prefab = Coin();
  spawner.updateMinutes = 0.1f;  // 6 s
  spawner.gameObject().SetActive(true);
  // With no pick-up stored, lastPickedUp_ is 0 and the remaining time is far below zero; it is
  // clamped to 0, so the item appears within this step.
  world.Step();
  ASSERT_TRUE(spawner.Spawned());
  world.StepSeconds(0.6f);
  DriveTo(car, {0, 0.45f, 20});
  EXPECT_FALSE(spawner.Spawned());
  // The fixture's clock has not moved since the start, so the stored pick-up time equals now
  // exactly.
  EXPECT_EQ(GameData::GetLong("static_coin_picked_up"), now);
  DriveTo(car, {0, 0.45f, -50});

  // Disabled and enabled again 2 s later (the calendar clock moves with game time here): the
  // item still comes when it is due, 6 s after the pick-up.
  spawner.gameObject().SetActive(false);
  // Disabling stopped the wait begun at the pick-up. After 2 s of the 6 s, enabling again computes
  // 6 - 2 = 4 s and starts a new wait of that length.
  now += 2 * 10000000LL;
  world.StepSeconds(2);
  spawner.gameObject().SetActive(true);
  now += 3 * 10000000LL;
  world.StepSeconds(3);
  // At 5 s after the pick-up one second is still missing, so the spawner must be empty.
  EXPECT_FALSE(spawner.Spawned());
  now += 1 * 10000000LL + 500000;
  // The new wait has now run 3 + 1.1 = 4.1 s, just over its 4 s.
  world.StepSeconds(1.1f);
  EXPECT_TRUE(spawner.Spawned());
}

TEST_F(PickupTest, TheTimerReadsMinutesOrHoursAndEmptyWhenDue) {
  struct Case {
    float minutes;
    std::int64_t secondsSince;
    const char* text;
    bool available;
  };
  // The text shows the remaining seconds: 3600 - 1 = 3599 reads 59:59 and 5400 - 1 = 5399 reads
  // 1:29:59. Exactly 0 left (3600 - 3600) already counts as due, as does 60 - 61 = -1.
  const Case cases[] = {{60, 1, "59:59", false}, {90, 1, "1:29:59", false}, {60, 3600, "", true}, {1, 61, "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto& spawner = Spawner<WorldPickupStatic>(1, false);
    spawner.id = "timed";
    spawner.updateMinutes = c.minutes;
    // The pick-up time must be stored before the spawner is activated below, since its Awake loads
    // it.
    GameData::SetLong("timed_picked_up", now - c.secondsSince * 10000000LL);
    engine::GameObject* ui = engine::GameObject::Create("TimerUI");
    auto& timer = ui->AddComponent<WorldPickupTimer>();
    auto make = [&](const char* name) {
      engine::GameObject* panel = engine::GameObject::Create(name);
      panel->transform().SetParent(&ui->transform(), false);
      return &panel->AddComponent<GUIGroup>();
    };
    timer.remaining = make("Remaining");
    timer.available = make("Available");
    timer.timeRemainigText = &ui->AddComponent<engine::Text>();
    timer.worldPickup = &spawner;
    spawner.gameObject().SetActive(true);
    world.Step();
    EXPECT_EQ(timer.timeRemainigText->text, c.text);
    EXPECT_EQ(timer.remaining->gameObject().ActiveSelf(), !c.available);
    EXPECT_EQ(timer.available->gameObject().ActiveSelf(), c.available);
    engine::Destroy(&spawner.gameObject());
    engine::Destroy(ui);
    world.Step();
  }
}

}  // namespace

namespace {

// Adds a coin collection with its counter display; the tests call Pickup directly, so neither a
// car nor the half-second wait is involved.
class CounterTest : public PickupTest {
 protected:
  /// A collection of n coins side by side under one parent, one of them set up as static.
  WorldPickupItemCounter& Collection(int n) {
    engine::GameObject* go = engine::GameObject::Create("Coins");
    // The collection stays inactive until its id, rewards and coins are in place, because the
    // counter's Awake looks up the stored places and hides children by them.
    go->SetActive(false);
    auto& counter = go->AddComponent<WorldPickupItemCounter>();
    counter.id = "route_coins";
    // Two rewards share the count 10 to show that both are paid; the one for 11 cannot be reached
    // with ten coins.
    counter.additionalRewards = {{10, 5000}, {10, 1000}, {11, 7}};
    for (int i = 0; i < n; ++i) {
      engine::GameObject* coin = engine::Instantiate(*Coin(), {2.0f * static_cast<float>(i), 0.45f, 40}, {});
      // Coins are attached in loop order, so coin i has sibling index i, the place that gets
      // stored.
      coin->transform().SetParent(&go->transform(), true);
      auto* item = coin->GetComponent<WorldPickupItem>();
      // The first coin is set up static to show that the counter's Awake clears the flag, leaving
      // nothing stored under the coin's own id.
      item->isStatic = i == 0;
      item->staticId = "route_coin";
    }
    engine::GameObject* ui = engine::GameObject::Create("CounterUI");
    auto& view = ui->AddComponent<WorldPickupCounterUI>();
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    panel->transform().SetParent(&ui->transform(), false);
    // The panel begins hidden, so finding it active after a pick-up shows that the display opened
    // it.
    panel->SetActive(false);
    view.ui = &panel->AddComponent<GUIGroup>();
    view.countText = &panel->AddComponent<engine::Text>();
    view.counter = &counter;
    counterUi = &view;
    go->SetActive(true);
    return counter;
  }
  /// The collection's coin at a place among its siblings.
  static WorldPickupItem& ItemAt(WorldPickupItemCounter& c, int place) {
    return *c.transform().GetChild(place)->gameObject().GetComponent<WorldPickupItem>();
  }
  WorldPickupCounterUI* counterUi = nullptr;
};

TEST_F(CounterTest, TakenItemsStayGoneAfterARestartAndTheTenthPaysEveryRewardOfItsCountOnce) {
  int coins = PlayerCoins::Coins();
  WorldPickupItemCounter* counter = &Collection(10);
  for (int place : {0, 4, 7}) ItemAt(*counter, place).Pickup();
  EXPECT_EQ(counter->PickedUpItems(), 3);
  EXPECT_EQ(counterUi->countText->text, "3 / 10");
  EXPECT_TRUE(counterUi->ui->gameObject().ActiveSelf());
  EXPECT_FALSE(GameData::HasKey("route_coin_picked_up"));  // the item set up static stores nothing
  // Three coins at 500 each and nothing more, as no reward has the count 3.
  EXPECT_EQ(PlayerCoins::Coins(), coins + 3 * 500);

  // Restart: the stored places are read again and those items are absent.
  GameData::Save();
  GameData::Unload();
  engine::Destroy(&counter->gameObject());
  engine::Destroy(&counterUi->gameObject());
  world.Step();
  GameData::Load();
  // The new collection is built only after the save is loaded, as its Awake reads the stored
  // places 0, 4 and 7.
  counter = &Collection(10);
  for (int place = 0; place < 10; ++place)
    EXPECT_EQ(ItemAt(*counter, place).gameObject().ActiveSelf(), place != 0 && place != 4 && place != 7) << place;
  ItemAt(*counter, 1).Pickup();
  // Items hidden by Awake count as taken too: 3 restored and 1 new make 4.
  EXPECT_EQ(counterUi->countText->text, "4 / 10");

  coins = PlayerCoins::Coins();
  for (int place : {2, 3, 5, 6, 8}) ItemAt(*counter, place).Pickup();
  EXPECT_EQ(PlayerCoins::Coins(), coins + 5 * 500);  // items 5 to 9 pay nothing extra
  ItemAt(*counter, 9).Pickup();
  EXPECT_EQ(counterUi->countText->text, "10 / 10");
  // Since the balance was last read, six coins paid 6 * 500 = 3000 and the tenth added 5000 +
  // 1000, so the gain is 9000.
  EXPECT_EQ(PlayerCoins::Coins(), coins + 6 * 500 + 5000 + 1000);
  ItemAt(*counter, 9).Pickup();  // already unsubscribed: no second reward
  // A direct second Pickup still pays the coin's own 500, hence 7 * 500, but the counter no longer
  // hears it and the 6000 is not repeated.
  EXPECT_EQ(PlayerCoins::Coins(), coins + 7 * 500 + 5000 + 1000);
}

}  // namespace

namespace {

TEST_F(PickupTest, ACanisterFollowsTheCurrentCarsEngineTypeAndKeepsItWithoutOne) {
  Vexa_CarControllerV3& electric = MakeCar(engine::Json{{"engineType", 1}}, false, {0, 0.45f, -30});
  Vexa_CarControllerV3& petrol = MakeCar(engine::Json::object(), false, {10, 0.45f, -30});
  auto& petrolDoor = petrol.gameObject().AddComponent<Vexa_EnterExitCar>();
  CarRecord current(electric.gameObject());
  const CarRecord* installed = nullptr;
  // The callback reads installed by reference, so the test changes the current car later just by
  // assigning that pointer.
  PlaySceneServices::Install({.currentCar = [&] { return installed; }});
  engine::Prefab* canister = engine::Resources::Load<engine::Prefab>("prefabs/pickups/canister");

  // No current car: the type set in the scene stays.
  engine::GameObject* go = engine::Instantiate(*canister, {0, 0.45f, 60}, {});
  auto* item = go->GetComponent<OilCanisterPickup>();
  EXPECT_EQ(item->engineType, EngineType::Petrol);
  auto shown = [&](const char* model) { return go->transform().Find(model)->gameObject().ActiveSelf(); };
  EXPECT_TRUE(shown("Petrol"));

  installed = &current;
  // A canister picks up the current car's engine type on enabling, so it is switched off and on
  // after the car is set.
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(item->engineType, EngineType::Electric);
  EXPECT_TRUE(shown("Electric"));
  EXPECT_FALSE(shown("Petrol"));

  // The petrol car is passed even for getting out, so a canister that ignored the false flag would
  // turn to petrol and fail the next check.
  GlobalEvents::OnPlayerInCarStateChanged(false, &petrolDoor);  // getting out changes nothing
  EXPECT_EQ(item->engineType, EngineType::Electric);
  GlobalEvents::OnPlayerInCarStateChanged(true, &petrolDoor);
  EXPECT_EQ(item->engineType, EngineType::Petrol);
  EXPECT_TRUE(shown("Petrol"));

  // The type is set by hand to differ from the last car entered, so the reserve that grows below
  // must follow the canister's own type.
  item->Set(EngineType::Electric);
  int batteries = EngineUISettings::GetReserveFuel(EngineType::Electric);
  int canisters = EngineUISettings::GetReserveFuel(EngineType::Petrol);
  DriveTo(electric, {0, 0.45f, 60});  // no half-second wait for a canister
  EXPECT_FALSE(go->ActiveSelf());
  EXPECT_EQ(EngineUISettings::GetReserveFuel(EngineType::Electric), batteries + 1);
  EXPECT_EQ(EngineUISettings::GetReserveFuel(EngineType::Petrol), canisters);
  // The installed callback refers to locals of this test, so it has to be removed before they go
  // out of scope.
  PlaySceneServices::Uninstall();
}

TEST_F(PickupTest, TheFirstPickUpWaitsForItsTutorialToClose) {
  Vexa_CarControllerV3& car = MakeCar();
  engine::GameObject* hint = engine::GameObject::Create("Hint");
  hint->SetActive(false);
  auto& tutorial = hint->AddComponent<SimpleTutorialUI>();
  tutorial.id = "pickup_tutorial";
  hint->AddComponent<GUIGroup>();
  engine::GameObject* other = engine::GameObject::Create("OtherHint");
  auto& otherTutorial = other->AddComponent<SimpleTutorialUI>();

  auto& spawner = Spawner<WorldPickup>(2, false);
  spawner.prefabs = {Coin()};
  // Two items on two points fill both, so the later drives to x = 0 and x = 10 are each sure to
  // find one.
  spawner.count = 2;
  spawner.tutorial = &tutorial;
  int actions = 0;
  spawner.onPickup.AddListener([&] { ++actions; });
  spawner.gameObject().SetActive(true);
  world.StepSeconds(0.6f);
  DriveTo(car, {0, 0.45f, 20});
  EXPECT_EQ(actions, 0);
  EXPECT_TRUE(hint->ActiveSelf());
  // The tutorial already counts as viewed while it is still open, although the scene actions are
  // waiting for it to close.
  EXPECT_TRUE(tutorial.IsViewed());
  // All tutorials raise the same closing event; the spawner must compare the sender with its own
  // tutorial.
  otherTutorial.Hide();  // another hint closing changes nothing
  EXPECT_EQ(actions, 0);
  tutorial.Hide();
  // Closing the right tutorial releases the one action held back by the first pick-up.
  EXPECT_EQ(actions, 1);
  DriveTo(car, {10, 0.45f, 20});  // viewed: at once
  EXPECT_EQ(actions, 2);
  EXPECT_FALSE(hint->ActiveSelf());
}

TEST_F(PickupTest, ACoinTargetIsTakenByAHitAndNeverByDrivingIntoIt) {
  Vexa_CarControllerV3& car = MakeCar();
  engine::GameObject* go = engine::GameObject::Create("Target");
  go->SetActive(false);
  go->transform().SetPosition({0, 0.45f, 80});
  go->AddComponent<engine::SphereCollider>().radius = 1;
  auto& target = go->AddComponent<ShootingTargetItem>();
  // Sets only bit 8, so the mask holds layer 8 alone.
  target.mask = 1 << 8;
  go->SetActive(true);
  // The 0.6 s outlast the pick-up delay, so a target that survives the car does not owe it to that
  // wait.
  world.StepSeconds(0.6f);
  EXPECT_FALSE(go->GetComponent<engine::Collider>()->isTrigger);
  int coins = PlayerCoins::Coins();
  DriveTo(car, {0, 0.45f, 77});
  // The target's sphere spans z = 79 to 81. From z = 77, a speed of 10 m/s over 0.5 s would cover
  // up to 5 m, enough to run into it.
  car.rigid->SetVelocity({0, 0, 10});
  world.StepSeconds(0.5f);
  EXPECT_TRUE(go->ActiveSelf());
  static_cast<Hittable&>(target).Hit(nullptr, nullptr);
  EXPECT_FALSE(go->ActiveSelf());
  EXPECT_EQ(PlayerCoins::Coins(), coins + 500);
}

}  // namespace

namespace {

// Checks that the next item does not depend on the tutorial closing, and that a late closing does
// not bring a second one.
TEST_F(PickupTest, AStaticSpawnerDisabledWhileItsTutorialIsOpenStillBringsOneNextItem) {
  Vexa_CarControllerV3& car = MakeCar();
  engine::GameObject* hint = engine::GameObject::Create("Hint");
  hint->SetActive(false);
  auto& tutorial = hint->AddComponent<SimpleTutorialUI>();
  tutorial.id = "static_tutorial";
  auto& spawner = Spawner<WorldPickupStatic>(1, false);
  spawner.id = "held_coin";
  spawner.prefab = Coin();
  spawner.updateMinutes = 0.05f;  // 3 s
  spawner.tutorial = &tutorial;
  int actions = 0;
  spawner.onPickup.AddListener([&] { ++actions; });
  spawner.gameObject().SetActive(true);
  world.StepSeconds(0.6f);
  DriveTo(car, {0, 0.45f, 20});
  // The car moves off the only spawn point so that the next item stays in the world once it is
  // placed.
  DriveTo(car, {0, 0.45f, -50});
  ASSERT_TRUE(hint->ActiveSelf());
  spawner.gameObject().SetActive(false);
  // ItemTaken has already cleared spawned_, so enabling starts a new 3 s wait even though
  // OnItemPickedUp has not run.
  spawner.gameObject().SetActive(true);
  now += 3 * 10000000LL + 1;
  world.StepSeconds(3.1f);
  EXPECT_TRUE(spawner.Spawned());
  // If this closing still reached the spawner, OnItemPickedUp would clear spawned_ and schedule
  // another item beside the one already placed.
  tutorial.Hide();
  EXPECT_EQ(actions, 0);  // the spawner stopped listening when it was disabled
  now += 3 * 10000000LL;
  // Another full respawn time passes, so a second item scheduled by mistake would have appeared
  // before the count.
  world.StepSeconds(3.1f);
  EXPECT_EQ(spawner.GetComponentsInChildren<WorldPickupItem>().size(), 1u);
}

}  // namespace
