/*
 * Runs a parking course: the player stops the car in one place after another, within a limited
 * number of hits. Creating the content collects the places, and OnMissionStart makes the car,
 * sizes the places to it and holds the input during a countdown. OnParkingStarted then opens the
 * first place, the timer and the hit counting. From there a polling routine watches the current
 * place and calls OnPointReached, which opens the next one or finishes the mission. OnMissionEnd
 * undoes the changes to input, city and gas stations.
 */
#include "missions/parking_mission.h"

#include <algorithm>
#include <cmath>

#include "car_model/car_settings.h"
#include "car_model/car_state.h"
#include "car_model/gas_station.h"
#include "car_model/renderer_holder.h"
#include "car_model/tuning_controller.h"
#include "city/city_life_controller.h"
#include "city/trailer.h"
#include "core/coroutine_utility.h"
#include "core/game_state.h"
#include "core/global_audio_system.h"
#include "core/global_audio_system_config.h"
#include "core/utilities.h"
#include "driving/car_behaviour.h"
#include "driving/vexa_camera.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/log/debug.h"
#include "engine/math/color_utility.h"
#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/reflect/fields.h"
#include "engine/render/renderer.h"
#include "engine/runtime/time.h"
#include "missions/countdown_controller.h"
#include "missions/i_parking_mission_ui.h"
#include "missions/mission_scene_services.h"
#include "missions/mission_trigger.h"
#include "missions/mission_ui.h"
#include "missions/parking_mission_content_config.h"
#include "missions/parking_mission_obstacle.h"
#include "missions/parking_point.h"
#include "missions/parking_point_action.h"
#include "ui/traffic_settings.h"

using engine::Vector3;

const std::map<ParkingMission::Difficulty, std::string> ParkingMission::DifficultyNameTagsMap{
    {Difficulty::Low, "label_difficulty_low"},
    {Difficulty::Medium, "label_difficulty_medium"},
    {Difficulty::High, "label_difficulty_high"},
    {Difficulty::Max, "label_difficulty_max"}};

void ParkingMission::Describe(engine::Fields& f) {
  TimedMission::Describe(f);
  f("reward", reward);
  f("difficulty", difficulty);
  f("cityLifeEntitiesCount", cityLifeEntitiesCount);
  f("maxHits", maxHits);
  f("hitMask", hitMask);
  f("hitsFailReason", hitsFailReason);
}

void ParkingMission::Awake() {
  TimedMission::Awake();
  // Set after the base Awake, so the base cannot overwrite them. The timer is kept off at the
  // start because OnParkingStarted starts it once the countdown is over.
  instantiateCarForMission = true;
  timerAtStart = false;
}

void ParkingMission::Start() {
  TimedMission::Start();
  cityLifeController.Reset(CityLifeController::Instance());
}

void ParkingMission::OnDisable() {
  TimedMission::OnDisable();
  // The collision event is static and its handler holds this object, so the subscription must not
  // outlast the component's enabled time.
  UnsubscribeFromCollisionEvents();
}

void ParkingMission::ManageMissionTrigger(MissionTrigger* trigger, bool hideAll) {
  TimedMission::ManageMissionTrigger(trigger, hideAll);
}

void ParkingMission::OnPlayerInMissionTrigger(MissionTrigger& trigger, bool inTrigger) {
  TimedMission::OnPlayerInMissionTrigger(trigger, inTrigger);
}

// Null when there is no screen or when the screen does not implement the parking interface, so
// callers check it before use.
IParkingMissionUI* ParkingMission::missionUI() const { return dynamic_cast<IParkingMissionUI*>(ui.Get()); }

const ParkingMissionConfig::Config* ParkingMission::CarGroup() const {
  // A mission with its own car is grouped by that car, others by the player's current one. The
  // result is null for a car in no group.
  return config().GetForCar(customMissionCar ? missionCar : GameState::CurrentCar());
}

// ---- content ----

