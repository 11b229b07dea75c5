/*
 * Raises game events by hand and compares them with the JSON lines that LudoAnalyticsManager
 * records. The fixture adds the manager to a new object, and Sent cuts out the lines added during
 * one call, so a case checks exactly its own events. Further tests switch the manager off, and
 * drive the analytics button and the remote-settings component.
 */
#include "services/play/analytics_hub_events.h"

#include <functional>

#include "car_model/music_player.h"
#include "city/money_pickup.h"
#include "city/speed_camera_trigger.h"
#include "city/world_pickup_item.h"
#include "core/dynamic_object.h"
#include "core/game_pause.h"
#include "core/global_events.h"
#include "crime_missions/carsharing_mission.h"
#include "car_model/base_config.h"
#include "car_model/tuning_controller.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/physics/collision.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scene_event.h"
#include "city/register_city.h"
#include "missions/race_mission.h"
#include "online/play/online_free_ride_race.h"
#include "ownership/car_service_base.h"
#include "services/gui_analytics_button.h"
#include "services/ludo_analytics_manager.h"
#include "services/play/play_events_test_support.h"
#include "services/remote_settings_event.h"

namespace {

class AnalyticsHubEventsTest : public PlayEventsTest {
 protected:
  // The city types are registered so that a pickup's class name can be looked up. The manager is
  // added last, and its handlers are bound from then on.
  void SetUp() override {
    PlayEventsTest::SetUp();
    RegisterCityTypes(engine::TypeRegistry::Global());
    hub = &engine::GameObject::Create("Analytics")->AddComponent<LudoAnalyticsManager>();
  }
  // The hook is static and would outlast the test: left set, it would make a later test's refuel
  // count as online.
  void TearDown() override {
    GamePause::isMultiplayerConnected = nullptr;
    PlayEventsTest::TearDown();
  }
  // The events sent by `raise`, one JSON line each.
  std::vector<std::string> Sent(const std::function<void()>& raise) {
    // Sending must finish inside raise(), since only lines present on its return are counted.
    const std::size_t before = Events().size();
    raise();
    // Kept in one local vector, because both iterators must come from the same container.
    std::vector<std::string> lines = Events();
    return {lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()};
  }
  LudoAnalyticsManager* hub = nullptr;
};

// The cases share one mission and run in order: the first two need it unwon, "first win" stores
// the win, and "start once won" depends on that.
TEST_F(AnalyticsHubEventsTest, GameEventsBecomeTheirAnalyticsEvents) {
  auto& race = Make<RaceMission>("sprint_city_1");
  const struct {
    const char* name;
    std::function<void()> raise;
    std::vector<std::string> sent;
  } cases[] = {
      {"first start",
       [&] { GlobalEvents::OnMissionStart(&race); },
       {R"({"event":"mission_start_firstly","parameters":{"mission":"sprint_city_1"}})"}},
      {"cancelled before any win",
       [&] { GlobalEvents::OnMissionEnd(&race, MissionResult::CANCEL); },
       {R"({"event":"mission_exit_firstly","parameters":{"mission":"sprint_city_1"}})"}},
      {"first win",
       [&] {
         // This stored value makes the mission count as completed, which turns
         // mission_start_firstly into mission_start in the next case.
         GameData::SetInt(Mission::CompletedKey("sprint_city_1"), 1);
         Mission::onComplete.Raise(&race);
         GlobalEvents::OnMissionEnd(&race, MissionResult::SUCCESS);
       },
       {R"({"event":"mission_completed","parameters":{"mission":"sprint_city_1"}})",
        R"({"event":"mission_finished","parameters":{"mission":"sprint_city_1"}})"}},
      {"start once won",
       [&] { GlobalEvents::OnMissionStart(&race); },
       {R"({"event":"mission_start","parameters":{"mission":"sprint_city_1"}})"}},
      {"refuel by canister",
       [&] { GlobalEvents::OnRefuel(GlobalEvents::RefuelType::CANISTER); },
       {R"({"event":"car_refuel","parameters":{"online":false,"type":"CANISTER"}})"}},
      {"refuel online",
       [&] {
         // Set only around the raise, so that later cases run offline again.
         GamePause::isMultiplayerConnected = [] { return true; };
         GlobalEvents::OnRefuel(GlobalEvents::RefuelType::AD_VIDEO);
         GamePause::isMultiplayerConnected = nullptr;
       },
       {R"({"event":"car_refuel","parameters":{"online":true,"type":"AD_VIDEO"}})"}},
      {"music without a car",
       [&] {
         engine::GameObject* radio = engine::GameObject::Create("Radio");
         radio->SetActive(false);
         // The radio is given no TuningController, which is the case that sends "-".
         GlobalEvents::OnCarMusic(&radio->AddComponent<MusicPlayer>(), true);
       },
       {R"({"event":"music_on","parameters":{"car":"-"}})"}},
      {"a coin",
       [&] {
         engine::GameObject* coin = engine::GameObject::Create("Coin");
         coin->SetActive(false);
         // The handler receives the coin as a Component, so the expected name shows that the
         // dynamic type is looked up.
         WorldPickupItem::onWorldItemPickedUp.Raise(&coin->AddComponent<MoneyPickup>());
       },
       {R"({"event":"world_item_picked_up","parameters":{"item":"MoneyPickup"}})"}},
      {"a prop hit twice",
       [&] {
         auto& prop = engine::GameObject::Create("Bench")->AddComponent<DynamicObject>();
         const engine::Collision hard(nullptr, nullptr, {}, {}, engine::Vector3(0, 0, 20));
         prop.OnModelCollision(hard);
         // The same collision again: two lines are expected, with no merging per prop.
         prop.OnModelCollision(hard);
       },
       std::vector<std::string>(2, R"({"event":"object_destroyed","parameters":{"object":"Bench"}})")},
      {"a speed camera passed at its speed",
       [&] {
         engine::GameObject* object = engine::GameObject::Create("Camera");
         object->SetActive(false);
         auto& camera = object->AddComponent<SpeedCameraTrigger>();
         camera.id = "cam_1";
         auto& car = object->AddComponent<Vexa_CarControllerV3>();
         // Exactly the needed speed, the lowest that still gives completed true.
         car.speed = camera.neededSpeed;
         SpeedCameraTrigger::onTriggered.Raise(&camera, &car);
       },
       {R"({"event":"speed_camera_triggered","parameters":{"completed":true,"id":"cam_1"}})"}},
      {"a car-sharing ride, its own events",
       [&] {
         auto& ride = Make<CarsharingMission>("carsharing_1");
         GlobalEvents::OnMissionStart(&ride);
         // No mission_start or mission_failed line may appear beside the two car-sharing ones.
         GlobalEvents::OnMissionEnd(&ride, MissionResult::FAILURE);
       },
       {R"({"event":"carsharing_started","parameters":{}})",
        R"({"event":"carsharing_finished","parameters":{"result":1}})"}},
      {"a tuning applied",
       [&] {
         engine::GameObject* car = engine::GameObject::Create("Car");
         car->SetActive(false);
         auto& tuning = car->AddComponent<TuningController>();
         tuning.carId = "car_sedan";
         BaseConfig turbo;
         turbo.category = "turbo";
         turbo.index = 1;
         // The null service shows that the handler works from the tuning and the item alone.
         CarServiceBase::onTuningStateChanged.Raise(nullptr, &tuning, &turbo);
       },
       {R"({"event":"tuning_changed","parameters":{"car":"car_sedan","part":"turbo_1"}})"}},
      {"an online race joined, left and finished",
       [&] {
         // Hides the outer race inside this lambda.
         auto& race = Make<OnlineFreeRideRace>("race_400");
         OnlineFreeRideRace::onRegisteredStateChanged.Raise(&race, true);
         OnlineFreeRideRace::onRegisteredStateChanged.Raise(&race, false);
         OnlineFreeRideRace::onRaceFinished.Raise(&race, true);
       },
       {R"({"event":"online_race_joined","parameters":{"id":"race_400"}})",
        R"({"event":"online_race_exit","parameters":{"id":"race_400"}})",
        R"({"event":"online_race_finished","parameters":{"id":"race_400","win":true}})"}},
      {"car damage answered",
       [&] { GlobalEvents::OnCarDamageFirst(false); },
       {R"({"event":"car_damage_first_enable","parameters":{"car damage first enable":false}})"}},
  };
  // Whole vectors are compared, so a surplus or misplaced line fails as well. The expected
  // parameters stand in alphabetical order, not in the order of the Add calls: "completed" comes
  // before "id".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Sent(c.raise), c.sent);
  }
}

