/*
 * Runs the first-launch tutorial: open the car door, sit down, close the door, drive out of the
 * garage. OnMissionStart looks up the car's parts, holds the car still and starts the tutorial
 * display, whose stage number then selects the objective. Stage events set the main target of a
 * stage, while the door and seat events correct it when the player goes back a step. Closing the
 * door from inside releases the car, and reaching the place outside moves to the stage that
 * finishes the mission. OnMissionEnd undoes the changes to the trigger, the car and the cabin
 * buttons.
 */
#include "missions/first_launch_mission.h"

#include "core/global_events.h"
#include "driving/car_behaviour.h"
#include "driving/car_enter_thumb.h"
#include "driving/car_part.h"
#include "driving/car_part_thumb.h"
#include "driving/interactive_thumb_controller.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/world.h"
#include "missions/car_tutorial_parts.h"
#include "missions/mission_scene_services.h"
#include "missions/tutorial_mission_stage.h"
#include "missions/tutorial_mission_ui.h"
#include "ownership/car_manager_v2.h"
#include "ownership/garage.h"

void FirstLaunchMission::Describe(engine::Fields& f) {
  Mission::Describe(f);
  f("nextMission", nextMission);
  f("outGaragePos", outGaragePos);
  f("doorTargetText", doorTargetText);
  f("closeDoorTargetText", closeDoorTargetText);
  f("enterTargetText", enterTargetText);
  f("driveToPlaceText", driveToPlaceText);
}

void FirstLaunchMission::Awake() {
  Mission::Awake();
  if (ui) ui->AttachMission(this);
}

void FirstLaunchMission::OnDisable() {
  Mission::OnDisable();
  Unsubscribe();
}

TutorialMissionUI* FirstLaunchMission::missionUI() const { return dynamic_cast<TutorialMissionUI*>(ui.Get()); }

// Reached from both OnMissionEnd and OnDisable. The tokens go back to -1, so a second call finds
// nothing to remove and a later start can subscribe again.
void FirstLaunchMission::Unsubscribe() {
  if (stageToken_ >= 0) TutorialMissionStage::onTutorialStageComplete.Unsubscribe(stageToken_);
  if (inCarToken_ >= 0) GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(inCarToken_);
  // Uses the door that was subscribed to, not driverDoor, which the next start overwrites with the
  // door of the car current at that time.
  if (doorToken_ >= 0 && listenedDoor_) listenedDoor_->onOpenStateChanged.Unsubscribe(doorToken_);
  stageToken_ = inCarToken_ = doorToken_ = -1;
  listenedDoor_.Reset();
}

// Stage changes pass withPreview as true; the corrections made by the door and seat handlers pass
// false. A missing thumb is logged and leaves the present target as it was.
void FirstLaunchMission::TargetThumb(engine::Component* thumb, const std::string& text, bool withPreview,
                                     const char* what) {
  if (!thumb) {
    Log(std::string("No ") + what + " on the car: its objective is skipped");
    return;
  }
  ApplyTarget(&thumb->transform(), text, true, withPreview, nullptr, false, false);
}

engine::Routine FirstLaunchMission::OnMissionStart() {
  // The token guards against a second subscription, which would handle every stage event twice.
  if (stageToken_ < 0)
    stageToken_ = TutorialMissionStage::onTutorialStageComplete.Subscribe(
        [this](TutorialMissionStage* stage) { TutorialMissionStage_onTutorialStageComplete(stage); });

  const CarManagerCar car = MissionSceneServices::CurrentCar();
  const CarTutorialParts parts = CarTutorialParts::Of(car);
  driverDoor = parts.driverDoor;
  doorThumb = parts.doorThumb;
  doorThumbInside = parts.doorThumbInside;
  enterThumb = parts.enterThumb;
  if (!driverDoor) Log("The current car has no driver door: the door objectives are skipped");

  // Cleared first, so that a failed lookup leaves null instead of a garage from an earlier start,
  // whose trigger OnMissionEnd would then enable.
  garage.Reset();
  garageTrigger.Reset();
  if (auto* manager = engine::FindObjectOfType<CarManagerV2>()) garage = manager->CurrentGarage();
  if (garage) garageTrigger = garage->GetComponent<engine::BoxCollider>();
  if (garageTrigger)
    garageTrigger->SetEnabled(false);
  else
    Log("No garage trigger of the current car: it stays as it is");

  // Comes after the subscription and the part lookup, so a stage event raised from here on finds
  // its handler and its targets ready.
  if (TutorialMissionUI* display = missionUI()) display->StartTutorial();
  // A kinematic body is not moved by forces, so the car stays in place until the door is closed
  // from inside or the mission ends.
  if (car.rigidbody) car.rigidbody->isKinematic = true;
  if (InteractiveThumbController* thumbs = InteractiveThumbController::Instance())
    thumbs->InsideThumbs(false, car.enterExit.Get());
  co_await engine::Wait::NextFrame();
}

