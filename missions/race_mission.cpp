/*
 * Runs a lap race on top of TimedMission, with a player car and AI opponents on a grid.
 * OnMissionStart picks the opponents' strength, fills the grid and leads to the countdown, whose
 * completion releases the cars. After that the waypoint events of the RaceCarV2 components drive
 * laps, records, markers and the finish, while a routine keeps AllRaceCars sorted, so that a car's
 * index is its place. The endings meet in OnExitRace, which clears opponents, listeners and the
 * mission car once per start. The grid place must be chosen before any car is created, since both
 * the player's spawn and the opponents' loop depend on it.
 */
#include "missions/race_mission.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "car_model/car_settings.h"
#include "car_model/car_state.h"
#include "car_model/tuning_config.h"
#include "car_model/tuning_controller.h"
#include "core/coroutine_utility.h"
#include "core/game_data.h"
#include "core/game_state.h"
#include "core/global_audio_system.h"
#include "core/player_coins.h"
#include "core/prefab_pool.h"
#include "core/spawn_points.h"
#include "city/map_projectable.h"
#include "driving/car_behaviour.h"
#include "driving/gasoline.h"
#include "driving/i_car_state_holder.h"
#include "driving/vexa_ai_waypoints_container.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/log/format.h"
#include "engine/net/network_view.h"
#include "missions/countdown_controller.h"
#include "missions/mission_scene_services.h"
#include "missions/race_car_controller.h"
#include "missions/race_ui.h"
#include "missions/race_waypoint.h"
#include "online/network_utility.h"
#include "online/profile.h"
#include "online/profile_holder.h"

namespace {

constexpr const char* CAR_SHADER = "TZ_Car_Shader";
constexpr const char* CLIP_KEYWORD = "_USE_CLIP_THRESHOLD";
// Offset and range are written whenever the keyword is switched on; switching it off leaves them
// on the material.
constexpr float CLIP_OFFSET = 0.35f;
constexpr float CLIP_RANGE = 0.4f;
/// Real seconds a returned waypoint marker waits in the pool.
constexpr float MARKER_CACHE_TIME = 10;

// Without a car camera in the scene the call does nothing.
void SetCarCameraActive(bool active) {
  if (engine::Transform* camera = MissionSceneServices::CarCamera()) camera->gameObject().SetActive(active);
}

}  // namespace

// Our own nicknames: gamer tags, titles, given names and a few made-up characters, the last two
// in Japanese script.
const std::array<const char*, 29> RaceMission::RANDOM_AI_NAMES = {
    "PLAYER 1", "PLAYER 2", "Rookie", "The Champion", "NightOwl", "GearGrinder", "Apex_Hunter",
    "Turbo Tortle", "Drift_Kid", "Mira", "Tomas", "Ilka", "Brann", "Odalys", "Kestrel", "Captain Velloro",
    "Sir Skidmark", "Lady Nitro", "Professor Brakes", "Zipwell", "Quickfox_77", "PitStop", "Redline Rex",
    "Fennick", "Asphalt Ada", "Lumetta", "Vex Orrin", "\xe5\xa4\x9c\xe9\xa2\xa8",
    "\xe9\x9b\xa8\xe6\xa3\xae\xe3\x82\xb1\xe3\x82\xa4"};

// The upper bound counts as exclusive, so the index runs from 0 to 28. Draws are independent, and
// two opponents may get the same name.
std::string RaceMission::RANDOM_AI_NAME() {
  return RANDOM_AI_NAMES[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(RANDOM_AI_NAMES.size())))];
}

void RaceMission::Describe(engine::Fields& f) {
  TimedMission::Describe(f);
  f("reward", reward);
  f("racersCount", racersCount);
  f("laps", laps);
  f("maxPositionToWin", maxPositionToWin);
  f("waypoints", waypoints);
  f("spawn", spawn);
  f("waypointPrefab", waypointPrefab);
  f("simpleAiNavigation", simpleAiNavigation);
  f("aiType", aiType);
  f("usePlayerCarWeight", usePlayerCarWeight);
  f("aiWeight", aiWeight);
  f("aiWeightSpread", aiWeightSpread);
  f("aiCars", aiCars);
}

// ---- creation ----

