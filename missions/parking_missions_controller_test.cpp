// The parking set on the real missions and store: played in order like levels, kept on a failure
// or a cancel, locked after every win once all are completed (also after a reload); the parking
// display's counters and the enter dialog's rows.
#include "missions/missions_test_types.h"
#include "missions/parking_missions_controller.h"

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/game_state.h"
#include "core/game_timer.h"
#include "core/global_events.h"
#include "core/text_localization_manager.h"
#include "core/timed_popup.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/text.h"
#include "missions/enter_mission_ui.h"
#include "missions/mission_map_projectable.h"
#include "missions/mission_trigger.h"
#include "missions/parking_mission.h"
#include "missions/parking_mission_ui.h"
#include "missions/parking_mission_ui_enter_dialog.h"

namespace {

using engine::GameObject;

constexpr std::int64_t kTicksPerMinute = 600000000LL;

class ParkingMissionsControllerTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    test_missions::RegisterTypes(test_missions::WithCityLife::No);
    GameData::Load();
    GameTimer::SetClock([this] { return now; });
  }
  void TearDown() override {
    GameTimer::SetClock({});
    ResetFixture::TearDown();
  }
  void ResetGame() override { GameData::Unload(); }

  // A set as the scene holds it: three missions (the last with a fixed car), a start zone and a
  // map marker under one root; the missions' scene lock is the base's 30 minutes.
  ParkingMissionsController& MakeSet() {
    GameObject* root = GameObject::Create("Parking");
    root->SetActive(false);
    auto& controller = root->AddComponent<ParkingMissionsController>();
    for (int i = 1; i <= 3; ++i) {
      GameObject* go = GameObject::Create("Mission" + std::to_string(i));
      go->transform().SetParent(&root->transform(), false);
      auto& m = go->AddComponent<ParkingMission>();
      m.missionID = "parking_" + std::to_string(i);
      m.startWithPreloader = m.endWithPreloader = false;
      m.percentChance = 0;
      m.customMissionCar = i == 3;
      m.missionCar = "car_sedan";
    }
    GameObject* trigger = GameObject::Create("StartTrigger");
    trigger->transform().SetParent(&root->transform(), false);
    trigger->AddComponent<MissionTrigger>();
    GameObject* marker = GameObject::Create("Marker");
    marker->transform().SetParent(&root->transform(), false);
    marker->AddComponent<MissionMapProjectable>();
    root->SetActive(true);
    world.Step();
    return controller;
  }
  // What the finish sequence does around a win, in its order.
  void End(ParkingMission& m, MissionResult result) {
    GameData::SetLong(Mission::FinishedKey(m.missionID), GameTimer::Now());
    if (result == MissionResult::SUCCESS) Mission::CompleteMission(m);
    m.DisableMission();
    GlobalEvents::OnMissionEnd(&m, result);
    world.Step();
  }
  static Mission* Offered(const ParkingMissionsController& set) { return set.trigger->mission.Get(); }

  std::int64_t now = 638000000000000000LL;
  engine::World world;
};

TEST_F(ParkingMissionsControllerTest, TheSetIsPlayedInOrderThenAtRandomLockedAfterEveryWinAlsoAfterAReload) {
  ParkingMissionsController& set = MakeSet();
  ASSERT_EQ(set.parkingMissions.size(), 3u);
  ParkingMission& first = *set.parkingMissions[0];
  ParkingMission& second = *set.parkingMissions[1];
  ParkingMission& third = *set.parkingMissions[2];
  // A fresh save offers the first; the zone and the marker agree.
  EXPECT_EQ(Offered(set), &first);
  EXPECT_EQ(set.mapProjectable->mission.Get(), &first);
  EXPECT_FALSE(set.AreAllParkingMissionsCompleted());

  End(first, MissionResult::SUCCESS);
  EXPECT_EQ(Offered(set), &second);
  EXPECT_EQ(set.mapProjectable->mission.Get(), &second);
  // A failure and a cancel keep the same mission on offer.
  for (MissionResult r : {MissionResult::FAILURE, MissionResult::CANCEL}) {
    End(second, r);
    EXPECT_EQ(Offered(set), &second) << MissionResultName(r);
  }
  End(second, MissionResult::SUCCESS);
  EXPECT_EQ(Offered(set), &third);
  EXPECT_EQ(third.lockAfterComplete, 30);  // the set's minutes only once it is all completed

  // Winning the last: a mission of the set at random, locked for the set's 5 minutes, as is
  // every mission of the set from now on.
  End(third, MissionResult::SUCCESS);
  EXPECT_TRUE(set.AreAllParkingMissionsCompleted());
  Mission* drawn = Offered(set);
  ASSERT_NE(drawn, nullptr);
  EXPECT_FALSE(drawn->Available());
  EXPECT_EQ(drawn->TimeToUnlock(), 5 * kTicksPerMinute);
  for (const auto& m : set.parkingMissions) {
    EXPECT_EQ(m->lockAfterComplete, 5);
    EXPECT_EQ(m->lockAfterFailure, 5);
  }
  EXPECT_EQ(set.mapProjectable->mission.Get(), drawn);

  // A reload after two minutes: the scene's 30 minutes come back, the set's own 5 hold, and the
  // set still offers a locked mission for the 3 minutes left.
  now += 2 * kTicksPerMinute;
  engine::Destroy(set.gameObject());
  world.Step();
  ParkingMissionsController& again = MakeSet();
  for (const auto& m : again.parkingMissions) EXPECT_EQ(m->lockAfterComplete, 5);
  ASSERT_NE(Offered(again), nullptr);
  EXPECT_FALSE(Offered(again)->Available());
  EXPECT_EQ(Offered(again)->TimeToUnlock(), 3 * kTicksPerMinute);
  // The pending reset counts those 3 minutes too, not the 28 left of the scene's lock.
  ASSERT_TRUE(Offered(again)->Finished());
  world.StepSeconds(3 * 60 + 5);
  EXPECT_FALSE(Offered(again)->Finished());

  // Once the lock is over the next win locks the set anew.
  now += 4 * kTicksPerMinute;
  auto* next = dynamic_cast<ParkingMission*>(Offered(again));
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->Available());
  End(*next, MissionResult::SUCCESS);
  EXPECT_FALSE(Offered(again)->Available());
  EXPECT_EQ(Offered(again)->TimeToUnlock(), 5 * kTicksPerMinute);
}

