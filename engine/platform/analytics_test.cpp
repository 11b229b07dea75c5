/*
 * Checks the in-process analytics through the public interface: what reaches the events file and
 * when, how a failed write is reported, and which source a remote value comes from. The tests
 * share one process-wide LocalAnalytics, so the fixture's ResetGame clears its delivered values
 * and warning flag. Defaults set by a test survive that reset.
 */
#include "engine/platform/analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/log/debug.h"
#include "engine/reflect/json.h"
#include "engine/store/key_value_store.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"

namespace engine {
namespace {

class AnalyticsTest : public testing::ResetFixture {
 protected:
  void ResetGame() override { LocalAnalytics::Instance().Reset(); }

  std::vector<std::string> Lines() const {
    // EventsFile flushes pending events before giving the path, so no frame has to pass before
    // reading.
    std::ifstream in(LocalAnalytics::EventsFile(), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

TEST_F(AnalyticsTest, EventsAreAppendedAsJsonLinesInTheSaveFolder) {
  // The events below go through Current(), so they reach this file only if no other service is
  // installed.
  ASSERT_EQ(&Analytics::Current(), &LocalAnalytics::Instance());
  EXPECT_EQ(LocalAnalytics::EventsFile(), store.Path() / "analytics.jsonl");

  Analytics::Current().CustomEvent("watch_rewarded_ad");
  Analytics::Current().CustomEvent("speed_camera_triggered", {{"id", std::string("cam \"3\"\n")}, {"completed", true}});
  // A later session appends to what the earlier one wrote.
  CloseStore();
  // Adds to the two lines already sent, making three; this one also covers an integer parameter.
  Analytics::Current().CustomEvent("tutorial_stage_completed", {{"stage", 4LL}, {"car", std::string("-")}});

  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  const char* expected[] = {
      R"({"event":"watch_rewarded_ad","parameters":{}})",
      R"({"event":"speed_camera_triggered","parameters":{"completed":true,"id":"cam \"3\"\n"}})",
      R"({"event":"tutorial_stage_completed","parameters":{"car":"-","stage":4}})",
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    // Compared as parsed JSON, so key order and spacing do not matter, while the escaped quotes
    // and newline must survive the round trip.
    Json line = ParseJson(lines[i]);
    ASSERT_FALSE(line.is_discarded()) << lines[i];
    EXPECT_EQ(line, ParseJson(expected[i])) << lines[i];
  }
}

TEST_F(AnalyticsTest, AnUnwritableSaveFolderLosesEventsWithOneWarning) {
  // The save folder is set to the path of a plain file, so no events file can be created beneath
  // it.
  const auto blocked = store.Write("not_a_folder", "x");
  KeyValueStore::SetDefaultFolder(blocked);
  LogCapture log;
  Analytics::Current().CustomEvent("citizen_dead");
  Analytics::Current().CustomEvent("citizen_dead");
  (void)LocalAnalytics::EventsFile();  // the pending lines are tried now
  // A second failing batch after the first has warned: the count must stay at 1.
  Analytics::Current().CustomEvent("citizen_dead");
  (void)LocalAnalytics::EventsFile();
  EXPECT_EQ(log.Count(LogType::Warning, "Analytics"), 1);
}

TEST_F(AnalyticsTest, AFramesEventsAreWrittenTogetherAtTheStartOfTheNext) {
  World world;
  // Built by hand because EventsFile would flush the pending lines and hide the delay under test.
  const auto file = store.Path() / LocalAnalytics::kFileName;
  for (int i = 0; i < 3; ++i) Analytics::Current().CustomEvent("citizen_dead");
  EXPECT_FALSE(std::filesystem::exists(file));
  // Starts the next frame, which runs the single posted write for all three events.
  world.Step();
  std::ifstream in(file, std::ios::binary);
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  EXPECT_EQ(lines, 3);
}

TEST_F(AnalyticsTest, RemoteValuesComeDeliveredElseDefaultElseFallback) {
  LocalAnalytics& local = LocalAnalytics::Instance();
  local.SetRemoteDefault("gasoline_mod", 1.0);
  local.SetRemoteDefault("show_present", true);
  local.SetRemoteDefault("car_lock_text", std::string("soon"));

  // One row per key, with the results of reading it as each of the three kinds. The number 1.0
  // reads as 1 and true, but as text it gives "none".
  struct Case {
    const char* key;
    float asFloat;
    bool asBool;
    const char* asString;
  };
  // Nothing delivered yet: the defaults, and the caller's fallback (2, false, "none") for unknown keys.
  for (const Case& c : {Case{"gasoline_mod", 1, true, "none"}, Case{"show_present", 1, true, "none"},
                        Case{"car_lock_text", 2, false, "soon"}, Case{"unknown", 2, false, "none"}}) {
    EXPECT_EQ(Analytics::Current().RemoteFloat(c.key, 2), c.asFloat) << c.key;
    EXPECT_EQ(Analytics::Current().RemoteBool(c.key, false), c.asBool) << c.key;
    EXPECT_EQ(Analytics::Current().RemoteString(c.key, "none"), c.asString) << c.key;
  }

  local.SetRemoteValue("gasoline_mod", -0.5);
  local.SetRemoteValue("show_present", false);
  EXPECT_EQ(Analytics::Current().RemoteFloat("gasoline_mod", 2), -0.5f);
  // Default and fallback are both true here, so false can only be the delivered value.
  EXPECT_FALSE(Analytics::Current().RemoteBool("show_present", true));
  // A number too large for a float is no usable value.
  local.SetRemoteValue("gasoline_mod", 1e300);
  // The result is the caller's 2, not the default 1: the unusable delivered value still hides the
  // default.
  EXPECT_EQ(Analytics::Current().RemoteFloat("gasoline_mod", 2), 2.0f);

  // A clean start forgets what was delivered; the game's defaults stay.
  local.Reset();
  // With 2 and false as fallbacks, 1 and true can only come from the defaults.
  EXPECT_EQ(Analytics::Current().RemoteFloat("gasoline_mod", 2), 1.0f);
  EXPECT_TRUE(Analytics::Current().RemoteBool("show_present", false));
}

}  // namespace
}  // namespace engine
