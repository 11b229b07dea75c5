#include "missions/parking_missions_controller.h"

#include "core/drivo_extensions.h"
#include "core/game_data.h"
#include "core/game_timer.h"
#include "core/global_events.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "missions/mission.h"
#include "missions/mission_map_projectable.h"
#include "missions/mission_trigger.h"
#include "missions/parking_mission.h"

void ParkingMissionsController::Describe(engine::Fields& f) { f("lockMinutes", lockMinutes); }

void ParkingMissionsController::Awake() {
  mapProjectable.Reset(GetComponentInChildren<MissionMapProjectable>(true));
  trigger.Reset(GetComponentInChildren<MissionTrigger>(true));
  parkingMissions.clear();
  for (ParkingMission* mission : GetComponentsInChildren<ParkingMission>(true)) parkingMissions.emplace_back(mission);
  if (parkingMissions.empty() || !trigger || !mapProjectable)
    engine::Debug::LogWarning("Parking missions {0}: {1} missions, trigger {2}, marker {3}", gameObject().Name(),
                              parkingMissions.size(), static_cast<bool>(trigger), static_cast<bool>(mapProjectable));
  Mission* first = parkingMissions.empty() ? nullptr : parkingMissions.front().Get();
  if (trigger) trigger->mission.Reset(first);
  if (mapProjectable) mapProjectable->mission.Reset(first);
}

void ParkingMissionsController::Start() { RefreshParkingMissions(true, nullptr); }

void ParkingMissionsController::OnEnable() {
  GlobalEvents::onMissionEnd.Subscribe(this, &ParkingMissionsController::GlobalEvents_onMissionEnd);
  Mission::onComplete.Subscribe(this, &ParkingMissionsController::Mission_onComplete);
}

void ParkingMissionsController::OnDisable() {
  GlobalEvents::onMissionEnd.Unsubscribe(this, &ParkingMissionsController::GlobalEvents_onMissionEnd);
  Mission::onComplete.Unsubscribe(this, &ParkingMissionsController::Mission_onComplete);
}

bool ParkingMissionsController::Holds(const BaseMission* mission) const {
  if (!mission) return false;
  for (const auto& m : parkingMissions)
    if (m.Get() == mission) return true;
  return false;
}

bool ParkingMissionsController::AreAllParkingMissionsCompleted() const {
  for (const auto& m : parkingMissions)
    if (m && !m->IsCompleted()) return false;
  return true;
}

void ParkingMissionsController::RefreshParkingMissions() { RefreshParkingMissions(false, nullptr); }

void ParkingMissionsController::RefreshParkingMissions(bool keepLocked, const BaseMission* finishing) {
  Mission* current = nullptr;
  for (const auto& m : parkingMissions)
    if (m && !m->IsCompleted()) {
      current = m.Get();
      break;
    }
  if (!current && !parkingMissions.empty()) {
    // A completed set locks with its own minutes on every mission, also after a reload when the
    // scene's lock times come back; the first draw of a run keeps a mission still locked, so a
    // reload does not end the set's lock early.
    std::vector<Mission*> locked, all;
    for (const auto& m : parkingMissions) {
      if (!m) continue;
      const float minutes = static_cast<float>(lockMinutes);
      const bool relock = (m->lockAfterComplete != minutes || m->lockAfterFailure != minutes) && !m->Available();
      m->lockAfterComplete = m->lockAfterFailure = minutes;
      // A lock that began with the scene's minutes runs out with the set's: its pending reset is
      // counted anew (not for the mission whose finish is under way, whose routines must run on).
      if (relock && m.Get() != finishing && !m->Started()) m->ShowMission();
      all.push_back(m.Get());
      if (!m->Available()) locked.push_back(m.Get());
    }
    current = DrivoExtensions::GetRandom(keepLocked && !locked.empty() ? locked : all);
  }
  if (trigger) trigger->mission.Reset(current);
  if (mapProjectable) mapProjectable->mission.Reset(current);
  RefreshTriggerAndMarker();
}

void ParkingMissionsController::RefreshTriggerAndMarker() {
  if (trigger) trigger->Refresh();
  if (mapProjectable) mapProjectable->Refresh();
}

void ParkingMissionsController::Mission_onComplete(Mission* mission) {
  if (Holds(mission)) RefreshParkingMissions(false, mission);
}

void ParkingMissionsController::GlobalEvents_onMissionEnd(BaseMission* mission, MissionResult result) {
  if (!Holds(mission) || result != MissionResult::SUCCESS) {
    RefreshTriggerAndMarker();
    return;
  }
  RefreshParkingMissions(false, mission);
  if (!AreAllParkingMissionsCompleted() || !trigger || !trigger->mission) return;
  Mission& next = *trigger->mission;
  next.lockAfterComplete = next.lockAfterFailure = static_cast<float>(lockMinutes);
  // The won mission was disabled by its finish with these minutes already (the draw before set
  // them); a second lock of it would run twice.
  if (&next == mission) return;
  GameData::SetLong(Mission::FinishedKey(next.missionID), GameTimer::Now());
  // Shown anew rather than only disabled: a reset still pending from an earlier lock would end
  // this one early.
  next.ShowMission();
}