engine::Routine ParkingMission::OnMissionContentCreated(engine::GameObject& contentRoot) {
  // The content may be destroyed while the base routine is awaited, so it is held by a Ref and
  // checked afterwards instead of using the reference.
  engine::Ref<engine::GameObject> root(contentRoot);
  co_await TimedMission::OnMissionContentCreated(contentRoot);
  if (!root) co_return;
  contentConfig.Reset(root->GetComponent<ParkingMissionContentConfig>());
  parkingPoints.clear();
  // Inactive places are left out here, and the order found is the order in which they are played.
  // The parked bodies below are searched with true and so include inactive ones.
  for (ParkingPoint* point : root->GetComponentsInChildren<ParkingPoint>()) parkingPoints.emplace_back(point);
  MaxPoints = static_cast<int>(parkingPoints.size());
  CityLifeController* city = cityLifeController ? cityLifeController.Get() : CityLifeController::Instance();
  // Parked cars differ on every run.
  if (city)
    for (CarChasisRenderer* body : root->GetComponentsInChildren<CarChasisRenderer>(true))
      body->SetMaterialColor(city->RandomTrafficColor());
  std::vector<engine::Bounds> obstacles;
  for (ParkingMissionObstacle* obstacle : root->GetComponentsInChildren<ParkingMissionObstacle>())
    obstacles.push_back(obstacle->bounds());
  if (city) city->SetCustomObstacles(std::move(obstacles));
}

engine::Routine ParkingMission::OnMissionContentDestroyed() {
  co_await TimedMission::OnMissionContentDestroyed();
  // Falls back to the current instance when the reference cached in Start is empty, so the
  // obstacles are cleared in that case too.
  if (CityLifeController* city = cityLifeController ? cityLifeController.Get() : CityLifeController::Instance())
    city->ClearCustomObstacles();
}

// ---- start ----

engine::Routine ParkingMission::OnMissionStart() {
  co_await TimedMission::OnMissionStart();
  // A course without a place cannot be played.
  if (parkingPoints.empty() || !parkingPoints.front()) {
    engine::Debug::LogError("Parking mission {0}: the course has no active parking point", missionID);
    FinishMission(MissionResult::CANCEL);
    co_return;
  }
  // Must come before CreatePlayerCar, which would otherwise use the previous spawn point.
  if (contentConfig && contentConfig->spawnPoint) playerCarSpawn = contentConfig->spawnPoint;
  CreatePlayerCar();
  // Input stays off through the sizing and the countdown; OnParkingStarted gives it back, or
  // OnMissionEnd if the run ends earlier.
  if (MissionPlayerCar.controller) MissionPlayerCar.controller->canControl = false;
  // Needs the car made above, because OnPlayerCarCreated picks the body renderer that is measured
  // here.
  co_await CalculateSizesAndScaleParkingPointsFitToCarAsync();
  CountdownController::SetCameraActive(true, MissionPlayerCar.transform.Get());
  if (engine::Transform* camera = MissionSceneServices::CarCamera()) camera->gameObject().SetActive(false);
  // Waits two camera cycles. The handle is kept so that OnMissionEnd can stop a countdown that is
  // still running.
  parkingStart_ = CoroutineUtility::Do(*this, [this] { OnParkingStarted(); }, CountdownController::cameraCycleTime() * 2);
  // The places are switched off here, and OnPointChanged later switches on just the current one.
  for (auto& point : parkingPoints)
    if (point) point->gameObject().SetActive(false);
  if (CityLifeController* city = cityLifeController.Get()) {
    city->SetTrafficMaxCount(cityLifeEntitiesCount);
    city->SetCitizensMaxCount(cityLifeEntitiesCount);
  }
  GasStation::SetOnlineMode(true);
}

void ParkingMission::OnPlayerCarCreated(CarManagerCar& playerCar) {
  TimedMission::OnPlayerCarCreated(playerCar);
  if (customMissionCar && playerCar.tuningController) {
    TuningController& tuning = *playerCar.tuningController;
    // A mission car starts from its default tuning, or from an empty state without a config. If
    // the colour text cannot be parsed, the state keeps the colour it had.
    TuningState state = tuning.config ? tuning.config->DefaultState() : TuningState{};
    engine::Color color;
    if (engine::ColorUtility::TryParseHtmlString(CHASIS_COLOR, color))
      state.chasisColor = color;
    else
      engine::Debug::LogWarning("Cannot parse chasis color {0}", CHASIS_COLOR);
    tuning.ApplyState(state);
  }
  // Cleared first, so a car without a combined body does not leave the previous car's renderer in
  // use.
  combinedChasisRenderer.Reset();
  if (CarBehaviour* behaviour = playerCar.behaviour.Get()) {
    if (behaviour->combinedChasis)
      combinedChasisRenderer.Reset(behaviour->combinedChasis->GetComponentInChildren<engine::Renderer>(true));
    // The fit checks read the bounds of the combined body, so it is selected here and automatic
    // switching is turned off to keep it in use.
    behaviour->SetChasis(CarBehaviour::ChasisType::COMBINED);
    behaviour->dynamicChasisType = false;
  }
}

