/*
 * Adds locked steering, manual gears and the shift hint to the base race. Gear requests come in
 * through OnGearUp and OnGearDown, which DragRaceUI calls. A reset decides whether the hint is
 * due, timer updates watch the engine speed and open it, and an up-shift, the race's end or a
 * disable closes it. gearToken_ ties these together: it is non-negative only while the mission
 * listens for that closing up-shift.
 */
#include "missions/drag_race_mission.h"

#include "driving/car_canvas.h"
#include "driving/gear_box_ui.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_mobile_buttons.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "missions/drag_race_ui.h"
#include "missions/mission_scene_services.h"
#include "missions/race_car_controller.h"
#include "ui/simple_tutorial_ui.h"

namespace {
// The flags are added to those already set, so other constraints on the body stay in force.
void FreezeRotation(engine::Rigidbody* body) {
  if (body) body->constraints = body->constraints | engine::RigidbodyConstraints::FreezeRotation;
}

// The engine speed as a fraction of its maximum; a car without a positive maximum counts as 0 and
// so never opens the hint.
float RpmDot(const Vexa_CarControllerV3& car) {
  return car.maxEngineRPM > 0 ? car.engineRPM / car.maxEngineRPM : 0;
}
}  // namespace

void DragRaceMission::Describe(engine::Fields& f) {
  RaceMission::Describe(f);
  f("alwaysShowTutorial", alwaysShowTutorial);
}

DragRaceUI* DragRaceMission::DragUI() const { return dynamic_cast<DragRaceUI*>(raceUI.Get()); }

void DragRaceMission::Awake() {
  RaceMission::Awake();
  // The search includes inactive children, so a hint that is already switched off is found too.
  tutorial.Reset(ui ? ui->GetComponentInChildren<SimpleTutorialUI>(true) : nullptr);
  if (tutorial) tutorial->gameObject().SetActive(false);
}

void DragRaceMission::OnDisable() {
  RaceMission::OnDisable();
  CloseTutorialUnviewed();
}

CarManagerCar DragRaceMission::OnCreatePlayerCar() {
  CarManagerCar car = RaceMission::OnCreatePlayerCar();
  FreezeRotation(car.rigidbody.Get());
  if (car.controller) {
    car.controller->SetLockSteering(true);
    car.controller->automaticGear = false;
  }
  return car;
}

CarManagerCar DragRaceMission::OnCreateOpponent(int index) {
  CarManagerCar car = RaceMission::OnCreateOpponent(index);
  FreezeRotation(car.rigidbody.Get());
  // Steering is locked only when the opponent's driver is a RaceCarController; with another driver
  // just the body is frozen.
  if (auto* driver = dynamic_cast<RaceCarController*>(car.aiController.Get())) driver->LockSteering = true;
  return car;
}

engine::Routine DragRaceMission::OnMissionStart() {
  // The base start routine runs to its end before the controls change layout.
  co_await RaceMission::OnMissionStart();
  SetDragMode(true);
}

engine::Routine DragRaceMission::OnMissionEnd(MissionResult result) {
  // An end under the open hint must not leave the gear box hidden for the next race.
  CloseTutorialUnviewed();
  co_await RaceMission::OnMissionEnd(result);
  SetDragMode(false);
}

void DragRaceMission::OnMissionReset() {
  RaceMission::OnMissionReset();
  if (engine::Application::isDevelopmentBuild() && alwaysShowTutorial)
    tutorialViewed = false;
  else
    tutorialViewed = !tutorial || tutorial->IsViewed();  // without a hint there is nothing to show
}

void DragRaceMission::OnTimerUpdate(float time) {
  RaceMission::OnTimerUpdate(time);
  const Vexa_CarControllerV3* car = MissionPlayerCar.controller.Get();
  // The threshold is also the lower bound of the PERFECT grade, so a shift made just as the hint
  // opens falls in the best band: with a maximum of 8000 rpm it opens above 7000.
  if (!tutorialViewed && car && RpmDot(*car) > GOOD_SWITCH_RPM_DOT) OpenTutorial();
}

bool DragRaceMission::OnGearUp() {
  Vexa_CarControllerV3* car = MissionPlayerCar.controller.Get();
  if (!car) return false;
  const int before = car->currentGear;
  car->ChangeGear(before + 1);
  // Gears count from 0, so with six gears a shift from 4 returns true and one from 5 returns
  // false. The caller grades the shift only on true.
  return before < car->totalGears - 1;
}

void DragRaceMission::OnGearDown() {
  Vexa_CarControllerV3* car = MissionPlayerCar.controller.Get();
  // Down-shifts are dropped under the hint, while OnGearUp has no such check because the up-shift
  // is what the hint waits for.
  if (!car || TutorialShown()) return;
  car->ChangeGear(car->currentGear - 1);
}

bool DragRaceMission::TutorialShown() const { return tutorial && tutorial->gameObject().ActiveSelf(); }

void DragRaceMission::OpenTutorial() {
  // Set before anything else so that the next timer update does not open the hint again. It holds
  // for this run only; OnMissionReset reads the stored state anew.
  tutorialViewed = true;
  if (!tutorial) return;
  tutorial->ForceShow();
  if (DragRaceUI* panel = DragUI(); panel && panel->gearBoxUI) panel->gearBoxUI->gameObject().SetActive(false);
  // The token check keeps a second opening from adding a second subscription.
  if (gearToken_ < 0)
    gearToken_ = GearBoxUI::onGearSwitched.Subscribe([this](int direction) { OnTutorialGearSwitched(direction); });
}

void DragRaceMission::OnTutorialGearSwitched(int direction) {
  if (direction != 1) return;  // only the up-shift closes the hint
  if (DragRaceUI* panel = DragUI(); panel && panel->gearBoxUI) panel->gearBoxUI->gameObject().SetActive(true);
  if (tutorial) {
    tutorial->MarkViewed();
    tutorial->Hide();
  }
  StopListening();
}

void DragRaceMission::CloseTutorialUnviewed() {
  // No subscription means no hint is waiting, so calling this from both OnMissionEnd and OnDisable
  // does the work once.
  if (gearToken_ < 0) return;
  if (DragRaceUI* panel = DragUI(); panel && panel->gearBoxUI) panel->gearBoxUI->gameObject().SetActive(true);
  if (tutorial) tutorial->Hide();
  StopListening();
}

void DragRaceMission::StopListening() {
  GearBoxUI::onGearSwitched.Unsubscribe(gearToken_);
  // Back to -1, so that the next OpenTutorial subscribes again.
  gearToken_ = -1;
}

void DragRaceMission::SetDragMode(bool dragMode) {
  CarCanvas* canvas = MissionSceneServices::GetCarCanvas();
  Vexa_MobileButtons* buttons = canvas && canvas->mobileButtons ? canvas->mobileButtons.Get() : nullptr;
  // When the canvas gives no buttons, the scene is searched, inactive objects included, but only
  // if a world exists to search.
  if (!buttons && engine::World::TryCurrent()) buttons = engine::FindObjectOfType<Vexa_MobileButtons>(true);
  if (!buttons) return;
  buttons->DragMode = dragMode;
  buttons->RefreshControllersUI();
}
