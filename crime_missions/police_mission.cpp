/*
 * Carries a police job from its start to its clean-up. The start creates the car, locks its
 * controls, shows the preview camera and schedules the hand-over, which undoes the lock and the
 * camera change. The helpers serve the jobs built on this class: they fetch pooled people, walk
 * them into the car, let them out and return them to the pool. Only one walk into the car is
 * pending at a time, and the run counter lets a late arrival notice that its run is over.
 */
#include "crime_missions/police_mission.h"

#include <memory>

#include "city/citizen.h"
#include "core/coroutine_utility.h"
#include "core/prefab_pool.h"
#include "core/resources_instantiation_helper.h"
#include "driving/car_behaviour.h"
#include "driving/sit_place.h"
#include "driving/vexa_camera.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/log/debug.h"
#include "engine/reflect/fields.h"
#include "missions/countdown_controller.h"
#include "missions/mission_human.h"
#include "missions/mission_scene_services.h"

void PoliceMission::Describe(engine::Fields& f) {
  TimedMission::Describe(f);
  f("reward", reward);
  f("startTriggerPosAfterComplete", startTriggerPosAfterComplete);
}

void PoliceMission::Awake() {
  TimedMission::Awake();
  // Covers a job that is already completed when it wakes, whose trigger would otherwise move only
  // after another run.
  OnRefreshPoliceMission();
}

engine::Transform& PoliceMission::GetPlayerCarSpawn() {
  if (startTriggerPosAfterComplete && IsCompleted()) return *startTriggerPosAfterComplete;
  return TimedMission::GetPlayerCarSpawn();
}

void PoliceMission::SetCarCameraActive(bool active) {
  if (engine::Transform* camera = MissionSceneServices::CarCamera()) camera->gameObject().SetActive(active);
}

engine::Routine PoliceMission::OnMissionStart() {
  // Raised before the base start is awaited, so listeners holding the previous number are out of
  // date from here on.
  ++run_;
  co_await TimedMission::OnMissionStart();
  CreatePlayerCar();
  // Locked before the frame's wait below, or the car could be driven until the preview begins.
  if (MissionPlayerCar.controller) MissionPlayerCar.controller->canControl = false;
  co_await engine::Wait::NextFrame();
  CountdownController::SetCameraActive(true, MissionPlayerCar.transform.Get());
  SetCarCameraActive(false);
  // A routine of the mission: every end of the run stops it, so the car is never handed over
  // after the run it belongs to.
  CoroutineUtility::Do(*this, [this] { OnPlayerInPoliceCar(); }, CountdownController::cameraCycleTime() * 2);
}

void PoliceMission::OnPlayerInPoliceCar() {
  Log("Police car handed over");
  if (MissionPlayerCar.controller) MissionPlayerCar.controller->canControl = true;
  CountdownController::SetCameraActive(false, nullptr);
  SetCarCameraActive(true);
}

engine::Routine PoliceMission::OnMissionEnd(MissionResult result) {
  // Dropped before the base end is awaited, so nobody arriving during that wait is seated in a run
  // that is ending.
  CancelWalkIntoCar();
  co_await TimedMission::OnMissionEnd(result);
  if (result == MissionResult::CANCEL) {
    // A run cancelled during the preview never leaves the player looking through it.
    CountdownController::SetCameraActive(false, nullptr);
    SetCarCameraActive(true);
    if (engine::Transform* camera = MissionSceneServices::CarCamera())
      if (auto* follow = camera->gameObject().GetComponent<Vexa_Camera>())
        follow->SetPlayerCar(MissionPlayerCar.gameObject.Get());
  }
  co_await engine::Wait::NextFrame();
  OnRefreshPoliceMission();
}

void PoliceMission::OnRefreshPoliceMission() {
  // The trigger stays put unless the job is completed and both places exist. The pose is copied,
  // not added to, so repeated calls give the same result.
  if (!startTriggerPosAfterComplete || !StartTrigger || !IsCompleted()) return;
  StartTrigger->SetPositionAndRotation(startTriggerPosAfterComplete->Position(),
                                       startTriggerPosAfterComplete->Rotation());
}

