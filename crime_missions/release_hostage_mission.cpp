/*
 * Runs a mission in which the player arrests the bandits at a hostage place, frees the hostage and
 * takes them to the end trigger by police car. OnMissionReset draws the place and OnMissionStart
 * fills it with people and cars; from there callbacks carry the run, from entering the police car
 * over the arrests and the click on the thumb to the hostage's arrival in the car. The flags
 * hostageReleased and hostageInCar keep a repeated callback from doing its work twice.
 * OnMissionEnd clears away what the start created, while the drawn place stays.
 */
#include "crime_missions/release_hostage_mission.h"

#include <cmath>

#include "city/city_life_controller.h"
#include "city/city_life_settings.h"
#include "core/coroutine_utility.h"
#include "core/drivo_extensions.h"
#include "core/static_camera.h"
#include "crime_missions/captured_hostage_place.h"
#include "driving/button_thumb.h"
#include "engine/assets/prefab.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "missions/mission_human.h"
#include "missions/mission_scene_services.h"

void ReleaseHostageMission::Describe(engine::Fields& f) {
  PoliceMission::Describe(f);
  f("hostageEndDestination", hostageEndDestination);
  f("banditPrefabs", banditPrefabs);
  f("banditCarPrefab", banditCarPrefab);
  f("neutralizeTargetSprite", neutralizeTargetSprite);
  f("neutralizeTargetTextId", neutralizeTargetTextId);
  f("releaseTargetTextId", releaseTargetTextId);
  f("waitTargetTextId", waitTargetTextId);
}

void ReleaseHostageMission::Awake() {
  PoliceMission::Awake();
  moveMissionPlaceFirst = false;
  CollectPlaces();
}

void ReleaseHostageMission::CollectPlaces() {
  hostagePlaces.clear();
  // Set active in the scene, whether or not the scene has woken them yet.
  for (CapturedHostagePlace* found : GetComponentsInChildren<CapturedHostagePlace>(true))
    if (found->gameObject().ActiveSelf()) hostagePlaces.emplace_back(found);
  if (hostagePlaces.empty()) engine::Debug::LogWarning("Hostage job {0} has no hostage place", missionID);
}

void ReleaseHostageMission::OnMissionReset() {
  // The mission manager may show (and so reset) the mission before its own creation step.
  if (hostagePlaces.empty()) CollectPlaces();
  // With no place found, place stays as it was; if that is null, CreateHumansAndCars cancels the
  // mission.
  if (hostagePlaces.empty()) return;
  // A lone place needs no draw, which leaves the gameplay stream to the rest of the city.
  place = hostagePlaces.size() == 1 ? hostagePlaces.front() : DrivoExtensions::GetRandom(hostagePlaces);
  // The mission place follows the draw, so the marker and the arrival step refer to the same spot
  // where the people are created.
  missionPlace.Reset(place ? &place->transform() : nullptr);
}

engine::Routine ReleaseHostageMission::OnMissionStart() {
  co_await PoliceMission::OnMissionStart();
  // Off until OnHostageInCar turns it on, so the destination opens only with the hostage aboard.
  if (EndTrigger) EndTrigger->gameObject().SetActive(false);
  hostageReleased = false;
  hostageInCar = false;
  co_await CreateHumansAndCars();
  banditsAngry = false;
}