// Measures the car and gives each place a size by its type: the car's own size for Default, the
// group's sizes for the trailer types, with TRIGGER_SIZE_OFFSET added to width and length. Without
// a body renderer, carSize keeps its earlier value.
engine::Routine ParkingMission::CalculateSizesAndScaleParkingPointsFitToCarAsync() {
  const ParkingMissionConfig::Config* group = CarGroup();
  engine::Vector2 withTrailer;
  engine::Vector2 withLargeTrailer;
  if (group) {
    withTrailer = group->pointSizeWithTrailer;
    withLargeTrailer = group->pointSizeWithLargeTrailer;
  } else {
    // A car outside every group still gets places: its own size, and the largest trailers'.
    engine::Debug::LogWarning("Parking mission {0}: car {1} is in no parking group", missionID,
                              customMissionCar ? missionCar : GameState::CurrentCar());
    withTrailer = config().LargestPointSizeWithTrailer();
    withLargeTrailer = config().LargestPointSizeWithLargeTrailer();
  }
  engine::Ref<engine::Renderer> body = combinedChasisRenderer;
  if (body) {
    engine::Transform& bodyTransform = body->transform();
    const engine::Quaternion local = bodyTransform.LocalRotation();
    // Renderer bounds follow the world axes, so a turned car measures too large: a 2 by 4 body at
    // 45 degrees would give about 4.24 both ways. Using the local rotation as the world rotation
    // takes the parents' turn out of the measurement.
    bodyTransform.SetRotation(local);
    // The turned pose is held for one frame before the bounds are read. The body may be gone by
    // then, so it is checked again.
    co_await engine::Wait::NextFrame();
    if (body) {
      carSize = body->bounds().size();
      body->transform().SetLocalRotation(local);
    }
  } else {
    engine::Debug::LogWarning("Parking mission {0}: the mission car has no combined body", missionID);
  }
  if (parkingPoints.empty() || !parkingPoints.front()) co_return;
  // The first place's height is used for the whole course, so only width and length depend on the
  // car.
  const float h = parkingPoints.front()->GetBounds().size().y;
  const Vector3 sizeDefault(carSize.x + TRIGGER_SIZE_OFFSET, h, carSize.z + TRIGGER_SIZE_OFFSET);
  // The configured sizes are two-dimensional: their y is the length and goes to the z axis.
  const Vector3 sizeTrailer(withTrailer.x + TRIGGER_SIZE_OFFSET, h, withTrailer.y + TRIGGER_SIZE_OFFSET);
  const Vector3 sizeLarge(withLargeTrailer.x + TRIGGER_SIZE_OFFSET, h, withLargeTrailer.y + TRIGGER_SIZE_OFFSET);
  // A copy, because parkingPoints may be refilled while a resize is awaited, which would
  // invalidate the loop's iterators.
  const std::vector<engine::Ref<ParkingPoint>> points = parkingPoints;
  for (const auto& point : points) {
    if (!point) continue;
    switch (point->type) {
      case ParkingPoint::Type::Default: co_await point->SetSizeAsync(sizeDefault); break;
      case ParkingPoint::Type::WithTrailer: co_await point->SetSizeAsync(sizeTrailer); break;
      case ParkingPoint::Type::WithLargeTrailer: co_await point->SetSizeAsync(sizeLarge); break;
    }
  }
}

void ParkingMission::OnParkingStarted() {
  // The delayed call can arrive when the run is no longer going; it must not hand over control or
  // start the timer then.
  if (!started_ || finished_) return;
  if (MissionPlayerCar.controller) MissionPlayerCar.controller->canControl = true;
  CountdownController::SetCameraActive(false, nullptr);
  if (engine::Transform* camera = MissionSceneServices::CarCamera()) camera->gameObject().SetActive(true);
  OnPointChanged(0);
  StartMissionTimer();
  // Subscribed last, so contacts during the countdown do not count as hits.
  SubscribeToCollisionEvents();
}

