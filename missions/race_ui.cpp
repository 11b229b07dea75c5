/*
 * Fills the race panel from the active mission, which is cast to a race on each use and skipped
 * when it is another kind. The HUD goes off when a mission starts and comes on once the countdown
 * completes. A refresh after a won race starts a leaderboard query that shows the preloader, then
 * either the entry or the error. The score and avatar answers come through callbacks, so
 * scoreRequest_ ties them to the request that asked: a newer request, or a refresh of a race not
 * won, makes them stale.
 */
#include "missions/race_ui.h"

#include <algorithm>
#include <cmath>

#include "core/timed_popup.h"
#include "engine/log/debug.h"
#include "engine/log/format.h"
#include "engine/object/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "missions/enter_mission_ui.h"
#include "missions/race_car_v2.h"
#include "missions/race_mission.h"
#include "services/avatar_manager.h"
#include "services/social_achievements.h"
#include "services/social_instance.h"
#include "ui/millis_text.h"

namespace {

// Takes a raw pointer so that a panel left unassigned is simply skipped.
void SetObjectActive(GUIGroup* group, bool active) {
  if (group) group->gameObject().SetActive(active);
}

}  // namespace

void RaceUI::Describe(engine::Fields& f) {
  OnlineMissionUI::Describe(f);
  f("timerText", timerText);
  f("bestLapText", bestLapText);
  f("lapText", lapText);
  f("totalLapsText", totalLapsText);
  f("placeText", placeText);
  f("totalPlacesText", totalPlacesText);
  f("raceProgressText", raceProgressText);
  f("restartButton", restartButton);
  f("newRecordPopup", newRecordPopup);
  f("lastLapPopup", lastLapPopup);
  f("loadLeaderboardScore", loadLeaderboardScore);
  f("socialPreloader", socialPreloader);
  f("socialUI", socialUI);
  f("socialErrorUI", socialErrorUI);
  f("socialAvatarText", socialAvatarText);
  f("socialNameText", socialNameText);
  f("socialTimeText", socialTimeText);
  f("socialPlaceText", socialPlaceText);
}

// The strings are separate from the C++ names, so renaming a method here leaves its handler name
// as it was.
void RaceUI::Handlers(engine::HandlerTable& h) {
  OnlineMissionUI::Handlers(h);
  h("ExitRace", &RaceUI::ExitRace);
  h("OpenSocialLeaderboard", &RaceUI::OpenSocialLeaderboard);
}

void RaceUI::Awake() {
  OnlineMissionUI::Awake();
  if (newEnterDialog) newEnterDialog->Hide();
  HideSocialPanels();
}

// The cast gives null both for no mission and for a mission of another kind, so callers need one
// check.
RaceMission* RaceUI::ActiveRaceMission() const { return dynamic_cast<RaceMission*>(ActiveMission.Get()); }

void RaceUI::HideSocialPanels() {
  SetObjectActive(socialUI.Get(), false);
  SetObjectActive(socialPreloader.Get(), false);
  SetObjectActive(socialErrorUI.Get(), false);
}

// Sets the totals and decides whether the leaderboard entry shows; the running counters are left
// to UpdateUI.
void RaceUI::UpdateMissionUI() {
  OnlineMissionUI::UpdateMissionUI();
  RaceMission* race = ActiveRaceMission();
  if (!race) return;
  // laps is one less than the number shown: 2 gives "/ 3". UpdateUI adds the same 1 to the current
  // lap, so the two texts agree.
  if (totalLapsText) totalLapsText->text = engine::Format("/ {0}", race->laps + 1);
  if (totalPlacesText) totalPlacesText->text = engine::Format("/ {0}", race->RacersOnGrid());
  if (race->Finished() && race->Result() == MissionResult::SUCCESS) {
    if (loadLeaderboardScore) ShowLeaderboardEntry(*race);
  } else {
    // Outdates a query still under way; without this its late answer would switch a panel back on
    // after the hiding below.
    ++scoreRequest_;
    HideSocialPanels();
  }
}

void RaceUI::OnUpdateTimer(float current, float max) {
  if (!timerText) return;
  timerText->SetTime(current);
  // The share picks the timer's colour: 30 of 120 seconds gives 0.25. A max of 0 or a quotient
  // that is not finite falls back to 0, the gradient's start.
  const float share = max > 0 && std::isfinite(current / max) ? current / max : 0;
  timerText->SetColor(timerGradient.Evaluate(share));
}

void RaceUI::OnAttachedMissionChanged(Mission* newAttachedMission) {
  OnlineMissionUI::OnAttachedMissionChanged(newAttachedMission);
  // The button follows restartAvailable only for a race; for another mission, or none, it keeps
  // its state.
  if (auto* race = dynamic_cast<RaceMission*>(newAttachedMission); race && restartButton)
    restartButton->gameObject().SetActive(race->restartAvailable);
}

void RaceUI::OnAttachedMissionStarted(Mission* mission) {
  OnlineMissionUI::OnAttachedMissionStarted(mission);
  // The HUD stays off through the countdown, until OnCountdownCompleted activates it again.
  SetObjectActive(gameUI.Get(), false);
}

