/*
 * Plays the twenty-minute bonus from launch to payout against a local time server, with menu and
 * controller loaded from a small JSON scene. Launch rebuilds the world as a new run would, and Run
 * steps frames while moving the server's clock along with them. The tests cover the payout,
 * resuming after a quit, the day that gets recorded, long frames and failed queries, and scene
 * loads with bad stored values.
 */
#include "services/twenty_min_bonus_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "core/game_data.h"
#include "core/player_blueprints.h"
#include "core/register_core_ui.h"
#include "core/string_extensions.h"
#include "engine/assets/scene_manager.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/register_widgets.h"
#include "engine/widgets/text.h"
#include "services/internet_time_test_support.h"
#include "services/register_services.h"
#include "services/twenty_min_menu.h"

namespace {

using State = TwentyMinMenu::TwentyBonusStates;
using bonus_test::At;

// The menu as the main menu carries it, with the run-long controller beside it.
constexpr const char* kMenu = R"({"objects": [
  {"name": "Bonus", "components": [{"type": "TwentyMinBonusController"}]},
  {"name": "TwentyMin", "components": [{"type": "RectTransform"},
      {"type": "TwentyMinMenu", "loadingPanel": "TwentyMin/Group/Loading", "timerPanel": "TwentyMin/Group/Timer",
       "noConnectPanel": "TwentyMin/Group/NoConnect", "nextDayPanel": "TwentyMin/Group/NextDay",
       "timeText": "TwentyMin/Group/Timer/Time"}],
   "children": [{"name": "Group", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "GUIGroup"}],
     "children": [{"name": "Loading"}, {"name": "Timer", "children": [{"name": "Time", "components": [{"type": "Text"}]}]},
                  {"name": "NoConnect"}, {"name": "NextDay"}]}]}
]})";

// Carries a controller of its own, so loading it puts a second one beside the surviving first.
constexpr const char* kOtherScene = R"({"objects": [{"name": "Bonus", "components": [{"type": "TwentyMinBonusController"}]}]})";

// Holds the temporary scene folder, the time server and the world. The menu pointer belongs to the
// current world and is looked up again by each Launch.
class TwentyMinBonusTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
    RegisterCoreUiTypes(engine::TypeRegistry::Global());
    RegisterServices(engine::TypeRegistry::Global());
  }
  void ResetGame() override { GameData::Unload(); }

  // One run of the game: a world of two frames a second with the menu loaded and its first query
  // answered.
  void Launch() {
    // The old world goes first, while the data and store its components use are still open.
    // Unloading and closing those then makes the new run read back what was kept.
    world.reset();
    GameData::Unload();
    CloseStore();
    engine::World::Settings settings;
    settings.frameTime = 0.5f;
    // Half a second stays below the controller's one-second limit, so ordinary frames count as
    // play.
    settings.maximumDeltaTime = 0.5f;
    world = std::make_unique<engine::World>(settings);
    GameData::Load();
    ASSERT_NE(engine::SceneManager::LoadSceneFile(scene.Write("menu.json", kMenu)), nullptr);
    world->StepFrames(3);
    menu = engine::GameObject::Find("TwentyMin")->GetComponent<TwentyMinMenu>();
  }
  void Run(float seconds) {
    // Two frames a second: Run(600) makes 1200 steps.
    const int frames = static_cast<int>(std::lround(seconds / 0.5f));
    for (int i = 0; i < frames; ++i) {
      world->Step();
      // 5000000 ticks of 100 ns are the half second of one frame, which keeps the server's clock
      // level with play.
      clock.now += 5000000;
    }
  }
  std::string Shown() const { return menu->timeText->text; }
  static float StoredTime() {
    // The fallback of -1 tells a missing entry from any valid remainder.
    return engine::KeyValueStore::Instance().GetFloat(StringExtensions::GetStableHashString("twenty_bonus_time"), -1);
  }
  static std::int64_t Today(std::int64_t ticks) { return InternetTime::DayNumber(ticks); }

  engine::testing::TempDir scene;
  bonus_test::TimeServer clock;
  std::unique_ptr<engine::World> world;
  TwentyMinMenu* menu = nullptr;
};

TEST_F(TwentyMinBonusTest, TwentyMinutesOfPlayPayFiveBlueprintsOnceADay) {
  Launch();
  EXPECT_EQ(menu->currentState, State::Timer);
  EXPECT_EQ(Shown(), "20:00");
  int finished = 0;
  TwentyMinBonusController::onFinishTimer.Subscribe([&] { ++finished; });
  const int blueprints = PlayerBlueprints::Blueprints();
  Run(600);
  EXPECT_EQ(Shown(), "10:00");
  // One second more than the remaining ten minutes: the countdown ends only below zero, and the
  // menu refreshes its display just once a second.
  Run(601);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(PlayerBlueprints::Blueprints(), blueprints + 5);
  EXPECT_EQ(menu->currentState, State::NextDay);
  EXPECT_EQ(StoredTime(), 1200.0f);
  // Pins the hashed key itself. A changed hash would look up another entry and lose the remainder
  // players have stored.
  EXPECT_EQ(StringExtensions::GetStableHashString("twenty_bonus_time"), "630371717");
  EXPECT_EQ(GameData::GetInt("1692344990"), Today(clock.now));
  // Ten more minutes on the same day must not pay again, since the finished countdown is no longer
  // in process.
  Run(600);
  EXPECT_EQ(finished, 1);
}

