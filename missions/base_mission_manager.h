#pragma once
// The rule that one mission of a kind runs at a time, for any mission type T: it records the
// running mission, hides every other mission of its list while one runs and shows them again
// when it ends, and forwards the restart and exit buttons. The offline manager is its form for
// Mission, the online one for online missions.
#include <vector>

#include "core/global_events.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "missions/base_mission.h"

template <class T>
class BaseMissionManager : public engine::Behaviour {
 public:
  /// Every mission this manager governs.
  std::vector<engine::Ref<T>> missions;

  void Describe(engine::Fields& f) override { f("missions", missions); }

  /// The running mission, or none.
  T* ActiveMission() const { return activeMission_.Get(); }

  void OnEnable() override {
    GlobalEvents::onMissionStart.Subscribe(this, &BaseMissionManager::OnStartedEvent);
    GlobalEvents::onMissionEnd.Subscribe(this, &BaseMissionManager::OnFinishedEvent);
    GlobalEvents::onRestartPressed.Subscribe(this, &BaseMissionManager::GlobalEvents_onRestartPressed);
    GlobalEvents::onExitMissionPressed.Subscribe(this, &BaseMissionManager::GlobalEvents_onExitMissionPressed);
  }
  void OnDisable() override {
    GlobalEvents::onMissionStart.Unsubscribe(this, &BaseMissionManager::OnStartedEvent);
    GlobalEvents::onMissionEnd.Unsubscribe(this, &BaseMissionManager::OnFinishedEvent);
    GlobalEvents::onRestartPressed.Unsubscribe(this, &BaseMissionManager::GlobalEvents_onRestartPressed);
    GlobalEvents::onExitMissionPressed.Unsubscribe(this, &BaseMissionManager::GlobalEvents_onExitMissionPressed);
  }

 protected:
  /// Exit pressed: cancels the named mission while one is active; an event naming none does nothing.
  virtual void GlobalEvents_onExitMissionPressed(BaseMission* mission) {
    T* m = dynamic_cast<T*>(mission);
    if (!m) return;
    if (activeMission_) m->FinishMission(MissionResult::CANCEL);
  }
  /// Restart pressed: restarts the mission when it allows restarts.
  virtual void GlobalEvents_onRestartPressed(BaseMission* mission) {
    T* m = dynamic_cast<T*>(mission);
    if (m && m->restartAvailable) m->RestartMission();
  }
  virtual void OnMissionFinished(T* mission, MissionResult /*result*/) {
    if (!mission) return;
    if (activeMission_.Get() == mission) activeMission_.Reset();
    for (auto& other : missions)
      if (other && other->missionID != mission->missionID) other->ShowMission();
  }
  virtual void OnMissionStarted(T* mission) {
    if (!mission) return;
    activeMission_.Reset(mission);
    for (auto& other : missions)
      if (other && other->missionID != mission->missionID) other->HideMission();
  }

  engine::Ref<T> activeMission_;

 private:
  void OnStartedEvent(BaseMission* mission) {
    if (T* m = dynamic_cast<T*>(mission)) OnMissionStarted(m);
  }
  void OnFinishedEvent(BaseMission* mission, MissionResult result) {
    if (T* m = dynamic_cast<T*>(mission)) OnMissionFinished(m, result);
  }
};
