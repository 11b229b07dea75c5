#include "services/social_cloud.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/game_timer.h"
#include "engine/log/debug.h"
#include "engine/platform/game_services.h"
#include "engine/platform/saved_games.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"

namespace {

using State = SocialCloud::State;
using Status = SocialCloud::Status;
using Call = engine::LocalSavedGames::Call;
using engine::SavedGameStatus;

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Everything the cloud raised, in order.
struct Heard {
  std::vector<State> states;
  int saved = 0;
  std::vector<int> saveFailures;
  std::vector<std::vector<std::uint8_t>> loaded;
  std::vector<Status> loadFailures;
  // A new event needs its own term here, or the tests for silence would miss it.
  bool Nothing() const { return states.empty() && !saved && saveFailures.empty() && loaded.empty() && loadFailures.empty(); }
};

class SocialCloudTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    // 30 December 2026, 13:45:07 UTC.
    GameTimer::SetClock([] { return GameTimer::UNIX_EPOCH_TICKS + 1798638307LL * 10000000; });
    // These subscriptions belong to the fixture's world; a test that makes another world must
    // subscribe again there.
    SocialCloud::onStateChanged.Subscribe([this](State s) { heard.states.push_back(s); });
    SocialCloud::onGameSaved.Subscribe([this] { ++heard.saved; });
    SocialCloud::onSavingFail.Subscribe([this](int code) { heard.saveFailures.push_back(code); });
    SocialCloud::onGameLoaded.Subscribe([this](std::vector<std::uint8_t> b) { heard.loaded.push_back(std::move(b)); });
    SocialCloud::onLoadingFail.Subscribe([this](Status s) { heard.loadFailures.push_back(s); });
    services.SetSignedIn(true);
  }
  void TearDown() override {
    // The clock is set for the whole program, so the fixed one must not stay behind for later
    // tests.
    GameTimer::SetClock({});
    ResetFixture::TearDown();
  }
  void ResetGame() override {
    engine::LocalGameServices::Instance().Reset();
    engine::LocalSavedGames::Instance().Reset();
    GameData::Unload();
  }
  // Steps until no slot request runs (at most a few seconds).
  void Settle() {
    // The bound keeps a request that never ends from hanging the test; the assertion then reports
    // it.
    for (int i = 0; i < 600 && SocialCloud::RequestInProgress(); ++i) world.Step();
    ASSERT_FALSE(SocialCloud::RequestInProgress());
  }
  // One save that ends; the events it raised are forgotten.
  void SaveOnce() {
    // Ignores the period, so it works whatever was saved before, and leaves a new period running.
    SocialCloud::Save(Bytes("first"), true);
    Settle();
    heard = {};
  }

  engine::World world;
  Heard heard;
  engine::LocalGameServices& services = engine::LocalGameServices::Instance();
  engine::LocalSavedGames& slots = engine::LocalSavedGames::Instance();
};

TEST_F(SocialCloudTest, ASaveOpensThenCommitsAndHoldsTheRequestFlagThroughout) {
  // The delay applies to each call: the open answers at about 0.5 seconds and the commit at about
  // 1.0, which is the time lastSaved must show.
  slots.SetDelay(0.5f);
  engine::LogCapture log;
  SocialCloud::Save(Bytes("{\"record\":1}"), false);
  EXPECT_TRUE(SocialCloud::RequestInProgress());
  // Opening the slot does not change the state; SAVING comes with the commit.
  EXPECT_EQ(SocialCloud::CurrentState(), State::NONE);
  world.StepSeconds(0.55f);  // the slot is open, the commit runs
  EXPECT_EQ(heard.states, std::vector<State>{State::SAVING});
  EXPECT_TRUE(SocialCloud::RequestInProgress());
  Settle();
  EXPECT_EQ(heard.states, (std::vector<State>{State::SAVING, State::SAVED}));
  EXPECT_EQ(heard.saved, 1);
  EXPECT_TRUE(heard.saveFailures.empty());
  EXPECT_NEAR(SocialCloud::lastSaved(), 1.0f, 0.05f);
  EXPECT_EQ(slots.StoredBytes("save"), Bytes("{\"record\":1}"));
  // The description is the save's own time, in UTC.
  EXPECT_EQ(slots.StoredMetadata("save")->description, "12/30/2026 13:45:07");
  for (const char* line : {"Saving started", "Automatic conflict resolution result Success", "OnGameSaved Success"})
    EXPECT_EQ(log.Count(line), 1) << line;
}

