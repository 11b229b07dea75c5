/*
 * Runs the in-process saved-game slots through the public calls and checks storage across a reset,
 * the timing of answers, and chosen failures. The fixture's Open, Commit and Read turn callback
 * requests into plain calls: each starts a request, steps the world until the callback has set a
 * flag, and returns what arrived. Requests made this way go through SavedGames::Current(), while
 * steering and inspection use the local member; both reach the same object as long as no other
 * client is installed. A test opens a slot first, because the metadata it gets back carries the
 * isOpen flag that reads and commits depend on.
 */
#include "engine/platform/saved_games.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"

namespace engine {
namespace {

using Call = LocalSavedGames::Call;

// The view carries its own length, so zero bytes inside the text are kept.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

class SavedGamesTest : public testing::ResetFixture {
 protected:
  void ResetGame() override { LocalSavedGames::Instance().Reset(); }

  // Opens the slot and steps until the answer; the metadata, or none on failure.
  std::optional<SavedGameMetadata> Open(std::string_view name, SavedGameStatus* status = nullptr) {
    std::optional<SavedGameMetadata> opened;
    // Starts as 0, which is no status in the enum (Success is 1), so a request that was never
    // answered cannot pass for a success.
    SavedGameStatus got{};
    bool answered = false;
    SavedGames::Current().OpenWithAutomaticConflictResolution(
        name, DataSource::ReadNetworkOnly, ConflictResolutionStrategy::UseMostRecentlySaved,
        [&](SavedGameStatus s, const SavedGameMetadata& m) {
          answered = true;
          got = s;
          if (s == SavedGameStatus::Success) opened = m;
        });
    // The cap makes a lost answer fail the expectation below instead of hanging the test run.
    for (int i = 0; i < 1000 && !answered; ++i) world.Step();
    EXPECT_TRUE(answered);
    if (status) *status = got;
    return opened;
  }
  SavedGameStatus Commit(const SavedGameMetadata& slot, std::string_view text, std::string description) {
    SavedGameStatus got{};
    bool answered = false;
    // The braces build a metadata update whose optional description is set, so even an empty
    // string counts as a change.
    SavedGames::Current().CommitUpdate(slot, {std::move(description)}, Bytes(text), [&](SavedGameStatus s, const SavedGameMetadata&) {
      answered = true;
      got = s;
    });
    for (int i = 0; i < 1000 && !answered; ++i) world.Step();
    EXPECT_TRUE(answered);
    return got;
  }
  std::pair<SavedGameStatus, std::vector<std::uint8_t>> Read(const SavedGameMetadata& slot) {
    std::pair<SavedGameStatus, std::vector<std::uint8_t>> got;
    bool answered = false;
    SavedGames::Current().ReadBinaryData(slot, [&](SavedGameStatus s, std::vector<std::uint8_t> b) {
      answered = true;
      got = {s, std::move(b)};
    });
    for (int i = 0; i < 1000 && !answered; ++i) world.Step();
    EXPECT_TRUE(answered);
    return got;
  }

