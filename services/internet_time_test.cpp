/*
 * Sends real requests to local time servers and steps the world until a callback arrives. The
 * fixture's server supplies the answers for the first two tests, with a clock the test sets; the
 * last test points the settings at other addresses. Together they cover which answers count as a
 * time, what happens to the last good one, and which servers are accepted.
 */
#include "services/internet_time.h"

#include <gtest/gtest.h>

#include "engine/platform/web_request.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "services/internet_time_test_support.h"

namespace {

using engine::LocalTimeServer;

class InternetTimeTest : public engine::testing::ResetFixture {
 protected:
  // Asks once and steps until a callback ran; what ran, and in which frame after the call.
  struct Outcome {
    int successes = 0, fails = 0, frame = 0;
  };
  Outcome Ask(InternetTime& time) {
    Outcome out;
    time.GetUtcTimeAsync([&] { ++out.successes; }, [&] { ++out.fails; });
    // The limit of 10 frames ends the wait when no callback comes; both counts then stay 0 and the
    // caller's expectations fail.
    for (int frame = 1; frame <= 10 && out.successes + out.fails == 0; ++frame) {
      world.Step();
      out.frame = frame;
    }
    return out;
  }
  engine::World world;
  bonus_test::TimeServer clock;
};

TEST_F(InternetTimeTest, AReadableDateSucceedsAndEverythingElseFailsKeepingTheLastTime) {
  ASSERT_TRUE(clock.started);
  // Shorter than the one-second delay of a case below, so that late answer has to count as a
  // failure.
  InternetTimeSettings::Instance()->timeout = 0.5f;
  clock.now = bonus_test::At(1994, 11, 6, 8, 49, 37);
  InternetTime time;
  Outcome first = Ask(time);
  EXPECT_EQ(first.successes, 1);
  EXPECT_EQ(first.frame, 2);
  EXPECT_EQ(time.TimeSpan(), clock.now);
  // Ticks count from 1 January of year 1: 719162 days to the start of 1970 and 9075 more to 6
  // November 1994 make 728237.
  EXPECT_EQ(InternetTime::DayNumber(time.TimeSpan()), 728237);
  struct Case {
    LocalTimeServer::Answer answer;
    std::string date;
    float delay;
    bool logged;
  };
  // A warning is due only when the server answered with success but its date is missing or
  // unreadable. The last two dates are wrong in one word each: "UTC" in place of "GMT", and Monday
  // for a day that was a Sunday.
  const Case cases[] = {{LocalTimeServer::Answer::ServerError, "", 0, false},
                        {LocalTimeServer::Answer::Never, "", 0, false},
                        {LocalTimeServer::Answer::Date, "", 1.0f, false},
                        {LocalTimeServer::Answer::NoDate, "", 0, true},
                        {LocalTimeServer::Answer::GivenDate, "Sun, 06 Nov 1994 08:49:37 UTC", 0, true},
                        {LocalTimeServer::Answer::GivenDate, "Mon, 06 Nov 1994 08:49:37 GMT", 0, true}};
  // An hour later than the stored time, so a failing case that still stored the server's time
  // would show.
  clock.now += 3600 * bonus_test::TICKS_PER_SECOND;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    bonus_test::LogLines log;
    clock.server.AnswerWith(c.answer, c.date, c.delay);
    Outcome out = Ask(time);
    EXPECT_EQ(out.successes, 0);
    EXPECT_EQ(out.fails, 1);
    EXPECT_EQ(log.Count("Cannot read the internet time"), c.logged ? 1 : 0);
    EXPECT_EQ(time.TimeSpan(), bonus_test::At(1994, 11, 6, 8, 49, 37));
  }
}

TEST_F(InternetTimeTest, EachCallIsItsOwnRequestAndAnAbsentCallbackIsSkipped) {
  InternetTime time;
  int successes = 0;
  time.GetUtcTimeAsync([&] { ++successes; }, nullptr);
  time.GetUtcTimeAsync([&] { ++successes; }, nullptr);
  // Has nobody to tell, but must still send its request, which the count of 3 below includes.
  time.GetUtcTimeAsync(nullptr, nullptr);
  world.StepFrames(2);
  EXPECT_EQ(successes, 2);
  EXPECT_EQ(clock.server.RequestCount(), 3);
  EXPECT_EQ(time.TimeSpan(), clock.now);
  // An object gone before the answer hears nothing.
  {
    InternetTime gone;
    // Both callbacks raise the same counter, so a call to either would be noticed.
    gone.GetUtcTimeAsync([&] { ++successes; }, [&] { ++successes; });
  }
  world.StepFrames(2);
  EXPECT_EQ(successes, 2);
}

TEST_F(InternetTimeTest, OnlyCheckedOrLocalServersAreAsked) {
  engine::LocalTimeServer secure;
  const auto certs = engine::Application::dataPath() / ".." / "engine" / "platform" / "test_certs";
  ASSERT_TRUE(secure.StartHttps(certs / "server.pem", certs / "server.key"));
  secure.SetClock([] { return GameTimer::Now(); });
  struct Case {
    std::string address;
    bool withCa;
    bool success;
  };
  const Case cases[] = {{secure.Address(), true, true},
                        {secure.Address(), false, false},
                        {"https://127.0.0.1:" + std::to_string(secure.Port()), true, false},
                        {"http://example.org", true, false},
                        {"", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    engine::WebRequest::SetCaFile(c.withCa ? certs / "ca.pem" : std::filesystem::path());
    InternetTimeSettings::UseServer(c.address);
    InternetTime time;
    Outcome out = Ask(time);
    EXPECT_EQ(out.successes, c.success ? 1 : 0);
    EXPECT_EQ(out.fails, c.success ? 0 : 1);
  }
  // The CA file is set for the whole process, so it is cleared for the tests that follow.
  engine::WebRequest::SetCaFile({});
  // The fixture's own server was never asked, so UseServer held in all the cases, the empty
  // address included.
  EXPECT_EQ(clock.server.RequestCount(), 0);
}

}  // namespace
