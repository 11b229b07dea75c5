/*
 * Passes gear box events to the running drag race and shows a grade popup for each up-shift that
 * the race accepts. The panel listens only while enabled, and it grades with the car it picked up
 * when the countdown started, so that callback has to come before the first graded shift.
 */
#include "missions/drag_race_ui.h"

#include "driving/gear_box_ui.h"
#include "driving/vexa_car_controller_v3.h"
#include "missions/drag_race_mission.h"
#include "missions/mission_scene_services.h"
#include "ui/ui_popup.h"

namespace {
constexpr int kUnavailableForElectricCar =
    static_cast<int>(UIPopup::PopupConfig::Type::MISSION_UNAVAILABLE_FOR_ELECTRIC_CAR);
}  // namespace

void DragRaceUI::Describe(engine::Fields& f) {
  RaceUI::Describe(f);
  f("perfectSwitchingPopup", perfectSwitchingPopup);
  f("goodSwitchingPopup", goodSwitchingPopup);
  f("badSwitchingPopup", badSwitchingPopup);
  f("gearBoxUI", gearBoxUI);
}

void DragRaceUI::OnEnable() {
  RaceUI::OnEnable();
  // The token guards against a double subscription, which would shift two gears for one press.
  if (gearToken_ < 0) gearToken_ = GearBoxUI::onGearSwitched.Subscribe([this](int d) { OnGearSwitched(d); });
}

void DragRaceUI::OnDisable() {
  RaceUI::OnDisable();
  GearBoxUI::onGearSwitched.Unsubscribe(gearToken_);
  gearToken_ = -1;
}

DragRaceUI::SwitchGrade DragRaceUI::Grade(float rpmDot) {
  // Each band includes its upper bound and excludes its lower one: 0.8 is BAD, 0.875 is GOOD, 0.9
  // and 0.925 are PERFECT, and 0.93 is BAD again.
  if (rpmDot > DragRaceMission::GOOD_SWITCH_RPM_DOT && rpmDot <= DragRaceMission::PERFECT_SWITCH_RPM_DOT)
    return SwitchGrade::PERFECT;
  if (rpmDot > DragRaceMission::BAD_SWITCH_RPM_DOT && rpmDot <= DragRaceMission::GOOD_SWITCH_RPM_DOT)
    return SwitchGrade::GOOD;
  return SwitchGrade::BAD;  // too early or too late
}

// Null when no race is active or when the active one is of another kind; gear events are then
// ignored.
DragRaceMission* DragRaceUI::ActiveDragRace() const { return dynamic_cast<DragRaceMission*>(ActiveRaceMission()); }

void DragRaceUI::OnGearSwitched(int direction) {
  DragRaceMission* race = ActiveDragRace();
  if (!race) return;
  if (direction < 0) {
    race->OnGearDown();
  } else if (direction > 0 && race->OnGearUp()) {
    GradeShift();
  }
}

void DragRaceUI::GradeShift() {
  // With no car or no positive maximum the fraction is 0, which grades as BAD.
  const float max = car ? car->maxEngineRPM : 0;
  engineRpmDot = max > 0 ? car->engineRPM / max : 0;
  GUIGroup* popup = nullptr;
  switch (Grade(engineRpmDot)) {
    case SwitchGrade::PERFECT:
      popup = perfectSwitchingPopup.Get();
      break;
    case SwitchGrade::GOOD:
      popup = goodSwitchingPopup.Get();
      break;
    case SwitchGrade::BAD:
      popup = badSwitchingPopup.Get();
      break;
  }
  if (popup) popup->Show();
}

void DragRaceUI::OnCountdownStarted() {
  RaceUI::OnCountdownStarted();
  RaceMission* race = ActiveRaceMission();
  // Taken afresh at each countdown; without an active race the reference is cleared, so no car
  // from an earlier race is kept.
  car = race ? race->MissionPlayerCar.controller : engine::Ref<Vexa_CarControllerV3>();
}

int DragRaceUI::GetUnavailableCode() {
  const int code = RaceUI::GetUnavailableCode();
  // A refusal from the base check wins over the electric one. Negative means the race may start,
  // so the engine type is looked at only then.
  if (code >= 0) return code;
  const CarManagerCar current = MissionSceneServices::CurrentCar();
  if (current.controller && current.controller->engineType == EngineType::Electric) return kUnavailableForElectricCar;
  return code;
}
