/*
 * Copies the state of the active parking mission into the display's texts. A full refresh through
 * UpdateMissionUI rewrites both counters during a run, while OnPointChanged and OnHit update just
 * their own part. Every widget reference is optional, and an unset one is skipped.
 */
#include "missions/parking_mission_ui.h"

#include "core/timed_popup.h"
#include "engine/log/format.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "missions/parking_mission.h"

void ParkingMissionUI::Describe(engine::Fields& f) {
  MissionUI::Describe(f);
  f("hitsText", hitsText);
  f("hitPopup", hitPopup);
  f("pointsText", pointsText);
}

void ParkingMissionUI::Handlers(engine::HandlerTable& h) {
  MissionUI::Handlers(h);
  h("ExitMission", &ParkingMissionUI::ExitMission);
}

void ParkingMissionUI::Awake() {
  MissionUI::Awake();
  if (hitPopup) hitPopup->SetVisibleInsant(false);
}

ParkingMission* ParkingMissionUI::parkingMission() const { return dynamic_cast<ParkingMission*>(ActiveMission.Get()); }

void ParkingMissionUI::UpdateMissionUI() {
  MissionUI::UpdateMissionUI();
  ParkingMission* m = parkingMission();
  // Outside a running mission the counters keep their last text.
  if (!m || !m->Started() || m->Finished()) return;
  // This takes down a popup still on show; OnHit calls RefreshHitsText alone, so its popup stays.
  if (hitPopup) hitPopup->SetVisibleInsant(false);
  OnPointChanged();
  RefreshHitsText();
}

void ParkingMissionUI::OnPointChanged() {
  ParkingMission* m = parkingMission();
  if (m && pointsText) pointsText->text = engine::Format("{0} / {1}", m->CurrentPoint, m->MaxPoints);
}

void ParkingMissionUI::RefreshHitsText() {
  ParkingMission* m = parkingMission();
  // With maxHits 3 and HitsCount 1 the text is "2".
  if (m && hitsText) hitsText->text = engine::ToString(static_cast<long long>(m->maxHits - m->HitsCount), "D");
}

void ParkingMissionUI::OnHit() {
  RefreshHitsText();
  if (hitPopup) hitPopup->Show();
}

void ParkingMissionUI::ExitMission() {
  if (failUI) failUI->Hide();
}