TEST_F(SocialCloudTest, EveryEndOfASaveClearsTheFlagReportsAndStartsThePeriod) {
  // One way for a save to end: the call that is tampered with, what it answers or whether it
  // throws, and the state and code that must follow. Exceptions carry no status of their own, so
  // they are expected as -2, InternalError.
  struct Case {
    const char* name;
    Call call;
    SavedGameStatus status;
    bool throws;
    State end;
    std::optional<int> failure;  // none: the save succeeded
  };
  for (const Case& c : {
           Case{"success", Call::Commit, SavedGameStatus::Success, false, State::SAVED, std::nullopt},
           Case{"commit fails", Call::Commit, SavedGameStatus::TimeoutError, false, State::SAVING_ERROR, -1},
           Case{"open fails", Call::Open, SavedGameStatus::AuthenticationError, false, State::SAVING_ERROR, -3},
           Case{"open throws", Call::Open, SavedGameStatus::Success, true, State::SAVING_ERROR, -2},
           Case{"commit throws", Call::Commit, SavedGameStatus::Success, true, State::SAVING_ERROR, -2},
       }) {
    SCOPED_TRACE(c.name);
    // Without a new world the period begun by one case would block the throttled save of the next.
    engine::World fresh;  // the period belongs to its world
    slots.Reset();
    slots.SetStatus(c.call, c.status);
    slots.SetThrows(c.call, c.throws);
    heard = {};
    SocialCloud::onStateChanged.Subscribe([this](State s) { heard.states.push_back(s); });
    SocialCloud::onGameSaved.Subscribe([this] { ++heard.saved; });
    SocialCloud::onSavingFail.Subscribe([this](int code) { heard.saveFailures.push_back(code); });
    {
      engine::LogCapture log;
      SocialCloud::Save(Bytes(c.name), false);
      // Keeps the time before each step, as the answer arrives within the step and is stamped with
      // the time that step began from. A throwing open ends inside Save, so the loop does not run
      // and the time of the call stands.
      double end = fresh.time().unscaledTime;
      for (int i = 0; i < 10 && SocialCloud::RequestInProgress(); ++i) {
        end = fresh.time().unscaledTime;
        fresh.Step();
      }
      EXPECT_FALSE(SocialCloud::RequestInProgress());
      EXPECT_DOUBLE_EQ(SocialCloud::lastSaved(), static_cast<float>(end));
      EXPECT_EQ(SocialCloud::CurrentState(), c.end);
      EXPECT_EQ(heard.saved, c.failure ? 0 : 1);
      EXPECT_EQ(heard.saveFailures, c.failure ? std::vector<int>{*c.failure} : std::vector<int>{});
      EXPECT_EQ(log.Count(engine::LogType::Error, "Cannot save cloud data: "), c.throws ? 1 : 0);
      // The case's name doubles as its record: the slot must hold it after a success and must not
      // after a failure.
      EXPECT_EQ(slots.StoredBytes("save") == Bytes(c.name), !c.failure);
    }
    // Ten seconds after its end, a save within the period is dropped without a word to its
    // listeners.
    slots.Reset();
    // Ten seconds into the period, 60 - 10 gives the 50 seconds expected in the log. The small
    // tolerance keeps rounding in the summed steps from adding one more.
    const double end = SocialCloud::lastSaved();
    while (fresh.time().unscaledTime < end + 10 - 1e-6) fresh.Step();
    heard = {};
    engine::LogCapture log;
    SocialCloud::Save(Bytes("record"), false);
    EXPECT_EQ(log.Count("Pass autosave. Too much requests. Next save in 50 seconds"), 1);
    EXPECT_FALSE(SocialCloud::RequestInProgress());
    EXPECT_EQ(slots.Calls(Call::Open), 0);
    // A few frames pass so that a late event would be caught as well.
    fresh.StepFrames(3);
    EXPECT_TRUE(heard.Nothing());
    EXPECT_EQ(SocialCloud::CurrentState(), c.end);
    // The caller may ignore the period.
    SocialCloud::Save(Bytes("record"), true);
    // The reset above removed the fault and the call count, so this save is the only open and it
    // succeeds, even in the cases that failed before.
    EXPECT_EQ(slots.Calls(Call::Open), 1);
    for (int i = 0; i < 10 && SocialCloud::RequestInProgress(); ++i) fresh.Step();
    EXPECT_EQ(heard.saved, 1);
  }
}