// ---- places ----

void ParkingMission::OnPointChanged(int index) {
  ClearTargets();
  // On the first call CurrentPoint and index are both 0, so the place is switched off here and on
  // again below. An index outside the course ends up with no target and no new check.
  if (CurrentPoint >= 0 && CurrentPoint < MaxPoints && parkingPoints[CurrentPoint])
    parkingPoints[CurrentPoint]->gameObject().SetActive(false);
  CurrentPoint = index;
  if (IParkingMissionUI* hud = missionUI()) hud->OnPointChanged();
  if (index < 0 || index >= MaxPoints || !parkingPoints[index]) return;
  ParkingPoint& point = *parkingPoints[index];
  point.gameObject().SetActive(true);
  ApplyTarget(&point.transform(), destinationTargetTextId, true, true, nullptr, false, true);
  // Keeps a single check running. When OnPointReached leads here, the old routine is the caller
  // and returns right afterwards.
  if (checkCarBoundsCoroutine) StopRoutine(checkCarBoundsCoroutine);
  checkCarBoundsCoroutine = StartRoutine(WaitUntilCarWillBeInsideTheTrigger());
}

namespace {
// Degrees about the world up axis from the place's way to the transform's.
float HeadingError(const Vector3& placeForward, const engine::Transform& transform) {
  // The sign tells the side; the callers take the absolute value, so a turn to either side counts
  // alike.
  return Vector3::SignedAngle(placeForward, transform.Forward(), Vector3::up);
}
}  // namespace

// Polls ten times a second and accepts the place once the car has stood in it, facing the right
// way, for one unbroken second. Place centre, direction and combined size are read once at the
// start, so a trailer's size has to be up to date before this routine begins.
engine::Routine ParkingMission::WaitUntilCarWillBeInsideTheTrigger() {
  constexpr float TICK = 0.1f;
  if (CurrentPoint < 0 || CurrentPoint >= MaxPoints || !parkingPoints[CurrentPoint]) co_return;
  engine::Ref<ParkingPoint> point = parkingPoints[CurrentPoint];
  const engine::Bounds placeBox(point->GetBounds().center, point->size());
  // Distances are taken on the ground plane, so height differences between car and place do not
  // matter.
  const engine::Vector2 ground(placeBox.center.x, placeBox.center.z);
  const Vector3 forward = point->transform().Forward();
  engine::Ref<Vexa_CarControllerV3> controller = MissionPlayerCar.controller;
  float stopped = 0;
  // Car and trailer stand in line: the wider one sets the width, and the lengths add up.
  const float width = std::max(carSize.x, trailerSize.x);
  const float length = carSize.z + trailerSize.z;
  if (point->type != ParkingPoint::Type::Default && !trailerRenderer)
    engine::Debug::LogWarning("Parking mission {0}: no trailer is hitched, place {1} is tested as Default", missionID,
                              point->gameObject().Name());
  co_await engine::Wait::Seconds(TICK);
  for (;;) {
    // Any of these can disappear during a wait, and the check then ends without reaching the
    // place.
    if (!point || !controller || !combinedChasisRenderer) co_return;
    const float speed = controller->speed;
    bool inPlace = false;
    bool rightDirection = false;
    const Vector3 carPosition = MissionPlayerCar.transform ? MissionPlayerCar.transform->Position() : controller->transform().Position();
    const Vector3 size = point->size();
    // A coarse test first: a car farther away than the place is long skips the bounds work and is
    // reported as not in place.
    if (Vector3::Distance(point->transform().Position(), carPosition) <= size.z) {
      const bool trailerPlace = point->type != ParkingPoint::Type::Default;
      if (trailerPlace && trailerRenderer) {
        engine::Bounds bounds = combinedChasisRenderer->bounds();
        bounds.Encapsulate(trailerRenderer->bounds());
        const float d = engine::Vector2::Distance(engine::Vector2(bounds.center.x, bounds.center.z), ground);
        // Both bodies are tested as one box around them, so it is the centre of the whole
        // combination that must be near the centre of the place.
        inPlace = d < (size.x - width) / 1.5f && d < (size.z - length) / 1.5f;
        // Car and trailer must each be within 13 degrees, so a combination bent at the hitch is
        // refused even when its centre fits.
        rightDirection = std::abs(HeadingError(forward, controller->transform())) < 13 &&
                         std::abs(HeadingError(forward, trailerRenderer->transform())) < 13;
      } else {
        const engine::Bounds bounds = combinedChasisRenderer->bounds();
        const float d = engine::Vector2::Distance(engine::Vector2(bounds.center.x, bounds.center.z), ground);
        // The free space on each axis limits the distance between centres. For a 2 by 4.5 car in a
        // 3 by 6.5 place it is 1 and 2, so the distance must be below about 0.67 and 1.33, and the
        // smaller limit decides. If the car is as large as the place or larger, the limit is zero
        // or negative and never met.
        inPlace = d < (size.x - carSize.x) / 1.5f && d < (size.z - carSize.z) / 1.5f;
        // The direction counts, not just the axis: a car parked the wrong way round is about 180
        // degrees off and is refused.
        rightDirection = std::abs(HeadingError(forward, controller->transform())) < 13;
      }
    }
    point->SetState(inPlace, rightDirection);
    if (speed > 0.01f || !inPlace || !rightDirection) {
      // Moving, leaving the place or turning too far restarts the second from zero.
      stopped = 0;
    } else {
      stopped += TICK;
      // Ten ticks of 0.1 make one second; the small tolerance keeps a rounding error in the sum
      // from costing an eleventh tick.
      if (stopped >= 1 - 1e-4f) {
        OnPointReached();
        co_return;
      }
    }
    co_await engine::Wait::Seconds(TICK);
  }
}

