#include "city/world_pickup.h"

#include "city/money_pickup.h"
#include "city/oil_canister_pickup.h"
#include "city/register_city.h"
#include "city/world_pickup_static.h"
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
    GameTimer::SetClock({});
    DrivingTest::TearDown();
  }
  void ResetGame() override { GameData::Unload(); }

  static engine::Prefab* Coin() { return engine::Resources::Load<engine::Prefab>("prefabs/pickups/coin"); }

  /// A spawner object with a Points child holding n spawn points 10 m apart along x.
  template <class T>
  static T& Spawner(int n, bool active = true) {
    engine::GameObject* go = engine::GameObject::Create("Spawner");
    go->SetActive(false);
    engine::GameObject* points = engine::GameObject::Create("Points");
    points->transform().SetParent(&go->transform(), false);
    points->AddComponent<Points>();
    for (int i = 0; i < n; ++i) {
      engine::GameObject* p = engine::GameObject::Create("P");
      p->transform().SetParent(&points->transform(), false);
      p->transform().SetLocalPosition({10.0f * static_cast<float>(i), 0.45f, 20});
    }
    T& spawner = go->AddComponent<T>();
    if (active) go->SetActive(true);
    return spawner;
  }

  /// Moves the car onto the position and lets physics report it.
  void DriveTo(Vexa_CarControllerV3& car, const engine::Vector3& at) {
    car.transform().SetPosition(at);
    world.StepFrames(2);
  }

  std::int64_t now = 638000000000000000LL;
};

TEST_F(PickupTest, AnItemIsTakenOnlyAfterHalfASecondAndOnceByAManyColliderCar) {
  Vexa_CarControllerV3& car = MakeCar();
  ASSERT_GT(car.GetComponentsInChildren<engine::Collider>().size(), 2u);  // body and wheels
  int coins = PlayerCoins::Coins();
  int picked = 0, worldPicked = 0;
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
  world.StepSeconds(0.5f);
  EXPECT_EQ(picked, 1);
  EXPECT_EQ(worldPicked, 1);
  EXPECT_EQ(PlayerCoins::Coins(), coins + 500);
  EXPECT_FALSE(GameData::HasKey("_picked_up"));  // not static: nothing stored
  WorldPickupItem::onWorldItemPickedUp.Unsubscribe(token);
}

TEST_F(PickupTest, AStaticItemStaysTakenAcrossARestart) {
  Vexa_CarControllerV3& car = MakeCar();
  auto place = [&] {
    engine::GameObject* go = engine::Instantiate(*Coin(), {0, 0.45f, 30}, {});
    auto* item = go->GetComponent<MoneyPickup>();
    item->isStatic = true;
    item->staticId = "coin_static";
    item->gameObject().SetActive(false);
    item->gameObject().SetActive(true);
    return go;
  };
  engine::GameObject* first = place();
  world.StepSeconds(0.6f);
  DriveTo(car, {0, 0.45f, 30});
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(GameData::GetInt("coin_static_picked_up"), 1);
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
  EXPECT_NE(at[0], at[1]);
  int popups = 0;
  spawner.onPickup.AddListener([&] { ++popups; });
  world.StepSeconds(0.6f);
  DriveTo(car, at[0]);
  EXPECT_EQ(spawner.ActiveItems(), 1);
  EXPECT_EQ(popups, 1);
  // The taken copy went back to the pool, idle.
  EXPECT_EQ(PrefabPool::GetObject(Coin()) != nullptr, true);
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
  world.Step();
  ASSERT_TRUE(spawner.Spawned());
  world.StepSeconds(0.6f);
  DriveTo(car, {0, 0.45f, 20});
  EXPECT_FALSE(spawner.Spawned());
  EXPECT_EQ(GameData::GetLong("static_coin_picked_up"), now);
  DriveTo(car, {0, 0.45f, -50});

  // Disabled and enabled again 2 s later (the calendar clock moves with game time here): the
  // item still comes when it is due, 6 s after the pick-up.
  spawner.gameObject().SetActive(false);
  now += 2 * 10000000LL;
  world.StepSeconds(2);
  spawner.gameObject().SetActive(true);
  now += 3 * 10000000LL;
  world.StepSeconds(3);
  EXPECT_FALSE(spawner.Spawned());
  now += 1 * 10000000LL + 500000;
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
  const Case cases[] = {{60, 1, "59:59", false}, {90, 1, "1:29:59", false}, {60, 3600, "", true}, {1, 61, "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto& spawner = Spawner<WorldPickupStatic>(1, false);
    spawner.id = "timed";
    spawner.updateMinutes = c.minutes;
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
