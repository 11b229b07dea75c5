/*
 * Splits the timer between Update, which moves missionTimer_, and TimerRoutine, which reports it
 * and decides the end. The end is noticed only at a look, so it can come up to about one period
 * late, and a value set between two looks moves the end.
 */
#include "missions/timed_mission.h"

#include "engine/runtime/time.h"
#include "missions/mission_ui.h"

void TimedMission::Describe(engine::Fields& f) {
  Mission::Describe(f);
  f("timerType", timerType);
  f("missionTime", missionTime);
  f("timerAtStart", timerAtStart);
  f("failReasonAtTimerEnd", failReasonAtTimerEnd);
  f("resultAtTimerEnd", resultAtTimerEnd);
}

void TimedMission::Awake() {
  Mission::Awake();
  // This overwrites a period set earlier, so a subclass sets its own after this call.
  timerUpdateTime_ = TIMER_UPDATE_TIME;
}

void TimedMission::Update() {
  // The value itself moves every frame; the routine only looks at it every report period.
  if (!Started() || !timerActive_) return;
  missionTimer_ += timerType == TimerType::UP ? engine::Time::deltaTime() : -engine::Time::deltaTime();
}

engine::Routine TimedMission::OnMissionStart() {
  co_await engine::Wait::NextFrame();
  if (timerAtStart) StartMissionTimer();
}

engine::Routine TimedMission::OnMissionEnd(MissionResult /*result*/) {
  co_await engine::Wait::NextFrame();
  StopMissionTimer();
}

void TimedMission::StartMissionTimer() {
  Log("Start mission timer");
  // The routine runs to its first wait inside this call, so the first report precedes the active
  // flag and the event.
  timer_ = StartRoutine(TimerRoutine(missionTime));
  timerActive_ = true;
  onTimerActiveStateChanged.Raise(true);
}

void TimedMission::StopMissionTimer() {
  Log("Stop mission timer");
  StopRoutine(timer_);
  timer_ = {};
  timerActive_ = false;
  onTimerActiveStateChanged.Raise(false);
}

engine::Routine TimedMission::TimerRoutine(float time) {
  const float wait = timerUpdateTime_;
  if (time == TIMER_INFINITY) {
    missionTimer_ = timerType == TimerType::UP ? 0 : -1;
    for (;;) {
      OnTimerUpdate(missionTimer_);
      co_await engine::Wait::Seconds(wait);
    }
  }
  missionTimer_ = timerType == TimerType::UP ? 0 : time;
  for (;;) {
    // A countdown still reports exactly 0 and ends below it; a count up to 60 ends on reaching 60,
    // unreported.
    const bool running = timerType == TimerType::UP ? missionTimer_ < time : missionTimer_ >= 0;
    if (!running) break;
    OnTimerUpdate(missionTimer_);
    co_await engine::Wait::Seconds(wait);
  }
  OnTimerEnd();
}

void TimedMission::OnTimerUpdate(float time) {
  if (ui) ui->OnUpdateTimer(time, missionTime);
}

void TimedMission::OnTimerEnd() {
  Log("Mission timer finished");
  // No event here: StopMissionTimer raises it when the mission's end routine runs.
  timerActive_ = false;
  if (resultAtTimerEnd == MissionResult::FAILURE && !failReasonAtTimerEnd.empty() && ui)
    ui->SetFailReasonText(failReasonAtTimerEnd, true);
  FinishMission(resultAtTimerEnd);
}