void ParkingMission::OnPointReached() {
  // With three places, indices 0 and 1 move on and index 2 finishes. The final place returns here,
  // so its actions are not sent.
  if (CurrentPoint >= MaxPoints - 1) {
    FinishMission(MissionResult::SUCCESS);
    return;
  }
  // The order matters: an action receives the mission and the car and may change what is hitched,
  // RefreshCarTrailer then measures the result, and the check started by OnPointChanged reads that
  // size.
  SendPointReachedActions(CurrentPoint);
  RefreshCarTrailer();
  if (GlobalAudioSystemConfig* audio = GlobalAudioSystem::Config())
    GlobalAudioSystem::PlayGuiSound(audio->checkpointPassedClip, 0.9f);
  OnPointChanged(CurrentPoint + 1);
}

void ParkingMission::SendPointReachedActions(int index) {
  if (index < 0 || index >= MaxPoints || !parkingPoints[index]) return;
  for (ParkingPointAction* action : parkingPoints[index]->gameObject().GetComponents<ParkingPointAction>())
    action->DoAction(*this, MissionPlayerCar);
}

void ParkingMission::RefreshCarTrailer() {
  engine::GameObject* car = MissionPlayerCar.gameObject.Get();
  Trailer* trailer = car ? car->GetComponentInChildren<Trailer>() : nullptr;
  if (!trailer) {
    // trailerSize keeps its last value.
    trailerRenderer.Reset();
    return;
  }
  trailerRenderer.Reset(trailer->GetComponentInChildren<engine::Renderer>());
  engine::Transform& pose = trailer->transform();
  const engine::Quaternion rotation = pose.Rotation();
  // Turned to the world axes for the measurement, as world-aligned bounds of a turned trailer
  // would be too large. The rotation is put back straight away.
  pose.SetRotation(engine::Quaternion::identity);
  if (trailerRenderer) trailerSize = trailerRenderer->bounds().size();
  pose.SetRotation(rotation);
}

// ---- hits ----

void ParkingMission::SubscribeToCollisionEvents() {
  // A token of 0 or more means subscribed. A second subscription would count each hit twice.
  if (collisionToken_ >= 0) return;
  // The event is shared by the cars of this controller type, so OnCarCollision has to pick out the
  // mission car's own contacts.
  collisionToken_ = Vexa_CarControllerV3::onCollision.Subscribe(
      [this](Vexa_CarControllerV3* car, const engine::Collision& collision) { OnCarCollision(car, collision); });
}

void ParkingMission::UnsubscribeFromCollisionEvents() {
  // Makes repeated calls harmless, which is needed because OnDisable, FinishMission and
  // OnMissionEnd each call this.
  if (collisionToken_ < 0) return;
  Vexa_CarControllerV3::onCollision.Unsubscribe(collisionToken_);
  collisionToken_ = -1;
}