engine::Transform& PoliceMission::ChestOf(Citizen& person) {
  engine::Transform* chest = person.GetBoneTransform(engine::HumanBodyBones::Chest);
  return chest ? *chest : person.transform();
}

engine::Routine PoliceMission::CreatePooledAsync(const std::string* templateName, engine::Transform& at,
                                                 engine::Ref<engine::GameObject>& made) {
  // Emptied first, so a reused reference does not still show an earlier object when there is no
  // template. It is written again after the load's wait, so the caller's Ref has to outlive this
  // routine.
  made.Reset();
  if (!templateName) {
    engine::Debug::LogWarning("Police job {0}: the city-life settings name no template", missionID);
    co_return;
  }
  ResourcesInstantiationHelper helper(*templateName);
  co_await helper.LoadAndInstantiatePrefabAsync(&transform(), at.Position(), at.Rotation());
  made = helper.gameObject;
}

void PoliceMission::WalkIntoPoliceCar(MissionHuman& person, std::function<void(MissionHuman&)> onSeated) {
  // A new walk replaces the pending one, whose onSeated is then not called.
  CancelWalkIntoCar();
  CarBehaviour* car = MissionPlayerCar.behaviour.Get();
  SitPlace* seat = car ? car->FreeSitPlace() : nullptr;
  if (!seat) {
    engine::Debug::LogWarning("Police job {0}: no free seat in the police car", missionID);
    return;
  }
  // Captured by value: a walk begun in run 3 that ends when run_ is 4 is ignored.
  const int run = run_;
  engine::Ref<CarBehaviour> carRef(car);
  walking_.Reset(&person);
  walkToken_ = person.onReachDestination.Subscribe(
      [this, run, carRef, onSeated = std::move(onSeated)](Citizen* arrived, engine::Vector3) {
        auto* human = dynamic_cast<MissionHuman*>(arrived);
        // Dropped before the checks, so an arrival is handled once whatever they decide. This
        // empties walking_, which is why the person is taken from the event's argument.
        CancelWalkIntoCar();
        if (!human || run != run_ || !Started() || Finished() || !carRef) return;
        // The seat is not reserved during the walk, so the one walked to may be taken by now and a
        // free one is looked up again.
        SitPlace* free = carRef->FreeSitPlace();
        if (!free) {
          engine::Debug::LogWarning("Police job {0}: no free seat left in the police car", missionID);
          return;
        }
        // Occupied before onSeated runs, so a callback that sends the next person finds this seat
        // taken.
        free->Occupy();
        human->SitInCar(*free);
        if (onSeated) onSeated(*human);
      });
  // The listener is in place before the person moves, so an arrival raised at once is not missed.
  person.MoveToPosition(seat->EnterPosition());
}

void PoliceMission::CancelWalkIntoCar() {
  // A token of -1 means no listener, and the reference is tested because the person may be gone
  // already.
  if (walking_ && walkToken_ >= 0) walking_->onReachDestination.Unsubscribe(walkToken_);
  walking_.Reset();
  walkToken_ = -1;
}

void PoliceMission::GetOutOfPoliceCar(MissionHuman& person) {
  if (!person.IsInCar()) return;
  if (SitPlace* seat = person.SitPlace()) seat->Free();
  person.GetOutFromCar(&transform());
}

void PoliceMission::ReleasePerson(MissionHuman& person, engine::Transform* destination) {
  if (!destination) {
    PrefabPool::Destroy(&person.gameObject(), 10);
    return;
  }
  // Arrival is raised every frame the person stands there: hand him over once.
  auto token = std::make_shared<int>(-1);
  // Subscribe returns the token only after the listener is built, so the listener reads it through
  // the shared cell filled in afterwards.
  engine::Ref<MissionHuman> who(&person);
  *token = person.onReachDestination.Subscribe([who, token](Citizen*, engine::Vector3) {
    if (!who) return;
    // Removed before the person goes back to the pool, or a reused copy could still carry this
    // listener.
    who->onReachDestination.Unsubscribe(*token);
    who->Refresh();
    PrefabPool::Destroy(&who->gameObject(), 10);
  });
  person.MoveToPosition(destination->Position());
}