TEST_F(TwentyMinBonusTest, WhatIsLeftAtQuitResumesOnAnyLaterRun) {
  // The remainder does not depend on the date: a run on the same day and one two days later both
  // resume it.
  for (int daysLater : {0, 2}) {
    SCOPED_TRACE(daysLater);
    // Without this the second pass would start from the first one's remainder instead of a full
    // 1200 s.
    engine::KeyValueStore::Instance().DeleteAll();
    clock.now = At(2022, 1, 5, 9);
    Launch();
    // 1200 - 780 leaves 420 s, which is 7:00.
    Run(780);
    EXPECT_EQ(Shown(), "7:00");
    clock.now += daysLater * InternetTime::TICKS_PER_DAY;
    Launch();
    ASSERT_EQ(menu->currentState, State::Timer);
    // Stored one frame in 20: at most ten seconds old.
    EXPECT_GE(TwentyMinBonusController::sharedInstance()->Timer(), 420.0f);
    // 420 s plus the ten seconds a stored value may lag, plus one half-second frame.
    EXPECT_LE(TwentyMinBonusController::sharedInstance()->Timer(), 430.5f);
  }
}

TEST_F(TwentyMinBonusTest, TheEarnedDayIsTheDayTheCountdownEnds) {
  // Ten minutes before midnight: 1200 s from here end at 00:10 on the 6th, so that day is stored,
  // not the 5th.
  clock.now = At(2022, 1, 5, 23, 50);
  Launch();
  Run(1201);
  EXPECT_EQ(GameData::GetInt("1692344990"), Today(At(2022, 1, 6)));
  struct Case {
    std::int64_t at;
    State state;
  };
  // Stored day equal to or after the server's: nothing to count.
  const Case cases[] = {{At(2022, 1, 6, 0, 30), State::NextDay}, {At(2022, 1, 5, 23, 59), State::NextDay},
                        {At(2022, 1, 7, 0, 0, 1), State::Timer}};
  // Against the stored 6th, 00:30 on the 6th is equal and 23:59 on the 5th is earlier, so neither
  // counts; one second into the 7th does.
  for (const Case& c : cases) {
    clock.now = c.at;
    Launch();
    EXPECT_EQ(menu->currentState, c.state);
    EXPECT_EQ(TwentyMinBonusController::sharedInstance()->InProcess(), c.state == State::Timer);
  }
}

TEST_F(TwentyMinBonusTest, AnHourLongFrameIsNotPlayAndAFailedQueryRetriesEveryThreeSeconds) {
  Launch();
  const float before = TwentyMinBonusController::sharedInstance()->Timer();
  // An unscaled delta of 3600 s is not below 1, so the controller skips the whole frame rather
  // than capping it.
  world->settings().frameTime = 3600;
  world->Step();
  world->settings().frameTime = 0.5f;
  EXPECT_FLOAT_EQ(TwentyMinBonusController::sharedInstance()->Timer(), before);
  world->Step();
  // The next ordinary frame takes its half second, which shows that the long one did not stop the
  // countdown.
  EXPECT_FLOAT_EQ(TwentyMinBonusController::sharedInstance()->Timer(), before - 0.5f);

  clock.server.AnswerWith(engine::LocalTimeServer::Answer::ServerError);
  world.reset();
  Launch();
  EXPECT_EQ(menu->currentState, State::NoConnect);
  const int first = clock.server.RequestCount();
  // Three seconds after each failure, which itself comes two frames (a second) after its request.
  // The server counts a request on its own thread, so a count is read only before a request goes
  // out or once its answer is in: the failure at 1 s, the next request at 4 s, its failure at 4.5 s.
  Run(2);
  EXPECT_EQ(clock.server.RequestCount(), first);
  Run(1.5f);
  EXPECT_EQ(clock.server.RequestCount(), first + 1);
  Run(2);
  EXPECT_EQ(clock.server.RequestCount(), first + 1);
  Run(1.5f);
  EXPECT_EQ(clock.server.RequestCount(), first + 2);
  clock.server.AnswerWith(engine::LocalTimeServer::Answer::Date);
  // Four seconds cover what is left of the three-second wait and the frames the answer needs.
  Run(4);
  EXPECT_EQ(menu->currentState, State::Timer);
}

TEST_F(TwentyMinBonusTest, OneControllerCountsThroughSceneLoadsAndABadStoredTimeStartsAfresh) {
  // One value for each rejected kind: not finite, above 1200 and below 0.
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(), 5000.0f, -3.0f};
  for (float stored : bad) {
    SCOPED_TRACE(stored);
    engine::KeyValueStore::Instance().SetFloat(StringExtensions::GetStableHashString("twenty_bonus_time"), stored);
    // A new log for each pass, so the count of one belongs to this launch. The stored time is read
    // once per answered query, hence one warning.
    bonus_test::LogLines log;
    Launch();
    EXPECT_EQ(Shown(), "20:00");
    EXPECT_EQ(log.Count("out of range"), 1);
  }
  TwentyMinBonusController* first = TwentyMinBonusController::sharedInstance();
  // The new scene's controller finds the slot taken and destroys itself, so the checks below
  // expect a single object, and the same one as before.
  ASSERT_TRUE(engine::SceneManager::LoadSceneFile(scene.Write("other.json", kOtherScene)));
  Run(10);
  EXPECT_EQ(world->FindObjectsOfType<TwentyMinBonusController>().size(), 1u);
  EXPECT_EQ(TwentyMinBonusController::sharedInstance(), first);
  // Ten seconds of play in the other scene take 1200 to about 1190; the tolerance absorbs the
  // frames spent launching.
  EXPECT_NEAR(first->Timer(), 1190, 1.0f);
}

}  // namespace
