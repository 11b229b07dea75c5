#pragma once
// The drag race's panel: the race panel with the gear box, whose up-shifts it grades with a
// perfect, good or bad popup, and the refusal of electric cars.
#include "core/gui_group.h"
#include "engine/object/ref.h"
#include "missions/race_ui.h"

class DragRaceMission;
class GearBoxUI;
class Vexa_CarControllerV3;

class DragRaceUI : public RaceUI {
 public:
  /// The grade of a shift, as the popups show it.
  enum class SwitchGrade { PERFECT = 0, GOOD = 1, BAD = 2 };

  engine::Ref<GUIGroup> perfectSwitchingPopup;
  engine::Ref<GUIGroup> goodSwitchingPopup;
  engine::Ref<GUIGroup> badSwitchingPopup;
  engine::Ref<GearBoxUI> gearBoxUI;
  /// The mission car's controller, taken when the countdown starts.
  engine::Ref<Vexa_CarControllerV3> car;
  /// The engine speed ratio of the last graded shift.
  float engineRpmDot = 0;

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  /// The grade of a shift at that fraction of the engine's top speed.
  static SwitchGrade Grade(float rpmDot);

  void OnCountdownStarted() override;
  /// The base refusal; else 8 for an electric car.
  int GetUnavailableCode() override;

 private:
  DragRaceMission* ActiveDragRace() const;
  void OnGearSwitched(int direction);
  /// Grades the shift just made and shows its popup.
  void GradeShift();

  int gearToken_ = -1;
};
