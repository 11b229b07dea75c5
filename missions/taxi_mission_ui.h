#pragma once
// The taxi's mission screen: the failure text by why the ride failed, the delay before the next
// ride is offered, and a start button that no lock of the previous ride refuses.
#include "engine/object/ref.h"
#include "missions/mission_ui.h"

class TaxiMissionUI final : public MissionUI {
 public:
  /// Seconds from the end of a ride to drawing the next one.
  float showEnterDialogDelay = 3;
  /// The failure texts for a ride whose time ran out and for one whose passenger died.
  engine::Ref<engine::GameObject> timeOverUI;
  engine::Ref<engine::GameObject> clientDeadUI;

  void Describe(engine::Fields& f) override;
  void UpdateMissionUI() override;
  void OnStartMission() override;
};