engine::Routine ReleaseHostageMission::CreateHumansAndCars() {
  CityLifeSettings* settings = CityLifeController::Settings();
  // A first run the manager never reset before draws its place now.
  if (!place) OnMissionReset();
  if (!place || !place->hostage || !settings) {
    Log("No hostage place or city-life settings: cancelled");
    FinishMission(MissionResult::CANCEL);
    co_return;
  }
  // A reference of its own keeps the whole creation on one place, even if a reset draws another
  // during the waits below.
  const engine::Ref<CapturedHostagePlace> scene = place;
  engine::Ref<engine::GameObject> made;
  co_await CreatePooledAsync(settings->citizenConfig.RandomPrefabName(), *scene->hostage, made);
  hostage.Reset(made ? MissionHuman::FromPedestrian(*made) : nullptr);
  if (!hostage) {
    Log("The hostage could not be made: cancelled");
    FinishMission(MissionResult::CANCEL);
    co_return;
  }
  hostage->Refresh();
  hostage->SetWalkableArea(settings->allWalkableAreas());
  hostage->SetForMission(false, false, false);
  // People and cars are created with a frame's pause between them, which spreads the cost over
  // several frames.
  co_await engine::Wait::NextFrame();
  for (const auto& pose : scene->bandits) {
    if (!pose || banditPrefabs.empty()) continue;
    engine::Prefab* prefab = DrivoExtensions::GetRandom(banditPrefabs);
    engine::GameObject* copy = prefab ? engine::Instantiate(*prefab, pose->Position(), pose->Rotation(), &transform()) : nullptr;
    MissionHuman* bandit = copy ? MissionHuman::FromPedestrian(*copy) : nullptr;
    if (!bandit) {
      Log("A bandit template made no mission human: a bandit fewer");
      continue;
    }
    bandit->Refresh();
    bandit->walkable = false;
    bandits.emplace_back(bandit);
    co_await engine::Wait::NextFrame();
  }
  for (const auto& pose : scene->cars) {
    if (!pose || !banditCarPrefab) continue;
    if (engine::GameObject* car = engine::Instantiate(*banditCarPrefab, pose->Position(), pose->Rotation(), &transform()))
      cars.emplace_back(car);
    co_await engine::Wait::NextFrame();
  }
}

void ReleaseHostageMission::OnPlayerInPoliceCar() {
  PoliceMission::OnPlayerInPoliceCar();
  MarkMissionPlaceTarget();
  StartMissionTimer();
}

void ReleaseHostageMission::OnPlayeReachMissionPlace() {
  PoliceMission::OnPlayeReachMissionPlace();
  // The marker of the place goes first; clearing after the loop would take the bandits' new
  // markers away too.
  ClearTargets();
  for (const auto& bandit : bandits) {
    if (!bandit) continue;
    AddTargetToCharacter(
        *bandit,
        [this](Citizen& tapped) {
          // The tap reports a Citizen, but only a MissionHuman can be arrested, hence the cast.
          if (auto* human = dynamic_cast<MissionHuman*>(&tapped)) OnBanditArrested(*human);
        },
        neutralizeTargetSprite, neutralizeTargetTextId);
  }
  // The timer covers only the drive, from entering the police car to arriving here; the arrests
  // are not timed by it.
  StopMissionTimer();
}

void ReleaseHostageMission::OnBanditArrested(MissionHuman& bandit) {
  if (!Started() || Finished() || bandit.IsArrested()) return;
  // Arrested before anything else, so that both the anger routine and the count below already
  // leave this bandit out.
  bandit.Arrest();
  if (!banditsAngry) StartRoutine(MakeBanditsEngry());
  DestroyTarget(bandit);
  // With three bandits the first two arrests return here because someone is still free; the third
  // finds nobody and goes on to the hostage.
  for (const auto& each : bandits)
    if (each && !each->IsArrested()) return;
  OnAllBanditsNeutralized();
}

engine::Routine ReleaseHostageMission::MakeBanditsEngry() {
  banditsAngry = true;
  for (const auto& bandit : bandits) {
    if (!bandit || bandit->IsArrested()) continue;
    // The action runs later, so it captures its own reference instead of the loop's, and checks
    // again on running: the bandit may be arrested or gone by then.
    engine::Ref<MissionHuman> who = bandit;
    CoroutineUtility::Do(
        *this,
        [who] {
          if (who && !who->IsArrested()) who->SetStage(STAGE_ANGRY);
        },
        engine::Random::Range(0.0f, MAX_ANGER_DELAY));
  }
  // Turns the free bandits towards the player every frame. The loop has no end of its own;
  // arrested bandits or an emptied list just leave it nothing to turn.
  for (;;) {
    engine::Transform* target = nullptr;
    if (MissionSceneServices::IsPlayerInCar()) target = MissionSceneServices::CurrentCar().transform.Get();
    // On foot, or with no car transform, the camera stands for the player's position.
    if (!target) target = StaticCamera::Transform();
    if (target) {
      for (const auto& bandit : bandits) {
        if (!bandit || bandit->IsArrested()) continue;
        const engine::Vector3 to = target->Position() - bandit->transform().Position();
        // Directly above or below the bandit there is no horizontal direction to take, so the old
        // rotation stays.
        if (to.x == 0 && to.z == 0) continue;
        // The angle is measured from +z towards +x, hence x before z: an offset of (5, 0, 0) gives
        // 90 degrees, (3, 0, 3) gives 45. Height is left out, so the bandits stay upright.
        const float yaw = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
        bandit->transform().SetRotation(engine::Quaternion::Euler(0, yaw, 0));
      }
    }
    co_await engine::Wait::NextFrame();
  }
}