// Disabling the manager removes its bindings, so an event raised afterwards finds no handler.
TEST_F(AnalyticsHubEventsTest, OnlyWhileEnabled) {
  EXPECT_GT(hub->Bound(), 0);
  hub->SetEnabled(false);
  EXPECT_EQ(hub->Bound(), 0);
  EXPECT_TRUE(Sent([] { GlobalEvents::OnPlayerDrowned(); }).empty());
}

TEST_F(AnalyticsHubEventsTest, AButtonSendsItsEventAndARemoteFlagReachesItsEvent) {
  const struct {
    const char* arg;
    std::string sent;
  } cases[] = {{"", R"({"event":"shop_open","parameters":{}})"},
               {"coins", R"({"event":"shop_open","parameters":{"arg":"coins"}})"}};
  // An empty arg leaves the parameters empty; "coins" is sent under the key "arg".
  for (const auto& c : cases) {
    engine::GameObject* object = engine::GameObject::Create("Button");
    // The object stays off until the fields are set, so the components are switched on with their
    // final values.
    object->SetActive(false);
    auto& button = object->AddComponent<engine::Button>();
    auto& sender = object->AddComponent<GUIAnalyticsButton>();
    sender.eventName = "shop_open";
    sender.arg = c.arg;
    object->SetActive(true);
    EXPECT_EQ(Sent([&] { button.Click(); }), std::vector<std::string>{c.sent});
  }

  engine::GameObject* object = engine::GameObject::Create("Remote");
  object->SetActive(false);
  auto& remote = object->AddComponent<RemoteSettingsEvent>();
  remote.key = "show_present";
  std::vector<bool> raised;
  // Attached before the object is switched on, so that a call made during activation is recorded
  // too.
  remote.onSettingsActive.AddListener([&](bool on) { raised.push_back(on); });
  object->SetActive(true);
  engine::LocalAnalytics::Instance().SetRemoteValue("show_present", true);
  EXPECT_EQ(raised, (std::vector<bool>{false, true}));
  // The analytics instance is shared, so the remote value is cleared for the tests that follow.
  engine::LocalAnalytics::Instance().Reset();
}

}  // namespace