  LocalSavedGames& local = LocalSavedGames::Instance();
  World world;
};

TEST_F(SavedGamesTest, SlotsLiveInAStoreFileOfTheirOwnAndSurviveAReopen) {
  std::optional<SavedGameMetadata> slot = Open("save");
  ASSERT_TRUE(slot);
  EXPECT_TRUE(slot->isOpen);
  EXPECT_TRUE(slot->lastModified.empty());  // a new slot
  // The explicit length 8 counts one zero byte, six letters and 0xff. Without it the string would
  // end at the leading zero and be empty, and the test would no longer cover binary data.
  EXPECT_EQ(Commit(*slot, std::string("\0binary\xff", 8), "12/30/2026 13:45:07"), SavedGameStatus::Success);

  local.Reset();  // as a new run of the program
  slot = Open("save");
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->description, "12/30/2026 13:45:07");
  // "MM/dd/yyyy HH:mm:ss" has 10 + 1 + 8 = 19 characters. The length alone is compared because the
  // time itself depends on when the test runs.
  EXPECT_EQ(slot->lastModified.size(), 19u);
  EXPECT_EQ(Read(*slot), std::make_pair(SavedGameStatus::Success, Bytes(std::string("\0binary\xff", 8))));
  EXPECT_TRUE(std::filesystem::exists(store.Path() / LocalSavedGames::kFolderName / "prefs.db"));
  // The game's own store never sees them.
  KeyValueStore::Instance().ForEach([](const std::string& key, const auto&) { ADD_FAILURE() << key; });
  // An unopened slot cannot be read or written.
  SavedGameMetadata closed = *slot;
  // The slot exists and holds data, so the cleared flag is the one reason left for the two
  // refusals below.
  closed.isOpen = false;
  EXPECT_EQ(Read(closed).first, SavedGameStatus::BadInputError);
  EXPECT_EQ(Commit(closed, "x", "d"), SavedGameStatus::BadInputError);
  EXPECT_EQ(local.StoredBytes("save"), Bytes(std::string("\0binary\xff", 8)));
}

TEST_F(SavedGamesTest, AnswersComeOnTheMainThreadAfterTheDelay) {
  local.SetDelay(1.5f);
  bool answered = false;
  local.OpenWithAutomaticConflictResolution("save", DataSource::ReadNetworkOnly,
                                            ConflictResolutionStrategy::UseMostRecentlySaved,
                                            [&](SavedGameStatus, const SavedGameMetadata&) { answered = true; });
  // 1.4 s falls short of the 1.5 s delay, and the 0.2 s stepped next brings the total to 1.6 s,
  // just past it.
  world.StepSeconds(1.4f);
  EXPECT_FALSE(answered);
  world.StepSeconds(0.2f);
  EXPECT_TRUE(answered);
  // Answers still on their way when the stand-in is reset are dropped.
  answered = false;
  local.OpenWithAutomaticConflictResolution("save", DataSource::ReadNetworkOnly,
                                            ConflictResolutionStrategy::UseMostRecentlySaved,
                                            [&](SavedGameStatus, const SavedGameMetadata&) { answered = true; });
  local.Reset();
  // Longer than the 1.5 s delay set above, so an answer that outlived the reset would have shown
  // up by now.
  world.StepSeconds(2);
  EXPECT_FALSE(answered);
}

TEST_F(SavedGamesTest, EachCallFailsWithTheChosenStatusOrThrows) {
  // Stored once for all rounds: a reset closes the store but leaves its slots on disk.
  local.Store("save", Bytes("kept"), "before");
  for (Call call : {Call::Open, Call::Read, Call::Commit}) {
    for (SavedGameStatus status : {SavedGameStatus::TimeoutError, SavedGameStatus::AuthenticationError}) {
      // Clears the status left by the previous round, so that a single kind of call fails at a
      // time.
      local.Reset();
      local.SetStatus(call, status);
      SavedGameStatus opened{};
      std::optional<SavedGameMetadata> slot = Open("save", &opened);
      if (call == Call::Open) {
        EXPECT_EQ(opened, status);
        // A failed open yields no slot, so there is nothing to read or commit in this round.
        continue;
      }
      ASSERT_TRUE(slot);
      if (call == Call::Read) EXPECT_EQ(Read(*slot), std::make_pair(status, std::vector<std::uint8_t>{}));
      if (call == Call::Commit) EXPECT_EQ(Commit(*slot, "lost", "after"), status);
    }
    local.Reset();
    local.SetThrows(call, true);
    // Written by hand instead of opened, so that no other request adds to the count checked below.
    SavedGameMetadata open{"save", "", "", true};
    switch (call) {
      case Call::Open:
        // The empty callback is enough, since a call that throws has no request to answer.
        EXPECT_THROW(local.OpenWithAutomaticConflictResolution("save", DataSource::ReadNetworkOnly,
                                                               ConflictResolutionStrategy::UseMostRecentlySaved, {}),
                     std::runtime_error);
        break;
      case Call::Read: EXPECT_THROW(local.ReadBinaryData(open, {}), std::runtime_error); break;
      case Call::Commit: EXPECT_THROW(local.CommitUpdate(open, {}, Bytes("lost"), {}), std::runtime_error); break;
    }
    EXPECT_EQ(local.Calls(call), 1);
  }
  // By now "lost" has been committed three times, twice with a failing status and once with a
  // throw, and none of them may have changed the slot.
  EXPECT_EQ(local.StoredBytes("save"), Bytes("kept"));
  EXPECT_EQ(local.StoredMetadata("save")->description, "before");
}

}  // namespace
}  // namespace engine
