/*
 * Checks the race panel against a real RaceMission and the local game services. The fixture wires
 * a panel and a race with a grid of four places, then makes the race the panel's active mission.
 * One test compares the texts with worked values; the other wins the race once and refreshes the
 * panel under different missions and sign-in states. Widgets that stay unassigned, such as the
 * timer and the avatar image, rely on the panel's null checks.
 */
#include "missions/race_ui.h"

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/gui_group.h"
#include "core/spawn_points.h"
#include "engine/platform/game_services.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/text.h"
#include "missions/missions_test_types.h"
#include "missions/race_mission.h"
#include "services/social_constants.h"
#include "services/social_instance.h"
#include "ui/millis_text.h"

namespace {

using engine::GameObject;

// Each test gets its own world, panel and race; the signed-in state belongs to a shared instance
// and is reset in TearDown.
class RaceUITest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    test_missions::RegisterTypes(test_missions::WithCityLife::No);
    GameData::Load();
    GameObject* screen = GameObject::Create("RaceUI");
    // Kept inactive while the references are assigned, so that Awake runs at the activation below
    // and finds the social panels to hide.
    screen->SetActive(false);
    ui = &screen->AddComponent<RaceUI>();
    ui->totalLapsText = Label("TotalLaps");
    ui->totalPlacesText = Label("TotalPlaces");
    ui->raceProgressText = Label("Progress");
    auto& best = GameObject::Create("BestLap")->AddComponent<MillisText>();
    best.text = Label("BestText");
    best.millis = Label("BestMillis");
    ui->bestLapText = &best;
    ui->socialPreloader = Panel("SocialPreloader");
    ui->socialUI = Panel("Social");
    ui->socialErrorUI = Panel("SocialError");
    ui->socialNameText = Label("Name");
    ui->socialTimeText = Label("Time");
    ui->socialPlaceText = Label("Place");
    screen->SetActive(true);

    GameObject* go = GameObject::Create("Race");
    // The race is wired the same way: its grid, places and ui are in place before it is activated.
    go->SetActive(false);
    GameObject* grid = GameObject::Create("Grid");
    grid->transform().SetParent(&go->transform(), false);
    for (int i = 0; i < 4; ++i) GameObject::Create("Place")->transform().SetParent(&grid->transform(), false);
    grid->AddComponent<SpawnPoints>();
    race = &go->AddComponent<RaceMission>();
    race->ui = ui;
    go->SetActive(true);
    ui->ActiveMission = race;
  }
  void TearDown() override {
    // The services instance outlives the test, so a sign-in left on would carry over into the next
    // one.
    engine::LocalGameServices::Instance().SetSignedIn(false);
    ResetFixture::TearDown();
  }
  void ResetGame() override { GameData::Unload(); }

  engine::Text* Label(const char* name) { return &GameObject::Create(name)->AddComponent<engine::Text>(); }
  GUIGroup* Panel(const char* name) {
    auto* panel = &GameObject::Create(name)->AddComponent<GUIGroup>();
    panel->fade = false;
    return panel;
  }

  // As a member it exists before SetUp creates objects and lasts until after TearDown.
  engine::World world;
  RaceUI* ui = nullptr;
  RaceMission* race = nullptr;
};

// The totals, the progress held in 0..100, the best lap and the leaderboard's time.
TEST_F(RaceUITest, TextsShowTotalsProgressAndTimes) {
  // laps is one below the shown total, hence "/ 3"; the four racers match the four places of the
  // grid.
  race->laps = 2;
  race->racersCount = 4;
  ui->UpdateMissionUI();
  EXPECT_EQ(ui->totalLapsText->text, "/ 3");
  EXPECT_EQ(ui->totalPlacesText->text, "/ 4");

  const struct {
    float passed, path;
    const char* shown;
  } progress[] = {{1499, 3000, "49%"}, {3000, 3000, "100%"}, {10, 0, "0%"}, {-40, 3000, "0%"}, {3500, 3000, "100%"}};
  for (const auto& p : progress) EXPECT_EQ(RaceUI::ProgressText(p.passed, p.path), p.shown) << p.passed << " of " << p.path;

  EXPECT_EQ(RaceUI::ScoreTimeText(83456), "01:23.456");
  ui->OnUpdateBestTime(0);
  // Zero reaches the text as -1, the value it draws as dashes.
  EXPECT_EQ(ui->bestLapText->TimeSpanMilliseconds(), -1);
  EXPECT_EQ(ui->bestLapText->text->text, "-:-");
  // 83.456 seconds is 1 minute 23 with the fraction in a label of its own.
  ui->OnUpdateBestTime(83.456f);
  EXPECT_EQ(ui->bestLapText->text->text, "1:23");
  EXPECT_EQ(ui->bestLapText->millis->text, ".456");
}

// After a won race: the entry of a race with a board when signed in; the error at once for a race
// without a board or a player signed out (the services would never answer).
TEST_F(RaceUITest, TheLeaderboardEntryOrItsErrorFollowsAWin) {
  // The first two rows each lack one condition, a board or a sign-in. The last comes after two
  // errors, so it also shows that a new request takes the error panel down.
  const struct {
    const char* name;
    const char* missionId;
    bool signedIn;
    bool entry;
  } cases[] = {{"no board", "race_circuit_1", true, false},
               {"signed out", "circle_city_1", false, false},
               {"a board and a score", "circle_city_1", true, true}};
  // Automatic connection is off so that the sign-in state is the one each row sets.
  GameObject::Create("SocialInstance")->AddComponent<SocialInstance>().autoConnect = false;
  auto& services = engine::LocalGameServices::Instance();
  engine::LeaderboardScore score;
  score.userId = engine::LocalGameServices::kUserId;
  score.value = 83456;
  // This is the board the table gives for circle_city_1, so the last row finds the score.
  services.AddScore(SocialConstants::leaderboard_victory_lap, score);
  race->FinishMission(MissionResult::SUCCESS);
  // The result is asserted after these three seconds, since the refreshes below query the board
  // only for a finished, won race.
  world.StepSeconds(3);
  ASSERT_TRUE(race->Finished());
  ASSERT_EQ(race->Result(), MissionResult::SUCCESS);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same won race is reused under another id, as the board is looked up by missionID at each
    // refresh.
    race->missionID = c.missionId;
    services.SetSignedIn(c.signedIn);
    ui->UpdateMissionUI();
    // Gives the score query time to answer; by then the preloader must be off in every row.
    world.StepSeconds(1);
    EXPECT_FALSE(ui->socialPreloader->gameObject().ActiveSelf());
    EXPECT_EQ(ui->socialErrorUI->gameObject().ActiveSelf(), !c.entry);
    EXPECT_EQ(ui->socialUI->gameObject().ActiveSelf(), c.entry);
    if (c.entry) {
      EXPECT_EQ(ui->socialPlaceText->text, "1");  // the only score on the board
      EXPECT_EQ(ui->socialTimeText->text, "01:23.456");
    }
  }
}

}  // namespace