void ParkingMission::OnCarCollision(Vexa_CarControllerV3* car, const engine::Collision& collision) {
  if (!MissionPlayerCar || !car || MissionPlayerCar.controller.Get() != car || !collision.collider()) return;
  if (!TZ::Global::Utilities::IsMaskContainsLayer(hitMask, collision.collider()->gameObject().Layer())) return;
  // One crash can raise several collisions, so contacts within the protection time after a counted
  // hit are dropped. Dropped contacts do not renew that time.
  if (engine::Time::time() - lastHitTime <= HIT_PROTECTION_TIME) return;
  lastHitTime = engine::Time::time();
  OnCarHit();
}

void ParkingMission::FinishMission(MissionResult result) {
  // A decided run counts no more hits, also while its finish covers the screen.
  UnsubscribeFromCollisionEvents();
  TimedMission::FinishMission(result);
}

void ParkingMission::OnCarHit() {
  ++HitsCount;
  if (IParkingMissionUI* hud = missionUI()) hud->OnHit();
  // The hit is counted before the test, so with maxHits at 3 the third hit fails the mission.
  if (HitsCount >= maxHits) {
    // The reason is set before the finish begins, so it is in place when the failure is shown.
    if (ui) ui->SetFailReasonText(hitsFailReason, true);
    FinishMission(MissionResult::FAILURE);
  }
}

// ---- end ----

engine::Routine ParkingMission::OnMissionEnd(MissionResult result) {
  UnsubscribeFromCollisionEvents();
  // A run ended during the countdown would otherwise still get its delayed start. Both handles are
  // cleared so that a later run does not stop a stale routine.
  if (parkingStart_) StopRoutine(parkingStart_);
  parkingStart_ = {};
  if (checkCarBoundsCoroutine) StopRoutine(checkCarBoundsCoroutine);
  checkCarBoundsCoroutine = {};
  co_await TimedMission::OnMissionEnd(result);
  // A cancel can come while the countdown camera is still on, so that camera is switched off and
  // the car camera brought back here.
  if (result == MissionResult::CANCEL) {
    CountdownController::SetCameraActive(false, nullptr);
    if (engine::Transform* camera = MissionSceneServices::CarCamera()) {
      camera->gameObject().SetActive(true);
      if (auto* follow = camera->GetComponent<Vexa_Camera>())
        follow->SetPlayerCar(MissionPlayerCar.gameObject.Get());
    }
  }
  // When no car could be made the mission drove the own car: it must not stay without input.
  if (MissionPlayerCar.controller) MissionPlayerCar.controller->canControl = true;
  DestroyPlayerCar();
  // Puts the player's own traffic setting back in place of the cityLifeEntitiesCount set at the
  // start.
  if (CityLifeController* city = cityLifeController ? cityLifeController.Get() : CityLifeController::Instance()) {
    city->SetTrafficMaxCount(TrafficSettings::Count());
    city->SetCitizensMaxCount(TrafficSettings::Count());
  }
  GasStation::SetOnlineMode(false);
}

// The counts are cleared here and not in OnMissionEnd, so they can still be read after the run
// ends. The next run relies on them being 0.
void ParkingMission::OnMissionDisable() {
  HitsCount = 0;
  CurrentPoint = 0;
}

// ---- rewards ----

int ParkingMission::GetReward() {
  // A mission that provides the car pays the plain reward. With the player's own car the group's
  // bonus is added: 500 plus 100 gives 600, and a car in no group gets 500.
  if (customMissionCar) return reward;
  const ParkingMissionConfig::Config* group = config().GetForCar(GameState::CurrentCar());
  return reward + (group ? group->additionalReward : 0);
}

int ParkingMission::GetFinalReward() { return GetReward(); }

// ---- scene bindings ----

void ParkingMission::SetMissionActive(bool active) {
  engine::Transform* trigger = StartTrigger.Get();
  engine::Transform* parent = trigger ? trigger->Parent() : nullptr;
  engine::Transform* grandparent = parent ? parent->Parent() : nullptr;
  // A trigger without two levels above it has nothing to switch.
  if (!grandparent) return;
  // Switches the object two levels above the start trigger, so everything else under that object
  // goes on or off with it.
  grandparent->gameObject().SetActive(active);
}
