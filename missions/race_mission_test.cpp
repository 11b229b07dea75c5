#include "missions/race_mission.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "car_model/car_settings.h"
#include "car_model/tuning_state.h"
#include "city/map_projectable.h"
#include "core/game_data.h"
#include "core/game_state.h"
#include "core/global_events.h"
#include "core/gui_group.h"
#include "core/timed_popup.h"
#include "core/player_coins.h"
#include "core/spawn_points.h"
#include "core/string_extensions.h"
#include "driving/vexa_ai_waypoints_container.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/world.h"
#include "engine/widgets/image.h"
#include "engine/testing/reset_fixture.h"
#include "missions/count_down_camera.h"
#include "missions/countdown_controller.h"
#include "missions/mission_manager.h"
#include "missions/mission_scene_services.h"
#include "missions/missions_test_types.h"
#include "missions/race_car_v2.h"
#include "missions/race_ui.h"
#include "missions/race_waypoint.h"
#include "engine/net/network_view.h"
#include "engine/widgets/text.h"
#include "online/network_utility.h"
#include "online/profile.h"
#include "online/profile_holder.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class RaceProbe : public RaceMission {
 public:
  using RaceMission::GetFinalReward;
};

// A 100 m square circuit (points 0..3 clockwise from the origin), a grid of four places just
// before point 0 facing it, the race panel, the countdown with its camera, and the player's own
// car parked aside, on real physics and a real store.
class RaceMissionTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    test_missions::RegisterTypes(test_missions::WithCityLife::Yes);
    GameData::Load();
    GameState::SetCurrentCar("car_priora");
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetPosition({50, -0.5f, 50});
    ground->AddComponent<engine::BoxCollider>().size = {400, 1, 400};

    ownCar = CarSettings::FindCarById("car_priora")->InstantiateGameModel({-60, 0.5f, -40}, {}, nullptr);
    camera = GameObject::Create("CarCamera");
    MissionSceneServices::Hooks hooks;
    hooks.currentCar = [this] { return CarManagerCar(*ownCar); };
    hooks.carCamera = [this] { return &camera->transform(); };
    MissionSceneServices::Install(std::move(hooks));

    GameObject* countdown = GameObject::Create("CountdownController");
    countdown->SetActive(false);
    auto& controller = countdown->AddComponent<CountdownController>();
    controller.camera = &GameObject::Create("CountDownCamera")->AddComponent<CountDownCamera>();
    countdown->SetActive(true);

    GlobalEvents::onPlayerInCarStateChanged.Subscribe([this](bool in, Vexa_EnterExitCar* car) {
      if (in && car && &car->gameObject() == ownCar) ++ownCarBack;
    });
  }
  void TearDown() override {
    MissionSceneServices::Uninstall();
    ResetFixture::TearDown();
  }
  void ResetGame() override { GameData::Unload(); }

  // The race with `places` grid places; the mission starts it.
  RaceMission& MakeRace(int racers, int laps, int places = 4) {
    GameObject* go = GameObject::Create("Race");
    go->SetActive(false);
    GameObject* circuit = GameObject::Create("Circuit");
    circuit->transform().SetParent(&go->transform(), false);
    auto& container = circuit->AddComponent<Vexa_AIWaypointsContainer>();
    for (const Vector3& p : {Vector3(0, 0.5f, 0), Vector3(100, 0.5f, 0), Vector3(100, 0.5f, -100), Vector3(0, 0.5f, -100)}) {
      GameObject* point = GameObject::Create("Point");
      point->transform().SetParent(&circuit->transform(), false);
      point->transform().SetPosition(p);
      container.waypoints.emplace_back(&point->transform());
    }
    GameObject* grid = GameObject::Create("Grid");
    grid->transform().SetParent(&go->transform(), false);
    for (int i = 0; i < places; ++i) {
      GameObject* place = GameObject::Create("Place");
      place->transform().SetParent(&grid->transform(), false);
      place->transform().SetPosition({-20.f - 8.f * static_cast<float>(i / 2), 0.6f, i % 2 == 0 ? -2.5f : 2.5f});
      place->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    }
    grid->AddComponent<SpawnPoints>();
    race = &go->AddComponent<RaceProbe>();
    race->missionID = "race_circuit_1";
    race->racersCount = racers;
    race->laps = laps;
    race->startWithPreloader = false;
    race->lockAfterComplete = 0;
    race->logs = true;
    race->timerType = TimedMission::TimerType::UP;
    race->missionTime = 180;
    race->cityLifeEnabled = false;
    race->waypointPrefab = engine::Resources::Load<engine::Prefab>("prefabs/missions/race_waypoint");
    GameObject* screen = GameObject::Create("RaceUI");
    ui = &screen->AddComponent<RaceUI>();
    cover = &GameObject::Create("Cover")->AddComponent<GUIGroup>();
    cover->fade = false;
    cover->gameObject().SetActive(false);
    ui->preloaderUI = cover;
    race->ui = ui;
    go->SetActive(true);
    GameObject::Create("MissionManager")->AddComponent<MissionManager>().missions = {race};
    return *race;
  }

  RaceCarV2* PlayerProgress() const {
    return race->MissionPlayerCar.gameObject ? race->MissionPlayerCar.gameObject->GetComponent<RaceCarV2>() : nullptr;
  }
  // Starts the race and waits for Go (the preview and the countdown on game time).
  void StartAndGo() {
    race->StartMission();
    for (int i = 0; i < 1200 && !race->IsTimerActive(); ++i) world.Step();
    ASSERT_TRUE(race->IsTimerActive());
  }
  // The mission car at the waypoint it heads for, one physics step later.
  void PassNextWaypoint() {
    RaceCarV2* own = PlayerProgress();
    ASSERT_NE(own, nullptr);
    engine::Transform* point = race->waypoints->Get(own->CurrentWaypoint());
    auto* body = race->MissionPlayerCar.gameObject->GetComponent<engine::Rigidbody>();
    body->SetVelocity({});
    race->MissionPlayerCar.transform->SetPosition(point->Position() + Vector3(0, 0.3f, 0));
    world.StepSeconds(0.25f);
  }
  void Settle() { world.StepSeconds(3); }
  int CarsUnder(const GameObject& root) const {
    int cars = 0;
    for (auto* c : root.GetComponentsInChildren<Vexa_CarControllerV3>(true))
      if (&c->gameObject() != ownCar) ++cars;
    return cars;
  }
  int ActiveMarkers() const {
    int markers = 0;
    for (auto* m : race->GetComponentsInChildren<RaceWaypoint>(false)) markers += m->gameObject().ActiveInHierarchy();
    return markers;
  }

  engine::World world;
  GameObject* ownCar = nullptr;
  GameObject* camera = nullptr;
  RaceProbe* race = nullptr;
  RaceUI* ui = nullptr;
  GUIGroup* cover = nullptr;
  int ownCarBack = 0;
};

