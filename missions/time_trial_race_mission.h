#pragma once
// A race against the clock for one lap: the timer counts down, every waypoint passed adds time
// for the leg ahead in proportion to its length, and the lap ends the run with success. The
// run's elapsed time is the race's best time when it beats the stored one.
#include "missions/race_mission.h"

class TimeTrialRaceUI;

class TimeTrialRaceMission : public RaceMission {
 public:
  /// Seconds granted per 100 m of leg length.
  float timePer100m = 5;

  /// Elapsed game time of the run, counted at the timer's reports.
  float TimeTrialTimer() const { return timeTrialTimer_; }
  /// The seconds a leg of that length adds.
  float TimeForLeg(float legMeters) const { return legMeters / 100 * timePer100m; }

  void Describe(engine::Fields& f) override;

  /// The timer starts: the elapsed time is counted from here.
  void OnCountdownCompleted() override;
  /// Adds the time of the leg ahead (nothing once the lap has ended the run).
  void OnPlayerWaypointChanged(RaceCarV2* car, int waypoint) override;
  /// The first lap ends the run with success, keeping the better time.
  void OnLapChanged() override;

 protected:
  void OnMissionReset() override;
  void OnTimerUpdate(float time) override;

 private:
  /// The length of the leg that ends at waypoint w (from the one before it); 0 without a circuit.
  float LegTo(int w) const;
  TimeTrialRaceUI* TrialUI() const;

  float timeTrialTimer_ = 0;
  /// Game time of the last report (or of the timer's start).
  float lastReportTime_ = 0;
};
