/*
 * Fills the time trial's extra popup on top of the race panel.
 */
#include "missions/time_trial_race_ui.h"

#include "engine/log/format.h"

void TimeTrialRaceUI::Describe(engine::Fields& f) {
  RaceUI::Describe(f);
  f("additionalTimePopup", additionalTimePopup);
  f("additionalTimeText", additionalTimeText);
}

std::string TimeTrialRaceUI::AddedTimeText(float time) { return engine::Format("+ {0:0.0}", time); }

// Popup and text are each optional: a missing one is skipped and the other still works.
void TimeTrialRaceUI::OnTimeAdded(float time) {
  if (additionalTimePopup) additionalTimePopup->Show();
  if (additionalTimeText) additionalTimeText->text = AddedTimeText(time);
}