std::string RaceUI::ProgressText(float passed, float pathDistance) {
  // A grid behind the first point gives a negative progress, and no circuit a path of 0.
  const float share = pathDistance > 0 ? passed / pathDistance * 100 : 0;
  // The finite check comes first because clamp would let a NaN through, and converting that to int
  // is undefined.
  const float shown = std::isfinite(share) ? std::clamp(share, 0.f, 100.f) : 0.f;
  // Truncated, not rounded, so 100% appears only at the full distance: 1499 of 3000 is 49.97 and
  // shows 49%.
  return engine::Format("{0}%", static_cast<int>(std::trunc(shown)));
}

std::string RaceUI::ScoreTimeText(long long milliseconds) {
  // Minutes are not wrapped into hours. 83456 ms splits into 1 minute, 83 % 60 = 23 seconds and
  // 456 ms, shown as 01:23.456; a negative time shows as zero.
  const long long ms = std::max(0LL, milliseconds);
  return engine::Format("{0:00}:{1:00}.{2:000}", ms / 60000, ms / 1000 % 60, ms % 1000);
}

void RaceUI::UpdateUI() {
  RaceMission* race = ActiveRaceMission();
  // Without a race, a player car or its RaceCarV2 the texts keep their last values.
  if (!race || !race->MissionPlayerCar.gameObject) return;
  const RaceCarV2* own = race->MissionPlayerCar.gameObject->GetComponent<RaceCarV2>();
  if (!own) return;
  // Lap and place count from 0 in the race and from 1 on the panel.
  if (lapText) lapText->text = engine::Format("{0}", own->CurrentLap() + 1);
  if (placeText) placeText->text = engine::Format("{0}", race->PlayerPosition() + 1);
  if (raceProgressText) raceProgressText->text = ProgressText(own->TotalPassedDistance(), race->RacePathDistance());
}

void RaceUI::OnCountdownCompleted() {
  if (gameUI) {
    gameUI->gameObject().SetActive(true);
    gameUI->Show();
  }
}

void RaceUI::ExitRace() {
  // Only this step needs a race; the result panels below are hidden either way.
  if (RaceMission* race = ActiveRaceMission()) race->ExitRace();
  if (finishUI && finishUI->IsShown()) finishUI->Hide();
  if (failUI && failUI->IsShown()) failUI->Hide();
}

void RaceUI::OnUpdateBestTime(float bestTime) {
  // Zero and negative times are all passed on as -1, which the text shows as dashes.
  if (bestLapText) bestLapText->SetTime(bestTime > 0 ? bestTime : -1);
}

void RaceUI::ShowNerRecordPopup() {
  if (newRecordPopup) newRecordPopup->Show();
}

void RaceUI::ShowLastLapPopup() {
  if (lastLapPopup) lastLapPopup->Show();
}

void RaceUI::OpenSocialLeaderboard() {
  RaceMission* race = ActiveRaceMission();
  SocialInstance* social = SocialInstance::Instance();
  if (!race || !social) return;
  const auto& table = SocialAchievements::RaceLeaderboard();
  // A race whose missionID has no board in the table opens nothing.
  if (auto board = table.find(race->missionID); board != table.end()) social->ShowLeaderboard(board->second);
}

void RaceUI::ShowLeaderboardEntry(RaceMission& mission) {
  // Taking a new number first makes the answers of earlier requests stale, also when this one ends
  // in the error below.
  const int request = ++scoreRequest_;
  // An earlier result is cleared before the preloader shows, so one of the three panels is on at a
  // time.
  SetObjectActive(socialUI.Get(), false);
  SetObjectActive(socialErrorUI.Get(), false);
  SetObjectActive(socialPreloader.Get(), true);
  const auto& table = SocialAchievements::RaceLeaderboard();
  const auto board = table.find(mission.missionID);
  SocialInstance* social = SocialInstance::Instance();
  // Signed out, the services never answer: the error shows at once rather than a preloader for
  // ever.
  if (board == table.end() || !social || !SocialInstance::Authentificated()) {
    engine::Debug::Log("Race {0}: no leaderboard entry to show", mission.missionID);
    SetObjectActive(socialPreloader.Get(), false);
    SetObjectActive(socialErrorUI.Get(), true);
    return;
  }
  engine::Ref<RaceUI> self(this);
  social->LoadUserScore(board->second, [self, request](std::optional<engine::LeaderboardScore> score) {
    // The answer may come after the panel is gone or a newer request was made, so both are checked
    // before any member is touched.
    if (self && self->scoreRequest_ == request) self->OnUserScore(score);
  });
}

// Ends the wait begun by ShowLeaderboardEntry; an empty score means the error panel.
void RaceUI::OnUserScore(const std::optional<engine::LeaderboardScore>& score) {
  SetObjectActive(socialPreloader.Get(), false);
  if (!score) {
    SetObjectActive(socialErrorUI.Get(), true);
    return;
  }
  SetObjectActive(socialUI.Get(), true);
  engine::Ref<RaceUI> self(this);
  // The avatar is a second query with its own delay, so it carries the current number too and
  // cannot land on a later entry.
  const int request = scoreRequest_;
  AvatarManager::GetAvatar(score->userId, [self, request](engine::Sprite* avatar, const std::string&) {
    if (self && self->scoreRequest_ == request && self->socialAvatarText) self->socialAvatarText->sprite = avatar;
  });
  if (socialNameText) socialNameText->text = engine::GameServices::Current().UserId();
  if (socialPlaceText) socialPlaceText->text = engine::Format("{0}", score->rank);
  if (socialTimeText) socialTimeText->text = ScoreTimeText(score->value);
}
