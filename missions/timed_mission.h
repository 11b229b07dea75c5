#pragma once
// A mission with a timer that counts up to or down from its mission time, reports itself to the
// mission screen every half second, and finishes the mission when it runs out.
#include <string>

#include "missions/mission.h"

class TimedMission : public Mission {
 public:
  enum class TimerType { UP = 0, DOWN = 1 };

  static constexpr float TIMER_UPDATE_TIME = 0.5f;
  /// A mission time without end.
  static constexpr float TIMER_INFINITY = -1;

  TimerType timerType = TimerType::DOWN;
  /// Seconds.
  float missionTime = 300;
  /// The timer starts with the mission.
  bool timerAtStart = true;
  /// Localization id of the fail reason shown when the timer ends; none by default.
  std::string failReasonAtTimerEnd;
  MissionResult resultAtTimerEnd = MissionResult::FAILURE;

  /// Raised when the timer becomes active or inactive.
  engine::Event<bool> onTimerActiveStateChanged;

  bool IsTimerActive() const { return timerActive_; }
  /// The report period.
  float TimerUpdateTime() const { return timerUpdateTime_; }
  /// A subclass's own period; the timer routine reads it when it begins.
  void SetTimerUpdateTime(float seconds) { timerUpdateTime_ = seconds; }
  /// The timer's value in seconds.
  float MissionTimer() const { return missionTimer_; }
  /// A race times each lap from 0 again.
  void SetMissionTimer(float seconds) { missionTimer_ = seconds; }

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void Update() override;

  void StartMissionTimer();
  void StopMissionTimer();

 protected:
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  virtual void OnTimerUpdate(float time);
  virtual void OnTimerEnd();

 private:
  engine::Routine TimerRoutine(float time);
  bool timerActive_ = false;
  float timerUpdateTime_ = TIMER_UPDATE_TIME;
  float missionTimer_ = 0;
  engine::RoutineHandle timer_;
};