void RaceMission::Awake() {
  TimedMission::Awake();
  // References already set are kept; otherwise the children are searched, inactive ones included.
  if (!spawn) spawn.Reset(GetComponentInChildren<SpawnPoints>(true));
  if (!waypoints) waypoints.Reset(GetComponentInChildren<Vexa_AIWaypointsContainer>(true));
  // raceUI stays null when the panel is of another type, so its users test it first.
  raceUI.Reset(dynamic_cast<RaceUI*>(ui.Get()));
  PlayerSpawnNumber = OnRefreshPlayerSpawnNumber();
  SetTimerUpdateTime(0.1f);
  // PlayerPosition() counts from 0 and is compared with "less than", so a limit of 0 would make
  // winning impossible.
  if (maxPositionToWin <= 0) maxPositionToWin = 1;
  // OnExitRace shows and hides the preloader itself.
  endWithPreloader = false;
  TZShader = engine::Shader::Find(CAR_SHADER);
}

// ---- values ----

std::string RaceMission::BestTimeKey(const std::string& missionId) { return engine::Format("{0}_best_time", missionId); }

float RaceMission::BestRaceTime() const { return GameData::GetFloat(BestTimeKey(missionID)); }

void RaceMission::SetBestRaceTime(float value) { GameData::SetFloat(BestTimeKey(missionID), value); }

// The race is run over laps + 1 rounds, because OnLapChanged finishes when the passed laps exceed
// laps. With laps = 2 and a 400 m circuit this gives 1200. Without a circuit it is 0.
float RaceMission::RacePathDistance() const {
  return waypoints ? waypoints->PathDistance() * static_cast<float>(laps + 1) : 0.f;
}

// Zero-based place, read from the order that the last OnUpdateLeaderboard pass left, so it can lag
// behind the track by one update interval. 0 means first, and is also the answer when there is no
// mission car or the list does not hold it.
int RaceMission::PlayerPosition() const {
  if (!MissionPlayerCar.gameObject) return 0;
  const RaceCarV2* own = MissionPlayerCar.gameObject->GetComponent<RaceCarV2>();
  for (std::size_t i = 0; i < AllRaceCars.size(); ++i)
    if (AllRaceCars[i].Get() == own) return static_cast<int>(i);
  return 0;
}

bool RaceMission::IsPlayerCar(const RaceCarV2& car) const {
  // Offline the mission car is the one car driven on this device; an opponent model without an
  // AI driver would read as driven locally too.
  return MissionPlayerCar.gameObject && &car.gameObject() == MissionPlayerCar.gameObject.Get();
}

// Six racers on a grid of four places give 4. The result is at least 1, even with no grid or a
// racersCount of 0, so the random draw for the player's place has a valid range.
int RaceMission::RacersOnGrid() const {
  if (!spawn) return 1;
  return std::max(1, std::min(racersCount, spawn->Count()));
}