// The pay halves with each place behind the winner; the ranking puts finished cars first and
// otherwise the ones further on; a scene's maxPositionToWin of 0 reads as 1.
TEST_F(RaceMissionTest, RankingAndPayFollowTheProgressAndThePlace) {
  RaceMission& r = MakeRace(1, 0);
  r.maxPositionToWin = 0;
  r.Awake();
  EXPECT_EQ(r.maxPositionToWin, 1);

  // The nicknames: 29 different ones, two in CJK script (their UTF-8 lead bytes).
  const std::set<std::string> names(RaceMission::RANDOM_AI_NAMES.begin(), RaceMission::RANDOM_AI_NAMES.end());
  EXPECT_EQ(names.size(), 29u);
  EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return (n[0] & 0xF0) == 0xE0; }), 2);

  std::vector<RaceCarV2*> cars;
  for (int i = 0; i < 5; ++i) cars.push_back(&GameObject::Create("Car")->AddComponent<RaceCarV2>());
  const int paid[] = {500, 250, 125, 62, 31};
  for (int place = 0; place < 5; ++place) {
    r.AllRaceCars.assign(cars.begin(), cars.end());
    r.MissionPlayerCar = CarManagerCar(cars[place]->gameObject());
    EXPECT_EQ(r.PlayerPosition(), place);
    EXPECT_EQ(race->GetFinalReward(), paid[place]) << "place " << place;
  }

  const struct {
    const char* name;
    std::vector<float> progress;
    std::vector<bool> finished;
    std::vector<int> order;  // the cars' indexes, leader first
  } cases[] = {
      {"equal progress", {5, 7, 5}, {false, false, false}, {1, 0, 2}},
      {"a finished car leads whatever its progress", {5, 7, 5}, {false, false, true}, {2, 1, 0}},
      {"finished cars among themselves by progress", {9, 1, 3}, {true, false, true}, {0, 2, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    r.AllRaceCars.clear();
    for (std::size_t i = 0; i < c.progress.size(); ++i) {
      cars[i]->waypointPassedDistance = c.progress[i];
      cars[i]->distanceToNextWaypoint = 0;
      cars[i]->SetFinished(c.finished[i]);
      r.AllRaceCars.emplace_back(cars[i]);
    }
    r.OnUpdateLeaderboard();
    std::vector<float> ranked;
    for (const auto& car : r.AllRaceCars) ranked.push_back(car->TotalPassedDistance());
    for (std::size_t k = 0; k < c.order.size(); ++k) {
      EXPECT_EQ(r.AllRaceCars[k].Get(), cars[c.order[k]]) << "place " << k;
    }
  }
}

// The opponents' cars by kind, rating and spread: a miss at the spread is tried again at 100,
// and with nothing allowed the player's own car races at its mean tuning tier.
TEST_F(RaceMissionTest, AvailableOpponentsFollowTheKindTheRatingAndTheSpread) {
  TuningState tuned;
  tuned.pistonsTear = tuned.cylindersTear = tuned.clutchTear = tuned.gearBoxTear = tuned.exhaustTear = 3;
  tuned.fuelSystemTear = tuned.airSystemTear = tuned.turboTear = tuned.brakesTear = tuned.weightReduction = 3;
  GameData::SetString(StringExtensions::GetStableHashString("car_priora"), tuned.Serialize());
  using AI = RaceMission::AIType;
  const struct {
    const char* name;
    AI type;
    int rating;
    int spread;
    std::vector<std::string> aiCars;
    const char* current;
    std::map<std::string, int> expected;  // car id -> tier
  } cases[] = {
      {"every car near the rating", AI::ALL, 400, 5, {}, "car_priora", {{"car_concept", 0}, {"car_sport", 2}}},
      {"nothing within 30, found within 100", AI::ALL, 550, 30, {}, "car_priora", {{"car_sport", 4}}},
      {"nothing at all: the own car at its mean tier", AI::ALL, 1000, 30, {}, "car_priora", {{"car_priora", 3}}},
      {"the player's model only", AI::USER_CAR_ONLY, 200, 30, {"car_sport"}, "car_hatch", {{"car_hatch", 1}}},
      {"listed cars", AI::SPECIFIC, 300, 30, {"car_sedan", "car_coupe"}, "car_priora",
       {{"car_sedan", 3}, {"car_coupe", 1}}},
      {"listed cars out of reach", AI::SPECIFIC, 600, 30, {"car_sedan"}, "car_priora", {{"car_priora", 3}}},
      {"an unknown kind", static_cast<AI>(7), 300, 30, {}, "car_priora", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameState::SetCurrentCar(c.current);
    std::map<std::string, int> got;
    for (const auto& [car, tear] : RaceMission::GetAvailableAI(c.type, c.rating, c.spread, c.aiCars))
      got[car->id] = tear;
    EXPECT_EQ(got, c.expected);
  }
}

// A race alone is won; the first win pays double and unlocks the car the race locks; every end
// leaves no opponent and no marker behind and hands the own car back once.
TEST_F(RaceMissionTest, ALonelyRaceIsWonAndLeavesNothingBehind) {
  ASSERT_FALSE(CarSettings::FindCarById("car_coupe")->Available());
  MakeRace(1, 0);
  PlayerCoins::SetCoins(0);
  StartAndGo();
  EXPECT_EQ(race->AllRaceCars.size(), 1u);
  while (race->Started() && !race->Finished()) PassNextWaypoint();
  EXPECT_EQ(race->Result(), MissionResult::SUCCESS);
  Settle();
  EXPECT_EQ(PlayerCoins::Coins(), 1000);
  EXPECT_TRUE(CarSettings::FindCarById("car_coupe")->Available());
  EXPECT_EQ(CarsUnder(race->gameObject()), 0);
  EXPECT_EQ(ActiveMarkers(), 0);
  EXPECT_EQ(ownCarBack, 1);
  EXPECT_TRUE(ownCar->ActiveSelf());
  // The panel's exit button after the end hands nothing back again.
  ui->ExitRace();
  Settle();
  EXPECT_EQ(ownCarBack, 1);
}

// Opponents stand on the grid in neutral, see-through on their own material copies until Go;
// the grid's places bound the racers; a place behind the allowed ones fails the race.
TEST_F(RaceMissionTest, OpponentsAreSeeThroughUntilGoAndALowPlaceFails) {
  const struct {
    const char* name;
    int racers, places;
    std::size_t cars;
    bool opponentsFinishFirst;
    MissionResult result;
  } cases[] = {{"four racers, the player ahead", 4, 4, 4, false, MissionResult::SUCCESS},
               {"four racers on a grid of two", 4, 2, 2, false, MissionResult::SUCCESS},
               {"three far ahead", 4, 4, 4, true, MissionResult::FAILURE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    MakeRace(c.racers, 0, c.places);
    race->maxPositionToWin = 2;
    race->StartMission();
    for (int i = 0; i < 600 && !CountdownController::isActive(); ++i) world.Step();
    ASSERT_EQ(race->AllRaceCars.size(), c.cars);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "the grid has") > 0, c.places < c.racers);
    const engine::Material* shared = engine::Resources::Load<engine::Material>("Materials/car_body_gloss");
    for (const auto& car : race->AllRaceCars) {
      const bool player = &car->gameObject() == race->MissionPlayerCar.gameObject.Get();
      for (engine::MeshRenderer* renderer : race->CarShaderRenderers(car->gameObject())) {
        const engine::Material* m = renderer->SharedMaterial();
        EXPECT_EQ(m->IsKeywordEnabled("_USE_CLIP_THRESHOLD"), !player);
        if (!player) {
          EXPECT_TRUE(renderer->OwnsMaterial(m));
          EXPECT_FLOAT_EQ(m->GetFloat("_ThresholdOffset"), 0.35f);
          EXPECT_FLOAT_EQ(m->GetFloat("_ThresholdRange"), 0.4f);
        }
      }
    }
    EXPECT_FALSE(shared->IsKeywordEnabled("_USE_CLIP_THRESHOLD"));
    for (const auto& car : race->AllRaceCars)
      if (&car->gameObject() != race->MissionPlayerCar.gameObject.Get()) {
        const std::string& nick = car->playerConfig.nickname;
        EXPECT_NE(std::find(RaceMission::RANDOM_AI_NAMES.begin(), RaceMission::RANDOM_AI_NAMES.end(), nick),
                  RaceMission::RANDOM_AI_NAMES.end()) << nick;
      }
    for (int i = 0; i < 1200 && !race->IsTimerActive(); ++i) world.Step();
    for (const auto& car : race->AllRaceCars)
      for (engine::MeshRenderer* renderer : race->CarShaderRenderers(car->gameObject()))
        EXPECT_FALSE(renderer->SharedMaterial()->IsKeywordEnabled("_USE_CLIP_THRESHOLD"));
    if (c.opponentsFinishFirst)
      for (const auto& car : race->AllRaceCars)
        if (&car->gameObject() != race->MissionPlayerCar.gameObject.Get()) {
          car->SetFinished(true);
          car->waypointPassedDistance = 10000;
        }
    while (race->Started() && !race->Finished()) PassNextWaypoint();
    EXPECT_EQ(race->Result(), c.result);
    Settle();
    EXPECT_EQ(CarsUnder(race->gameObject()), 0);
    race->gameObject().SetActive(false);
    engine::Destroy(race->gameObject());
    world.Step();
  }
}

// The markers: the current one at the waypoint ahead with its gate, the next one smaller after
// it; on the last lap the line's marker shows the finish and no next one.
TEST_F(RaceMissionTest, MarkersShowTheWaypointAheadAndTheFinish) {
  MakeRace(1, 1);
  StartAndGo();
  auto check = [&](int current, bool finish, bool next) {
    ASSERT_TRUE(race->currentRaceWaypoint);
    RaceWaypoint& m = *race->currentRaceWaypoint;
    EXPECT_NEAR((m.transform().Position() - race->waypoints->Get(current)->Position()).magnitude(), 0, 0.01f);
    EXPECT_TRUE(m.triggerModel->ActiveSelf());
    EXPECT_EQ(m.finish->Enabled(), finish);
    EXPECT_EQ(m.image->Enabled(), !finish);
    EXPECT_FLOAT_EQ(m.GetComponent<MapProjectable>()->markerScale, 0.7f);
    EXPECT_EQ(static_cast<bool>(race->nextRaceWaypoint), next);
    if (next) {
      RaceWaypoint& n = *race->nextRaceWaypoint;
      EXPECT_NEAR((n.transform().Position() - race->waypoints->Get((current + 1) % 4)->Position()).magnitude(), 0,
                  0.01f);
      EXPECT_FALSE(n.triggerModel->ActiveSelf());
      EXPECT_FLOAT_EQ(n.GetComponent<MapProjectable>()->markerScale, 0.35f);
    }
  };
  check(1, false, true);
  // The lap counts at the line, the last point; a car is Finished from its last lap on.
  for (int i = 0; i < 2; ++i) PassNextWaypoint();
  EXPECT_EQ(PlayerProgress()->CurrentLap(), 0);
  EXPECT_FALSE(PlayerProgress()->Finished());
  PassNextWaypoint();
  EXPECT_EQ(PlayerProgress()->CurrentLap(), 1);
  EXPECT_TRUE(PlayerProgress()->Finished());
  EXPECT_EQ(race->LapPassed, 1);
  for (int i = 0; i < 3; ++i) PassNextWaypoint();  // on to point 3 of the last lap
  EXPECT_EQ(PlayerProgress()->CurrentLap(), 1);
  check(3, true, false);
  PassNextWaypoint();
  EXPECT_EQ(race->Result(), MissionResult::SUCCESS);
  Settle();
  EXPECT_EQ(ActiveMarkers(), 0);
}

// A lap beats a stored best of 0 or a slower one (stored, popup); a slower lap leaves the best.
TEST_F(RaceMissionTest, ALapReplacesOnlyAMissingOrSlowerBest) {
  MakeRace(1, 0);
  auto popup = &GameObject::Create("NewRecord")->AddComponent<TimedPopup>();
  popup->fade = false;
  popup->gameObject().SetActive(false);
  ui->newRecordPopup = popup;
  auto run = [&](float stored) {
    race->SetBestRaceTime(stored);
    popup->gameObject().SetActive(false);
    StartAndGo();
    world.StepSeconds(2);
    while (race->Started() && !race->Finished()) PassNextWaypoint();
    const bool shown = popup->gameObject().ActiveSelf();
    Settle();
    return std::pair(race->BestRaceTime(), shown);
  };
  const auto [lap, firstShown] = run(0);
  EXPECT_GT(lap, 2);
  EXPECT_TRUE(firstShown);
  EXPECT_FLOAT_EQ(GameData::GetFloat("race_circuit_1_best_time"), lap);
  const auto [beaten, beatShown] = run(lap + 10);
  EXPECT_NEAR(beaten, lap, 0.05f);
  EXPECT_TRUE(beatShown);
  const auto [kept, keptShown] = run(1);
  EXPECT_FLOAT_EQ(kept, 1);
  EXPECT_FALSE(keptShown);
}

// Cancelled in the preview: the cover over the clean-up, no countdown afterwards; cancelled
// while racing or restarted: the own car back once per run and nothing left.
TEST_F(RaceMissionTest, CancelAndRestartCleanUpOnce) {
  MakeRace(4, 0);
  engine::LogCapture log;
  race->StartMission();
  world.StepSeconds(1.5f);
  ASSERT_TRUE(race->Started());
  ui->CloseMission();
  bool covered = false;
  for (int i = 0; i < 120; ++i) {
    world.Step();
    covered = covered || cover->gameObject().ActiveSelf();
  }
  world.StepSeconds(10);
  EXPECT_TRUE(covered);
  EXPECT_EQ(log.Count("Countdown started"), 0);
  EXPECT_FALSE(CountdownController::isActive());
  EXPECT_EQ(CarsUnder(race->gameObject()), 0);
  EXPECT_EQ(ownCarBack, 1);

  StartAndGo();
  PassNextWaypoint();
  race->RestartMission();
  for (int i = 0; i < 1200 && race->IsTimerActive(); ++i) world.Step();
  for (int i = 0; i < 1200 && !race->IsTimerActive(); ++i) world.Step();
  ASSERT_TRUE(race->IsTimerActive());
  EXPECT_EQ(ownCarBack, 2);
  EXPECT_EQ(CarsUnder(race->gameObject()), 4);  // this run's three opponents and its race car
  ui->CloseMission();
  world.StepSeconds(5);
  EXPECT_EQ(ownCarBack, 3);
  EXPECT_EQ(CarsUnder(race->gameObject()), 0);
  EXPECT_EQ(ActiveMarkers(), 0);
}

// The race car's progress travels through the car's view, observed once; each opponent's plate
// shows its nickname and the placeholder avatar, without a health bar.
TEST_F(RaceMissionTest, TheRaceCarIsObservedAndOpponentsWearTheirNames) {
  auto& avatars = GameObject::Create("NetworkUtility")->AddComponent<NetworkUtility>();
  avatars.imagePlaceholder = NetworkUtility::CreateSprite("placeholder", 4, 4);
  MakeRace(3, 0);
  StartAndGo();
  auto* view = race->MissionPlayerCar.nexoView.Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(std::count_if(view->observedComponents.begin(), view->observedComponents.end(),
                          [&](const auto& c) { return c.Get() == PlayerProgress(); }),
            1);
  int plates = 0;
  for (const auto& car : race->AllRaceCars) {
    if (!car || car.Get() == PlayerProgress()) continue;
    auto* profile = car->GetComponentInChildren<Profile>(true);
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(profile->holder);
    ProfileHolder& plate = *profile->holder;
    EXPECT_EQ(plate.nicknameText->text, car->playerConfig.nickname);
    EXPECT_NE(std::find(RaceMission::RANDOM_AI_NAMES.begin(), RaceMission::RANDOM_AI_NAMES.end(), plate.nicknameText->text),
              RaceMission::RANDOM_AI_NAMES.end());
    EXPECT_EQ(plate.avatarImage->sprite, avatars.imagePlaceholder);
    EXPECT_FALSE(plate.healthBar->ActiveSelf());
    ++plates;
  }
  EXPECT_EQ(plates, 2);
}

}  // namespace
