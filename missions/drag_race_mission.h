#pragma once
// The drag race: a race on a straight strip where every car's steering is locked and its body
// held upright, and the player shifts by hand with the on-screen gear box; the panel grades each
// up-shift by how close the engine was to its top speed. The first time the engine nears the
// shift point a one-time hint holds the gear box back until the player shifts up.
#include "engine/object/ref.h"
#include "missions/race_mission.h"

class DragRaceUI;
class SimpleTutorialUI;

class DragRaceMission : public RaceMission {
 public:
  /// Fractions of the engine's top speed that bound the grades of a shift.
  static constexpr float PERFECT_SWITCH_RPM_DOT = 0.925f;
  static constexpr float GOOD_SWITCH_RPM_DOT = 0.875f;
  static constexpr float BAD_SWITCH_RPM_DOT = 0.8f;

  /// In a development build, show the hint on every run.
  bool alwaysShowTutorial = false;
  /// The shift hint, found among the panel's children at creation.
  engine::Ref<SimpleTutorialUI> tutorial;
  /// The hint need not be shown in this run.
  bool tutorialViewed = false;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnDisable() override;

  /// Shifts the mission car up one gear; false when it was already in its top gear (or there
  /// is no mission car).
  bool OnGearUp();
  /// Shifts the mission car down one gear, unless the hint is open.
  void OnGearDown();
  /// The hint is open and waits for an up-shift.
  bool TutorialShown() const;

  CarManagerCar OnCreateOpponent(int index) override;

 protected:
  CarManagerCar OnCreatePlayerCar() override;
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  void OnMissionReset() override;
  void OnTimerUpdate(float time) override;

 private:
  DragRaceUI* DragUI() const;
  /// Opens the hint and waits for the up-shift that closes it.
  void OpenTutorial();
  /// The up-shift under the open hint: gear box back, hint stored as viewed and closed.
  void OnTutorialGearSwitched(int direction);
  /// Closes the hint without storing it (the race ended under it) and stops waiting.
  void CloseTutorialUnviewed();
  void StopListening();
  /// The mobile controls in or out of the drag layout.
  static void SetDragMode(bool dragMode);

  int gearToken_ = -1;
};