TEST_F(SocialCloudTest, ThePeriodEndsAfterAMinute) {
  SaveOnce();
  // The waits add up: after 30 seconds 30 are left and the save is dropped, after 61 the period is
  // over. This also shows that a dropped save does not start the period anew.
  for (float wait : {30.0f, 31.0f}) {
    world.StepSeconds(wait);
    engine::LogCapture log;
    SocialCloud::Save(Bytes("later"), false);
    EXPECT_EQ(log.Count("Pass autosave."), wait < 31 ? 1 : 0) << wait;
  }
  Settle();
  // SaveOnce forgot its own event, so the one counted here is the second, accepted save.
  EXPECT_EQ(heard.saved, 1);
  EXPECT_EQ(slots.StoredBytes("save"), Bytes("later"));
}

TEST_F(SocialCloudTest, SignedOutSavesAreDroppedAndLoadsTakeTheLocalRecord) {
  services.SetSignedIn(false);
  GameData::SetInt("coins", 7);
  GameData::Save();
  engine::LogCapture log;
  // Ignoring the period does not get a save past the sign-in check.
  SocialCloud::Save(Bytes("record"), true);
  world.StepFrames(3);
  EXPECT_EQ(log.Count("User not authentificated. Abort saving."), 1);
  EXPECT_TRUE(heard.Nothing());
  EXPECT_EQ(slots.Calls(Call::Open), 0);
  EXPECT_FALSE(SocialCloud::RequestInProgress());

  SocialCloud::Load();
  // Both states are there without a step of the world, because a signed-out load finishes inside
  // the call.
  EXPECT_EQ(heard.states, (std::vector<State>{State::LOADING, State::LOADED}));
  ASSERT_EQ(heard.loaded.size(), 1u);
  EXPECT_EQ(heard.loaded[0], GameData::Serialize());
  EXPECT_EQ(log.Count("User not authentificated. Abort loading."), 1);
  EXPECT_EQ(slots.Calls(Call::Open), 0);
}

TEST_F(SocialCloudTest, LoadsReportTheSlotOrTheFailure) {
  struct Case {
    const char* name;
    Call call;
    SavedGameStatus status;
    bool throws;
    std::vector<State> states;
    std::optional<Status> failure;
  };
  const auto L = State::LOADING, OK = State::LOADED, E = State::LOADING_ERROR;
  for (const Case& c : {
           // LOADED comes once when the slot opens and again when its bytes arrive, so a failed
           // read still shows the first, while a failed open shows none.
           Case{"slot read", Call::Read, SavedGameStatus::Success, false, {L, OK, OK}, std::nullopt},
           Case{"open fails", Call::Open, SavedGameStatus::TimeoutError, false, {L, E}, Status::TimeoutError},
           Case{"read fails", Call::Read, SavedGameStatus::InternalError, false, {L, OK, E}, Status::InternalError},
           Case{"open throws", Call::Open, SavedGameStatus::Success, true, {L, E}, Status::InternalError},
           Case{"read throws", Call::Read, SavedGameStatus::Success, true, {L, OK, E}, Status::InternalError},
       }) {
    SCOPED_TRACE(c.name);
    slots.Reset();
    slots.Store("save", Bytes("cloud record"), "12/29/2026 10:00:00");
    slots.SetStatus(c.call, c.status);
    slots.SetThrows(c.call, c.throws);
    heard = {};
    engine::LogCapture log;
    SocialCloud::Load();
    // Only an open that throws lowers the flag before Load returns; a read that throws does so
    // later, inside the open's answer.
    EXPECT_EQ(SocialCloud::RequestInProgress(), !(c.throws && c.call == Call::Open));
    world.Step();  // the open's answer: the flag is down before the bytes are read
    EXPECT_FALSE(SocialCloud::RequestInProgress());
    // Leaves room for the read's own answer, which comes after the open's.
    world.StepFrames(2);
    EXPECT_EQ(heard.states, c.states);
    EXPECT_EQ(heard.loadFailures, c.failure ? std::vector<Status>{*c.failure} : std::vector<Status>{});
    EXPECT_EQ(heard.loaded, c.failure ? std::vector<std::vector<std::uint8_t>>{}
                                      : std::vector<std::vector<std::uint8_t>>{Bytes("cloud record")});
    EXPECT_EQ(log.Count(engine::LogType::Error, "Cannot load cloud data: "), c.throws ? 1 : 0);
    // The line is logged once the slot is open, so it appears in the cases with three states,
    // whether or not the read then works.
    EXPECT_EQ(log.Count("Loaded data: last modified "), c.states.size() > 2 ? 1 : 0);
    // A load must not raise either of the save events.
    EXPECT_EQ(heard.saved + static_cast<int>(heard.saveFailures.size()), 0);
  }
}

}  // namespace
