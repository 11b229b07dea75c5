#pragma once
// The time trial's panel: the race panel with a popup for the time each waypoint adds.
#include <string>

#include "core/gui_group.h"
#include "engine/object/ref.h"
#include "engine/widgets/text.h"
#include "missions/race_ui.h"

class TimeTrialRaceUI : public RaceUI {
 public:
  engine::Ref<GUIGroup> additionalTimePopup;
  engine::Ref<engine::Text> additionalTimeText;

  void Describe(engine::Fields& f) override;

  /// Shows the popup with the added seconds, "+ 12.5".
  void OnTimeAdded(float time);
  /// The text of an added time.
  static std::string AddedTimeText(float time);
};