void ReleaseHostageMission::OnAllBanditsNeutralized() {
  if (!hostage || !thumbPrefab) {
    Log("No hostage or thumb template: the hostage cannot be released");
    return;
  }
  engine::Transform& chest = ChestOf(*hostage);
  // Parented to the chest, so the thumb moves along with the hostage.
  engine::GameObject* button = engine::Instantiate(*thumbPrefab, chest.Position(), chest.Rotation(), &chest);
  thumb.Reset(button ? button->GetComponentInChildren<ButtonThumb>(true) : nullptr);
  if (!thumb) return;
  thumb->onClick.AddListener([this] { OnHostageReleased(); });
  ApplyTarget(&thumb->transform(), releaseTargetTextId, true, true, nullptr, false, true);
}

void ReleaseHostageMission::OnHostageReleased() {
  // Lets one click through per run: later clicks, and clicks before the start or after the finish,
  // do nothing.
  if (hostageReleased || !hostage || !Started() || Finished()) return;
  hostageReleased = true;
  WalkIntoPoliceCar(*hostage, [this](MissionHuman&) { OnHostageInCar(); });
  if (thumb) engine::Destroy(thumb->gameObject());
  thumb.Reset();
  // The thumb that carried the marker is gone, so the marker moves to the hostage for the walk to
  // the car.
  ApplyTarget(&ChestOf(*hostage), waitTargetTextId, true, false, nullptr, false, true);
}

void ReleaseHostageMission::OnHostageInCar() {
  if (hostageInCar) return;
  hostageInCar = true;
  Log("Hostage in the car");
  if (!EndTrigger) return;
  EndTrigger->gameObject().SetActive(true);
  ApplyTarget(EndTrigger.Get(), destinationTargetTextId, true, true, destinationTargetSprite, false, true);
}

engine::Routine ReleaseHostageMission::OnMissionEnd(MissionResult result) {
  co_await PoliceMission::OnMissionEnd(result);
  co_await DestroyHumansAndCars();
  if (hostage) {
    // The hostage has to be out before DestroyPlayerCar below removes the car.
    if (hostageInCar) GetOutOfPoliceCar(*hostage);
    // Unlike the bandits, the hostage is released and not destroyed, and gets a destination only
    // after a success.
    ReleasePerson(*hostage, result == MissionResult::SUCCESS ? hostageEndDestination.Get() : nullptr);
    hostage.Reset();
  }
  // The lists still hold references to destroyed objects, and creation only appends, so they must
  // be empty before the next run.
  bandits.clear();
  cars.clear();
  co_await engine::Wait::NextFrame();
  DestroyPlayerCar();
  co_await engine::Wait::NextFrame();
}

engine::Routine ReleaseHostageMission::DestroyHumansAndCars() {
  if (thumb) engine::Destroy(thumb->gameObject());
  thumb.Reset();
  for (const auto& bandit : bandits) {
    if (!bandit) continue;
    // The marker comes off while the bandit it belongs to still exists.
    DestroyTarget(*bandit);
    engine::Destroy(bandit->gameObject());
  }
  for (const auto& car : cars)
    if (car) engine::Destroy(*car);
  co_await engine::Wait::NextFrame();
}
