#pragma once
// The heads-up display of a parking run: the place counter ("1 / 3"), the hits left, and a popup
// on every counted hit.
#include "engine/object/ref.h"
#include "engine/widgets/text.h"
#include "missions/i_parking_mission_ui.h"
#include "missions/mission_ui.h"

class ParkingMission;
class TimedPopup;

class ParkingMissionUI : public MissionUI, public IParkingMissionUI {
 public:
  /// The hits left.
  engine::Ref<engine::Text> hitsText;
  /// Shown on every counted hit; it hides itself after its time.
  engine::Ref<TimedPopup> hitPopup;
  /// The place counter.
  engine::Ref<engine::Text> pointsText;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void UpdateMissionUI() override;

  /// The screen's active mission as a parking mission, or null.
  ParkingMission* parkingMission() const;
  /// "{0} / {1}": the active place's index (the first shows 0) and the number of places.
  void OnPointChanged() override;
  /// The hits left: maxHits - HitsCount, in plain digits.
  void RefreshHitsText();
  /// The hits left, then the popup.
  void OnHit() override;
  /// Hides the fail panel (a button of the scene).
  void ExitMission();
  static void Handlers(engine::HandlerTable& h);
};
