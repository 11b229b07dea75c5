#include "missions/time_trial_race_mission.h"

#include "driving/vexa_ai_waypoints_container.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "missions/time_trial_race_ui.h"

void TimeTrialRaceMission::Describe(engine::Fields& f) {
  RaceMission::Describe(f);
  f("timePer100m", timePer100m);
}

TimeTrialRaceUI* TimeTrialRaceMission::TrialUI() const { return dynamic_cast<TimeTrialRaceUI*>(raceUI.Get()); }

void TimeTrialRaceMission::OnMissionReset() {
  RaceMission::OnMissionReset();
  timeTrialTimer_ = 0;
}

void TimeTrialRaceMission::OnCountdownCompleted() {
  // The timer's first report comes inside the base step: the run is timed from here.
  lastReportTime_ = engine::Time::time();
  RaceMission::OnCountdownCompleted();
}

void TimeTrialRaceMission::OnTimerUpdate(float time) {
  if (ui) ui->OnUpdateTimer(time, missionTime);
  // The game time since the last report, not the nominal period: a report may come late.
  const float now = engine::Time::time();
  timeTrialTimer_ += now - lastReportTime_;
  lastReportTime_ = now;
}

float TimeTrialRaceMission::LegTo(int w) const {
  const int count = waypoints ? waypoints->Count() : 0;
  if (count == 0) return 0;
  const int to = ((w % count) + count) % count;
  const int from = to == 0 ? count - 1 : to - 1;
  const engine::Transform* a = waypoints->Get(from);
  const engine::Transform* b = waypoints->Get(to);
  return a && b ? engine::Vector3::Distance(a->Position(), b->Position()) : 0;
}

void TimeTrialRaceMission::OnPlayerWaypointChanged(RaceCarV2* car, int waypoint) {
  RaceMission::OnPlayerWaypointChanged(car, waypoint);
  if (Finished()) return;
  const float added = TimeForLeg(LegTo(waypoint));
  if (TimeTrialRaceUI* panel = TrialUI()) panel->OnTimeAdded(added);
  SetMissionTimer(MissionTimer() + added);
}

void TimeTrialRaceMission::OnLapChanged() {
  if (Finished()) return;
  // The lap ends between two reports: count the time since the last one too.
  const float now = engine::Time::time();
  timeTrialTimer_ += now - lastReportTime_;
  lastReportTime_ = now;
  const float stored = BestRaceTime();
  const float best = OnUpdateBestRaceTime(timeTrialTimer_, stored);
  if (best != stored) {
    SetBestRaceTime(best);
    if (raceUI) raceUI->ShowNerRecordPopup();
  }
  FinishMission(MissionResult::SUCCESS);
}