engine::Text& Label(const char* name, GameObject* parent = nullptr) {
  GameObject* go = GameObject::Create(name);
  if (parent) go->transform().SetParent(&parent->transform(), false);
  return go->AddComponent<engine::Text>();
}

TEST_F(ParkingMissionsControllerTest, TheDisplayCountsPlacesAndHitsLeftAndTheDialogShowsLevelOrCategoryAndDifficulty) {
  GameObject::Create("Localization")->AddComponent<LocalizationWizard::TextLocalizationManager>();
  GameState::SetCurrentCar("car_priora");
  ParkingMissionsController& set = MakeSet();
  ParkingMission& own = *set.parkingMissions[0];
  ParkingMission& fixed = *set.parkingMissions[2];

  // The display, set up as the scene does.
  GameObject* screen = GameObject::Create("ParkingCanvas");
  screen->SetActive(false);
  auto& hud = screen->AddComponent<ParkingMissionUI>();
  hud.pointsText = &Label("Points");
  hud.hitsText = &Label("Hits");
  GameObject* popup = GameObject::Create("HitPopup");
  auto& hitPopup = popup->AddComponent<TimedPopup>();
  hitPopup.fade = false;
  hitPopup.durationSeconds = 1;
  hud.hitPopup = &hitPopup;
  screen->SetActive(true);
  world.Step();
  EXPECT_FALSE(hitPopup.IsShown());

  hud.ActiveMission.Reset(&own);
  own.MaxPoints = 3;
  struct Count {
    int point, hits;
    const char* points;
    const char* left;
  } counts[] = {{0, 0, "0 / 3", "3"}, {1, 1, "1 / 3", "2"}, {2, 2, "2 / 3", "1"}, {2, 3, "2 / 3", "0"}};
  for (const Count& c : counts) {
    own.CurrentPoint = c.point;
    own.HitsCount = c.hits;
    hud.OnPointChanged();
    hud.RefreshHitsText();
    EXPECT_EQ(hud.pointsText->text, c.points);
    EXPECT_EQ(hud.hitsText->text, c.left);
  }
  own.HitsCount = 1;
  hud.OnHit();
  EXPECT_EQ(hud.hitsText->text, "2");
  world.Step();
  EXPECT_TRUE(hitPopup.IsShown());
  world.StepSeconds(1.5f);
  EXPECT_FALSE(hitPopup.IsShown());

  // The enter dialog's parking rows, found under the dialog, inactive ones included.
  GameObject* dialogGo = GameObject::Create("EntryDialog");
  auto& dialog = dialogGo->AddComponent<EnterMissionUI>();
  GameObject* rowsGo = GameObject::Create("Parking");
  rowsGo->transform().SetParent(&dialogGo->transform(), false);
  rowsGo->SetActive(false);
  auto& rows = rowsGo->AddComponent<ParkingMissionUIEnterDialog>();
  for (auto [ui, text, name] : {std::tuple{&rows.difficultyUI, &rows.difficultyText, "Difficulty"},
                                std::tuple{&rows.categoryUI, &rows.categoryText, "Category"},
                                std::tuple{&rows.levelUI, &rows.levelText, "Level"}}) {
    engine::Text& label = Label(name, rowsGo);
    ui->Reset(&label.gameObject());
    text->Reset(&label);
  }
  struct Row {
    ParkingMission* mission;
    int difficulty;
    bool category, level;
    const char* categoryText;
    const char* levelText;
    const char* difficultyText;
  } table[] = {
      {&own, 2, true, false, "City cars", "", "Medium"},
      {&own, 4, true, false, "City cars", "", "Expert"},
      {&own, 0, true, false, "City cars", "", "0"},  // no such difficulty: its digits
      {&fixed, 1, false, true, "City cars", "Level 3 of 3", "Easy"},
  };
  for (const Row& row : table) {
    row.mission->difficulty = static_cast<ParkingMission::Difficulty>(row.difficulty);
    rows.categoryText->text = rows.levelText->text = "";
    ParkingMissionUIEnterDialog::Fill(*row.mission, dialog);
    EXPECT_EQ(rows.categoryUI->ActiveSelf(), row.category);
    EXPECT_EQ(rows.levelUI->ActiveSelf(), row.level);
    if (row.category) {
      EXPECT_EQ(rows.categoryText->text, row.categoryText);
    }
    EXPECT_EQ(rows.levelText->text, row.levelText);
    EXPECT_EQ(rows.difficultyText->text, row.difficultyText);
  }
  // A car in no group shows no category.
  GameState::SetCurrentCar("car_unknown");
  ParkingMissionUIEnterDialog::Fill(own, dialog);
  EXPECT_EQ(rows.categoryText->text, "");
}

}  // namespace