int RaceMission::GetFinalReward() {
  // reward / 2^place, in floating point, truncated; a far place stays 0, never wraps.
  const double paid = static_cast<double>(reward) / std::max(0.0, std::pow(2.0, PlayerPosition()));
  if (!std::isfinite(paid)) return 0;
  return static_cast<int>(std::clamp(std::trunc(paid), static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

int RaceMission::OnRefreshPlayerSpawnNumber() {
  return engine::Random::Range(0, RacersOnGrid());
}

// A missing grid, an index outside it or an empty place falls back to the base mission's spawn.
engine::Transform& RaceMission::GetPlayerCarSpawn() {
  if (spawn) {
    const auto& places = spawn->points();
    if (PlayerSpawnNumber >= 0 && PlayerSpawnNumber < static_cast<int>(places.size()) && places[PlayerSpawnNumber])
      return *places[PlayerSpawnNumber];
  }
  return TimedMission::GetPlayerCarSpawn();
}

// ---- opponents' cars ----

std::map<const CarState*, int> RaceMission::GetAvailableAI(AIType aiType, int rating, int spread,
                                                            const std::vector<std::string>& aiCars) {
  CarSettings::CarTears found;
  std::vector<std::string> ids = aiCars;
  switch (aiType) {
    case AIType::ALL:
      found = CarSettings::FindCarsByCloserWeight(rating, spread);
      if (found.empty()) found = CarSettings::FindCarsByCloserWeight(rating, 100);
      break;
    case AIType::USER_CAR_ONLY:
      // The caller's list is replaced by the current car alone, and the rest is the same search as
      // for SPECIFIC.
      ids = {GameState::CurrentCar()};
      [[fallthrough]];
    case AIType::SPECIFIC:
      found = CarSettings::FindCarsByCloserWeight(ids, rating, spread);
      if (found.empty()) found = CarSettings::FindCarsByCloserWeight(ids, rating, 100);
      break;
    default: return {};
  }
  std::map<const CarState*, int> result;
  for (const auto& [car, tear] : found) result.emplace(car, tear);
  if (result.empty()) {
    if (const CarState* own = CarSettings::FindCarById(GameState::CurrentCar())) {
      const std::optional<TuningState> state = TuningController::GetTuningState(own);
      const float average = state ? state->AverageTear() : 0.f;
      result.emplace(own, static_cast<int>(average));
    }
  }
  return result;
}

// ---- clip threshold ----

std::vector<engine::MeshRenderer*> RaceMission::CarShaderRenderers(engine::GameObject& car) const {
  std::vector<engine::MeshRenderer*> found;
  if (!TZShader) return found;
  for (engine::MeshRenderer* renderer : car.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    const engine::Material* shared = renderer->SharedMaterial();
    if (shared && shared->shader() == TZShader) found.push_back(renderer);
  }
  return found;
}

void RaceMission::OnOffClipThreshold(const std::vector<engine::MeshRenderer*>& renderers, bool enable) {
  // Each renderer's own copies: the catalogue's shared materials dress the player's and the
  // garage cars too, which stay opaque.
  for (engine::MeshRenderer* renderer : renderers) {
    for (engine::Material* material : renderer->materials()) {
      if (!material) continue;
      if (enable) {
        material->SetFloat("_ThresholdOffset", CLIP_OFFSET);
        material->SetFloat("_ThresholdRange", CLIP_RANGE);
        material->EnableKeyword(CLIP_KEYWORD);
      } else {
        material->DisableKeyword(CLIP_KEYWORD);
      }
    }
  }
}

// ---- start ----

engine::Routine RaceMission::OnMissionStart() {
  // Arms OnExitRace for this run; left true, the exit would skip its clean-up.
  exited_ = false;
  const CarManagerCar current = MissionSceneServices::CurrentCar();
  if (current.controller) {
    const float mass = current.rigidbody ? current.rigidbody->mass : 0.f;
    const int rating = TuningConfig::CalculateRating(*current.controller, mass);
    // aiWeight is overwritten in place, so a change lasts into later starts. A completed race can
    // only get harder: 300 against a rating of 350 becomes 350, against 250 it stays 300.
    if (usePlayerCarWeight)
      aiWeight = rating;
    else if (IsCompleted())
      aiWeight = std::max(aiWeight, rating);
  }
  AvailableAiCars = GetAvailableAI(aiType, aiWeight, aiWeightSpread, aiCars);
  LapPassed = 0;
  if (raceUI) raceUI->OnUpdateBestTime(BestRaceTime());
  Log(engine::Format("Best lap {0:0.000} s", BestRaceTime()));
  if (spawn && spawn->Count() < racersCount)
    engine::Debug::LogWarning("Race {0}: the grid has {1} places for {2} racers; {1} race", missionID, spawn->Count(),
                              racersCount);
  // Drawn anew for each start and before the cars: the player's spawn is read from this number,
  // and CreateOpponentsAsync leaves that place free.
  PlayerSpawnNumber = OnRefreshPlayerSpawnNumber();
  AllRaceCars.clear();
  CreatePlayerCar();
  if (MissionPlayerCar.gameObject) {
    // The player enters the list first and so ranks first until the leaderboard has been sorted.
    if (RaceCarV2* own = MissionPlayerCar.gameObject->GetComponent<RaceCarV2>()) AllRaceCars.emplace_back(own);
  }
  // The player's car is held until OnCountdownCompleted gives the control back.
  if (MissionPlayerCar.controller) MissionPlayerCar.controller->canControl = false;
  Log(engine::Format("Grid place {0}", PlayerSpawnNumber));
  co_await CreateOpponentsAsync();
  OnRaceReady();
  co_await engine::Wait::NextFrame();
}

CarManagerCar RaceMission::OnCreatePlayerCar() {
  CarManagerCar car = TimedMission::OnCreatePlayerCar();
  // Headlights go on only if the mission applies its own time of day and that is night.
  if (car && applyDayTime && dayTime == DayTime::NIGHT && car.controller) {
    car.controller->lowBeamHeadLightsOn = true;
    car.controller->highBeamHeadLightsOn = true;
  }
  return car;
}

void RaceMission::OnPlayerCarCreated(CarManagerCar& playerCar) {
  TimedMission::OnPlayerCarCreated(playerCar);
  if (!playerCar.gameObject) return;
  if (CarBehaviour* behaviour = playerCar.behaviour.Get()) {
    behaviour->SetChasis(CarBehaviour::ChasisType::COMBINED);
    behaviour->dynamicChasisType = false;
  }
  RaceCarV2* raceCar = playerCar.gameObject->GetComponent<RaceCarV2>();
  if (!raceCar) raceCar = &playerCar.gameObject->AddComponent<RaceCarV2>();
  raceCar->type = RaceCarV2::Type::WAYPOINTS;
  // The circuit must be set before Reset(), which chooses the first target from it.
  raceCar->waypoints = waypoints;
  playerCar.raceCar.Reset(raceCar);
  if (playerCar.gasoline) playerCar.gasoline->SetEnabled(false);
  const int token = raceCar->onWaypointChanged.Subscribe(
      [this](RaceCarV2* car, int waypoint) { OnPlayerWaypointChanged(car, waypoint); });
  // The token is kept beside a reference to the car, so that the exit can unsubscribe if the car
  // still exists.
  listeners_.push_back({engine::Ref<RaceCarV2>(raceCar), token});
  raceCar->playerConfig = OnCreatePlayerConfig(playerCar);
  raceCar->Reset();
  // The other players' copies follow the race car's progress through its view.
  if (playerCar.nexoView) playerCar.nexoView->AddObserved(*raceCar);
}

RaceCarV2::PlayerConfig RaceMission::OnCreatePlayerConfig(CarManagerCar& car) {
  RaceCarV2::PlayerConfig config;
  config.nickname = GameState::ConnectionConfig().nickname;
  config.nexoView = car.nexoView;
  return config;
}

RaceCarV2::PlayerConfig RaceMission::OnCreateOpponentConfig(CarManagerCar& car) {
  RaceCarV2::PlayerConfig config;
  config.nexoView = car.nexoView;
  config.nickname = RANDOM_AI_NAME();
  return config;
}

// Builds one car per frame to spread the cost of the models. A place whose car cannot be created
// is skipped, and the race runs with fewer cars.
engine::Routine RaceMission::CreateOpponentsAsync() {
  const int racers = RacersOnGrid();
  for (int i = 0; i < racers; ++i) {
    if (i == PlayerSpawnNumber) continue;
    CarManagerCar car = OnCreateOpponent(i);
    if (!car.gameObject) continue;
    auto* raceCar = dynamic_cast<RaceCarV2*>(car.raceCar.Get());
    // The config comes before OnOpponentCreated, which reads the nickname for the name plate.
    if (raceCar) raceCar->playerConfig = OnCreateOpponentConfig(car);
    OnOpponentCreated(car);
    // Neutral gear holds the AI on its place, and the clip threshold stays on, until
    // OnCountdownCompleted undoes both.
    if (auto* driver = car.gameObject->GetComponent<RaceCarController>()) driver->NeutralGear = true;
    OnOffClipThreshold(CarShaderRenderers(*car.gameObject), true);
    if (raceCar) AllRaceCars.emplace_back(raceCar);
    co_await engine::Wait::NextFrame();
  }
}

// Draws a model with equal chances among the candidates, so the same one may appear several times.
// An empty car is returned when there is no candidate, no grid place or no model; the caller takes
// that as "leave this place empty". The model is parented to the mission.
CarManagerCar RaceMission::OnCreateOpponent(int index) {
  if (AvailableAiCars.empty() || !spawn) return {};
  const auto& places = spawn->points();
  if (index < 0 || index >= static_cast<int>(places.size()) || !places[index]) return {};
  auto entry = AvailableAiCars.begin();
  // A map has no random access, hence the walk from begin(). The list was checked for being empty
  // above, so the range holds at least one entry.
  std::advance(entry, engine::Random::Range(0, static_cast<int>(AvailableAiCars.size())));
  engine::Transform& place = *places[index];
  engine::GameObject* model = entry->first->InstantiateAIModel(place.Position(), place.Rotation(), &transform());
  if (!model) return {};
  CarManagerCar car(*model);
  // The AI driver brings the progress component; a model without one gets it here.
  RaceCarV2* raceCar = model->GetComponent<RaceCarV2>();
  if (!raceCar) raceCar = &model->AddComponent<RaceCarV2>();
  car.raceCar.Reset(raceCar);
  if (auto* driver = model->GetComponent<RaceCarController>()) car.aiController.Reset(driver);
  return car;
}

void RaceMission::OnOpponentCreated(CarManagerCar& opponent) {
  engine::Debug::Log("OnOpponentCreated {0}", opponent.gameObject->Name());
  if (CarBehaviour* behaviour = opponent.behaviour.Get()) {
    behaviour->SetChasis(CarBehaviour::ChasisType::COMBINED);
    behaviour->dynamicChasisType = false;
  }
  RaceCarV2* raceCar = opponent.gameObject->GetComponent<RaceCarV2>();
  if (!raceCar) {
    raceCar = &opponent.gameObject->AddComponent<RaceCarV2>();
    opponent.raceCar.Reset(raceCar);
  }
  raceCar->type = RaceCarV2::Type::WAYPOINTS;
  raceCar->waypoints = waypoints;
  raceCar->Reset();
  const int token = raceCar->onWaypointChanged.Subscribe(
      [this](RaceCarV2* car, int waypoint) { OnOpponentWaypointChanged(car, waypoint); });
  listeners_.push_back({engine::Ref<RaceCarV2>(raceCar), token});
  RaceCarController* driver = opponent.gameObject->GetComponent<RaceCarController>();
  if (driver) {
    driver->UseSimpleNavigation = simpleAiNavigation;
    driver->headLightsOn = applyDayTime && dayTime == DayTime::NIGHT;
  } else {
    // It keeps its grid place rather than following the player's controls.
    engine::Debug::Log("Race {0}: opponent {1} has no RaceCarController", missionID, opponent.gameObject->Name());
    if (opponent.controller) opponent.controller->canControl = false;
  }
  // The tear is looked up again by car id, since the opponent does not carry its entry from
  // AvailableAiCars. Without a state holder or a match it stays 0.
  int tear = 0;
  for (const auto& [car, carTear] : AvailableAiCars)
    if (opponent.stateHolder && car->id == opponent.stateHolder->CarId()) tear = carTear;
  if (TuningController* tuning = opponent.tuningController.Get()) {
    tuning->Initialize();
    tuning->ApplyRandomState(tear, false, true);
  }
  ShowNamePlate(opponent, raceCar->playerConfig.nickname);
  if (driver) driver->Refresh();
}

// The plate is optional: without a profile or a holder nothing is shown, and the text and the
// avatar are filled independently of each other.
void RaceMission::ShowNamePlate(CarManagerCar& car, const std::string& nickname) {
  Profile* profile = car.gameObject->GetComponentInChildren<Profile>(true);
  ProfileHolder* plate = profile ? profile->GetHolder(false, true) : nullptr;
  if (!plate) return;
  if (plate->nicknameText) plate->nicknameText->text = nickname;
  NetworkUtility* avatars = NetworkUtility::Instance();
  if (plate->avatarImage && avatars) plate->avatarImage->sprite = avatars->imagePlaceholder;
}

void RaceMission::OnRaceReady() {
  SetCarCameraActive(false);
  CountdownController::SetCameraActive(true, MissionPlayerCar.transform.Get());
  // The countdown camera shows the player's car during this delay, before the count itself begins.
  CoroutineUtility::Do(*this, [this] { StartCountDown(); }, COUNTDOWN_DELAY);
}

// ---- countdown and go ----

void RaceMission::StartCountDown() {
  // The panel is registered before the base class starts the count, so that it is already
  // listening when the count begins.
  if (raceUI) CountdownController::AddCallback(raceUI.Get());
  TimedMission::StartCountDown();
}

void RaceMission::OnCountdownStarted() {
  TimedMission::OnCountdownStarted();
  Log("Countdown started");
  // Puts the markers up during the countdown, so the first target is visible before the go.
  RefreshRaceWaypoints();
}

void RaceMission::OnCountdownUpdate(int time) {
  TimedMission::OnCountdownUpdate(time);
  Log(engine::Format("Countdown {0}", time));
  // The view returns to the car camera at count 1, ahead of the moment when the player gets
  // control.
  if (time == 1) {
    SetCarCameraActive(true);
    CountdownController::SetCameraActive(false, nullptr);
  }
}

void RaceMission::OnCountdownCompleted() {
  TimedMission::OnCountdownCompleted();
  Log("Go");
  leaderboard_ = StartRoutine(LeaderboardRoutine());
  // The two kinds of car are released differently: the player through canControl, an AI car by
  // leaving neutral. An AI model without a RaceCarController is passed over here and keeps its
  // place.
  for (const auto& car : AllRaceCars) {
    if (!car) continue;
    if (IsPlayerCar(*car)) {
      if (auto* controller = car->GetComponent<Vexa_CarControllerV3>()) controller->canControl = true;
    } else if (auto* driver = car->GetComponent<RaceCarController>()) {
      driver->NeutralGear = false;
    }
  }
  for (const auto& car : AllRaceCars)
    if (car && !IsPlayerCar(*car)) OnOffClipThreshold(CarShaderRenderers(car->gameObject()), false);
  StartMissionTimer();
}

// ---- ranking ----

engine::Routine RaceMission::LeaderboardRoutine() {
  co_await engine::Wait::NextFrame();
  while (Started() && !Finished()) {
    OnUpdateLeaderboard();
    co_await engine::Wait::Seconds(LEADERBOARD_UPDATE_TIME);
  }
}

// Sorts the leader to index 0. Both loops run over the full list, and the swap on "i is higher
// than j" is what yields descending order: distances 10, 30, 20 stay as they are for i = 0, become
// 30, 10, 20 for i = 1 and 30, 20, 10 for i = 2. Starting j at i + 1 with the same test would
// reverse the result. Empty references are skipped and keep their index.
void RaceMission::OnUpdateLeaderboard() {
  const std::size_t n = AllRaceCars.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      if (i == j || !AllRaceCars[i] || !AllRaceCars[j]) continue;
      if (IsCarHigherInLeaderboard(*AllRaceCars[i], *AllRaceCars[j])) std::swap(AllRaceCars[i], AllRaceCars[j]);
    }
}

// The finished flag outweighs any distance. Equal cars give false both ways, so they are not
// swapped.
bool RaceMission::IsCarHigherInLeaderboard(const RaceCarV2& car1, const RaceCarV2& car2) {
  if (car1.Finished() != car2.Finished()) return car1.Finished();
  return car1.TotalPassedDistance() > car2.TotalPassedDistance();
}

// ---- waypoints and laps ----

void RaceMission::OnOpponentWaypointChanged(RaceCarV2* car, int /*waypoint*/) {
  if (car) car->SetFinished(car->CurrentLap() >= laps);
}

void RaceMission::OnPlayerWaypointChanged(RaceCarV2* car, int waypoint) {
  if (!car) return;
  car->SetFinished(car->CurrentLap() >= laps);
  // LapPassed remembers the lap already handled, which tells a lap change from an ordinary
  // checkpoint. The checkpoint sound is for the latter.
  if (car->CurrentLap() != LapPassed) {
    LapPassed = car->CurrentLap();
    OnLapChanged();
  } else if (!Finished()) {
    if (GlobalAudioSystemConfig* config = GlobalAudioSystem::Config())
      GlobalAudioSystem::PlayGuiSound(config->checkpointPassedClip, 0.9f);
  }
  // Runs after the lap handling, so the markers follow the car's new target.
  RefreshRaceWaypoints();
  Log(engine::Format("Waypoint changed {0}", waypoint));
}

// A best of 0 stands for "no record yet": 62.5 against 0 gives 62.5, against 60 it gives 60.
float RaceMission::OnUpdateBestRaceTime(float current, float best) {
  return current < best || best == 0 ? current : best;
}

void RaceMission::OnLapChanged() {
  const float stored = BestRaceTime();
  // The mission timer holds the time of this lap only. It must be read before it is set back to 0
  // below, which starts the next lap's time.
  const float lap = MissionTimer();
  const float best = OnUpdateBestRaceTime(lap, stored);
  if (best != stored) {
    SetBestRaceTime(best);
    if (raceUI) {
      raceUI->ShowNerRecordPopup();
      raceUI->OnUpdateBestTime(best);
    }
  }
  Log(engine::Format("Lap time {0:0.000} s, best {1:0.000} s, place {2}", lap, best, PlayerPosition() + 1));
  SetMissionTimer(0);
  Log(engine::Format("Lap changed {0}", LapPassed));
  // With laps = 2, passing the line for the first time goes on, the second time announces the last
  // lap, and the third finishes the race. A maxPositionToWin of 3 accepts the indices 0, 1 and 2.
  if (LapPassed > laps) {
    FinishMission(PlayerPosition() < maxPositionToWin ? MissionResult::SUCCESS : MissionResult::FAILURE);
    return;
  }
  if (LapPassed == laps && raceUI) raceUI->ShowLastLapPopup();
  if (GlobalAudioSystemConfig* config = GlobalAudioSystem::Config())
    GlobalAudioSystem::PlayGuiSound(config->lapPassedClip, 1);
}

// ---- markers ----

RaceWaypoint* RaceMission::TakeMarker() {
  engine::GameObject* copy = PrefabPool::InstantiatePooledObj(waypointPrefab, transform().Position(),
                                                              transform().Rotation(), &transform());
  if (!copy) return nullptr;
  RaceWaypoint* marker = copy->GetComponent<RaceWaypoint>();
  if (!marker) {
    engine::Debug::LogWarning("Race {0}: the waypoint marker has no RaceWaypoint", missionID);
    PrefabPool::Destroy(waypointPrefab, copy, MARKER_CACHE_TIME);
  }
  return marker;
}

// The caller's reference is cleared in every case, so a marker cannot be returned twice through
// it.
void RaceMission::ReturnMarker(engine::Ref<RaceWaypoint>& marker) {
  if (marker) PrefabPool::Destroy(waypointPrefab, &marker->gameObject(), MARKER_CACHE_TIME);
  marker.Reset();
}

// Dresses a pooled marker completely, because it may come back from another role. Only the current
// target has its trigger model active; the next one is drawn at half the map scale. If the circuit
// has no such waypoint, the marker stays where it is.
void RaceMission::PlaceMarker(RaceWaypoint& marker, int waypoint, bool finish, bool current) {
  if (engine::Transform* place = waypoints ? waypoints->Get(waypoint) : nullptr)
    marker.transform().SetPositionAndRotation(place->Position(), place->Rotation());
  if (marker.finish) marker.finish->SetEnabled(finish);
  if (marker.image) marker.image->SetEnabled(!finish);
  if (marker.triggerModel) marker.triggerModel->SetActive(current);
  if (auto* map = marker.GetComponentInChildren<MapProjectable>(true)) {
    map->markerScale = current ? WAYPOINT_MARKER_SCALE : WAYPOINT_MARKER_SCALE / 2;
    map->Refresh();
  }
}

void RaceMission::RefreshRaceWaypoints() {
  if (!MissionPlayerCar.gameObject || !waypointPrefab) return;
  const RaceCarV2* own = MissionPlayerCar.gameObject->GetComponent<RaceCarV2>();
  if (!own) return;
  const int count = waypoints ? waypoints->Count() : 0;
  if (count <= 0) return;
  const int w = own->CurrentWaypoint();
  const bool lastLap = own->CurrentLap() == laps;
  if (!currentRaceWaypoint) currentRaceWaypoint.Reset(TakeMarker());
  if (!currentRaceWaypoint) return;
  // The finish is the circuit's last point on the last lap. With four points, target 2 marks the
  // next marker as the finish; target 3 is the finish itself, and no next marker is shown.
  const bool currentIsFinish = lastLap && w + 1 == count;
  PlaceMarker(*currentRaceWaypoint, w, currentIsFinish, true);
  if (currentIsFinish) {
    ReturnMarker(nextRaceWaypoint);
    return;
  }
  // The old marker is held in a copy, since ReturnMarker clears the reference it is given. It goes
  // back after the new one is taken, so the pool picks while the old one is still out.
  engine::Ref<RaceWaypoint> previous = nextRaceWaypoint;
  nextRaceWaypoint.Reset(TakeMarker());
  ReturnMarker(previous);
  if (nextRaceWaypoint) PlaceMarker(*nextRaceWaypoint, (w + 1) % count, lastLap && w + 2 == count, false);
}

void RaceMission::RemoveRaceWaypoints() {
  ReturnMarker(currentRaceWaypoint);
  ReturnMarker(nextRaceWaypoint);
}

// ---- ending ----

engine::Routine RaceMission::FinishMissionCoroutine(MissionResult result) {
  // Place, field size and coins are read before the ending runs: OnExitRace empties AllRaceCars,
  // and PlayerPosition() would then answer 0.
  const int place = PlayerPosition() + 1;
  const int racers = static_cast<int>(AllRaceCars.size());
  const int coinsBefore = PlayerCoins::Coins();
  co_await RaceFinish(result);
  Log(engine::Format("Result {0}: place {1} of {2}, coins {3}", MissionResultName(result), place, racers,
                     PlayerCoins::Coins() - coinsBefore));
}

engine::Routine RaceMission::RaceFinish(MissionResult result) {
  // A plain cancel keeps one preloader up over both the base ending and the exit. A restart or a
  // finished race skips this branch.
  if (result == MissionResult::CANCEL && !IsRestarting()) {
    if (ui) co_await ui->ShowPreloaderAsync();
    co_await engine::Wait::Seconds(StaticPreloaderDelay);
    co_await TimedMission::FinishMissionCoroutine(result);
    co_await OnExitRace();
    co_await engine::Wait::Seconds(StaticPreloaderDelay);
    if (ui) co_await ui->HidePreloaderAsync();
    co_return;
  }
  co_await TimedMission::FinishMissionCoroutine(result);
}

engine::Routine RaceMission::OnMissionEnd(MissionResult result) {
  co_await TimedMission::OnMissionEnd(result);
  // The ranking stops before OnExitRace empties the list that it sorts.
  if (leaderboard_) StopRoutine(leaderboard_);
  leaderboard_ = {};
  RemoveRaceWaypoints();
  SetCarCameraActive(false);
  co_await OnExitRace();
  if (MissionPlayerCar.gameObject) {
    CountdownController::SetCameraActive(true, MissionPlayerCar.transform.Get());
    if (MissionPlayerCar.controller) CarBehaviour::StopCar(*MissionPlayerCar.controller, 1, nullptr);
  } else {
    CountdownController::SetCameraActive(false, nullptr);
  }
  // Covers a mission that ends while the count is still running.
  if (CountdownController::isActive()) CountdownController::Cancel();
}

engine::Routine RaceMission::OnRestart() {
  co_await TimedMission::OnRestart();
  co_await OnExitRace();
}

engine::Routine RaceMission::OnExitRace() {
  // Cancel, restart and the exit button each end here: the car is handed back by the first.
  if (exited_) {
    Log("Race already left");
    co_await engine::Wait::NextFrame();
    co_return;
  }
  // Set before the first wait, so a second caller that arrives while the first is suspended turns
  // back after one frame. That caller does not wait for the clean-up to finish.
  exited_ = true;
  // Decided once and reused below, so the preloader is hidden exactly when it was shown. The panel
  // is tested again after the waits, as it may be gone by then.
  const bool withPreloader = Result() != MissionResult::CANCEL && !IsRestarting() && ui;
  if (withPreloader) {
    co_await ui->ShowPreloaderAsync();
    co_await engine::Wait::Seconds(StaticPreloaderDelay);
  } else {
    co_await engine::Wait::NextFrame();
  }
  DestroyOpponents();
  co_await engine::Wait::NextFrame();
  CountdownController::SetCameraActive(false, nullptr);
  SetCarCameraActive(true);
  // DestroyOpponents has already removed the entries of the cars it destroyed. What remains, such
  // as the player's, is released here before the player's car goes.
  for (Listener& listener : listeners_)
    if (listener.car) listener.car->onWaypointChanged.Unsubscribe(listener.token);
  listeners_.clear();
  DestroyPlayerCar();
  Log("Own car back");
  if (withPreloader) {
    co_await engine::Wait::Seconds(StaticPreloaderDelay);
    if (ui) co_await ui->HidePreloaderAsync();
  } else {
    co_await engine::Wait::NextFrame();
  }
}

// Unsubscribes each opponent before destroying it, so no event reaches the mission from a car on
// its way out. The player's car is spared, but the list is emptied of it as well; DestroyPlayerCar
// deals with it separately.
void RaceMission::DestroyOpponents() {
  for (const auto& car : AllRaceCars) {
    if (!car || IsPlayerCar(*car)) continue;
    for (auto it = listeners_.begin(); it != listeners_.end();) {
      if (it->car.Get() == car.Get()) {
        car->onWaypointChanged.Unsubscribe(it->token);
        // erase() returns the following entry, so the iterator moves on only in the other branch.
        it = listeners_.erase(it);
      } else {
        ++it;
      }
    }
    engine::Destroy(car->gameObject());
  }
  AllRaceCars.clear();
}

// Returns at once; the exit itself runs over the following frames.
void RaceMission::ExitRace() { StartRoutine(OnExitRace()); }