void FirstLaunchMission::TutorialMissionStage_onTutorialStageComplete(TutorialMissionStage* /*stage*/) {
  TutorialMissionUI* display = missionUI();
  // Stage events are broadcast to all subscribers, so those that arrive while this mission is not
  // running are dropped.
  if (!display || !Started()) return;
  switch (display->CurrentStage()) {
    case 0:
      if (driverDoor && doorToken_ < 0) {
        // Kept beside the token, because the token can only be given back to the same door.
        listenedDoor_ = driverDoor;
        doorToken_ = driverDoor->onOpenStateChanged.Subscribe(
            [this](CarPart* door, bool opened) { OnPlayerOpenDriverDoorToEnter(door, opened); });
      }
      if (inCarToken_ < 0)
        inCarToken_ = GlobalEvents::onPlayerInCarStateChanged.Subscribe(
            [this](bool inCar, Vexa_EnterExitCar* car) { OnPlayerSitInCar(inCar, car); });
      TargetThumb(doorThumb.Get(), doorTargetText, true, "outside door handle");
      break;
    case 1: TargetThumb(doorThumbInside.Get(), closeDoorTargetText, true, "inside door handle"); break;
    case 2: FinishMission(MissionResult::SUCCESS); break;
    default: break;
  }
}

// Picks the target from seat and door together: seated with the door closed starts the drive,
// seated with it open asks to close it, outside with it open points to the enter button, and
// outside with it closed points back to the outer handle.
void FirstLaunchMission::OnPlayerOpenDriverDoorToEnter(CarPart* /*door*/, bool opened) {
  const bool inCar = MissionSceneServices::IsPlayerInCar();
  if (inCar && !opened) {
    const CarManagerCar car = MissionSceneServices::CurrentCar();
    if (car.rigidbody) car.rigidbody->isKinematic = false;
    if (!outGaragePos) {
      Log("No place outside the garage: the drive is skipped");
      return;
    }
    ApplyTarget(outGaragePos.Get(), driveToPlaceText, true, true, destinationTargetSprite, false, false);
    // Opening and closing the door again from inside renews the target but must not register a
    // second arrival action, which would advance the stage twice.
    if (destinationMarked) return;
    destinationMarked = true;
    // The arrival action can run much later, so it holds a Ref and tests it instead of relying on
    // this.
    engine::Ref<FirstLaunchMission> self(this);
    MarkDestinationTarget(*outGaragePos, MISSION_PLACE_DISTANCE_TRESHOLD, DestinationType::BOTH, [self] {
      if (!self) return;
      const CarManagerCar current = MissionSceneServices::CurrentCar();
      if (current.controller) CarBehaviour::StopCar(*current.controller, 1, nullptr);
      self->ClearTargets();
      if (TutorialMissionUI* display = self->missionUI()) display->NextStage();
    });
  } else if (inCar) {
    TargetThumb(doorThumbInside.Get(), closeDoorTargetText, false, "inside door handle");
  } else if (opened) {
    TargetThumb(enterThumb.Get(), enterTargetText, false, "enter button");
  } else {
    TargetThumb(doorThumb.Get(), doorTargetText, false, "outside door handle");
  }
}

void FirstLaunchMission::OnPlayerSitInCar(bool inCar, Vexa_EnterExitCar* /*car*/) {
  TutorialMissionUI* display = missionUI();
  if (!inCar) {
    TargetThumb(enterThumb.Get(), enterTargetText, false, "enter button");
    return;
  }
  // Only sitting down in stage 0 advances the tutorial. Getting out and back in during a later
  // stage just points to the inside handle again, so no stage is skipped.
  if (display && display->CurrentStage() == 0) {
    display->NextStage();
    // Runs after NextStage, unlike the arrival action, which clears its targets before moving on.
    ClearTargets();
  } else {
    TargetThumb(doorThumbInside.Get(), closeDoorTargetText, false, "inside door handle");
  }
}

// The result is not read: success and failure restore the same things.
engine::Routine FirstLaunchMission::OnMissionEnd(MissionResult /*result*/) {
  // Null when the start found no trigger, in which case nothing was switched off.
  if (garageTrigger) garageTrigger->SetEnabled(true);
  Unsubscribe();
  // An end before the door was closed from inside must not leave the car held or its cabin
  // buttons hidden.
  const CarManagerCar car = MissionSceneServices::CurrentCar();
  // On the normal path the door handler has already done this; setting it again changes nothing.
  if (car.rigidbody) car.rigidbody->isKinematic = false;
  const bool inCar = MissionSceneServices::IsPlayerInCar();
  if (inCar)
    if (InteractiveThumbController* thumbs = InteractiveThumbController::Instance())
      thumbs->InsideThumbs(true, car.enterExit.Get());
  co_await engine::Wait::NextFrame();
}
