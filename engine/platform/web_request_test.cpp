/*
 * Checks the HTTP date conversion, then sends real requests to a time server in the same process
 * and compares frames, status, error and headers. The fixture starts that server with a fixed
 * clock, so the date header is known in advance, and each test steps the world by hand. Exact
 * frame counts can be expected despite real sockets and threads, because the second frame waits
 * for a late worker. The request tests are mostly tables of cases run through one loop.
 */
#include "engine/platform/web_request.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/http_date.h"
#include "engine/platform/local_time_server.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"

namespace engine {
namespace {

// Ten million ticks make one second. The LL suffix keeps the product, about 7.8e15, in 64 bits.
constexpr std::int64_t kNov1994 = HttpDate::UNIX_EPOCH_TICKS + 784111777LL * 10000000;  // 1994-11-06 08:49:37

TEST(HttpDateTest, ParsesExactlyTheHeaderFormAndWritesItBack) {
  EXPECT_EQ(HttpDate::Parse("Sun, 06 Nov 1994 08:49:37 GMT"), kNov1994);
  // The division drops the time of day and leaves whole days.
  EXPECT_EQ(*HttpDate::Parse("Sun, 06 Nov 1994 08:49:37 GMT") / HttpDate::TICKS_PER_DAY, 728237);
  // 9999999 ticks is one short of a full second, so the text must still say :37; rounding up would
  // give :38.
  EXPECT_EQ(HttpDate::Format(kNov1994 + 9999999), "Sun, 06 Nov 1994 08:49:37 GMT");
  EXPECT_EQ(HttpDate::Format(HttpDate::UNIX_EPOCH_TICKS + 1641599999LL * 10000000), "Fri, 07 Jan 2022 23:59:59 GMT");
  // Each entry departs from the accepted form in its own way: the zone, a weekday that does not
  // match the date, a one-digit day, two older date layouts, a day that does not exist, hour 24,
  // letter case, a trailing space, and no text.
  for (const char* bad : {"Sun, 06 Nov 1994 08:49:37 UTC", "Mon, 06 Nov 1994 08:49:37 GMT", "Sun, 6 Nov 1994 08:49:37 GMT",
                          "Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6 08:49:37 1994", "Tue, 31 Feb 2022 10:00:00 GMT",
                          "Sun, 06 Nov 1994 24:00:00 GMT", "sun, 06 nov 1994 08:49:37 GMT", "Sun, 06 Nov 1994 08:49:37 GMT ",
                          ""}) {
    EXPECT_EQ(HttpDate::Parse(bad), std::nullopt) << bad;
  }
}

class WebRequestTest : public testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    ASSERT_TRUE(server.Start());
    server.SetClock([] { return kNov1994; });
  }
  void TearDown() override {
    // The certificate file is a process-wide setting. Clearing it here also covers a test that
    // stopped early at a failed assertion.
    WebRequest::SetCaFile({});
    ResetFixture::TearDown();
  }
  // Steps frames until the request is done; the frames it took.
  int FramesUntilDone(const WebRequest& request) {
    int frames = 0;
    // A request that never completes ends as 10 frames, which fails the comparison with 2 instead
    // of looping forever.
    while (!request.isDone && frames < 10) {
      world.Step();
      ++frames;
    }
    return frames;
  }
  World world;
  LocalTimeServer server;
};

TEST_F(WebRequestTest, EachAnswerIsSeenTwoFramesAfterSending) {
  struct Case {
    LocalTimeServer::Answer answer;
    std::string date;
    float delay;
    float timeout;
    int status;
    bool failed;
    std::optional<std::string> header;
  };
  // The 0.2 s delay still takes two frames, since the second one waits. A 1.5 s delay against a
  // 0.5 s timeout gives status 0, as does a server that never answers. The "Mon" date has the
  // wrong weekday on purpose: headers are passed on as they come, without being parsed.
  const Case cases[] = {
      {LocalTimeServer::Answer::Date, "", 0, 10, 204, false, "Sun, 06 Nov 1994 08:49:37 GMT"},
      {LocalTimeServer::Answer::GivenDate, "Mon, 06 Nov 1994 08:49:37 GMT", 0, 10, 204, false,
       "Mon, 06 Nov 1994 08:49:37 GMT"},
      {LocalTimeServer::Answer::NoDate, "", 0, 10, 204, false, std::nullopt},
      {LocalTimeServer::Answer::ServerError, "", 0, 10, 500, true, std::nullopt},
      {LocalTimeServer::Answer::Date, "", 0.2f, 10, 204, false, "Sun, 06 Nov 1994 08:49:37 GMT"},
      {LocalTimeServer::Answer::Date, "", 1.5f, 0.5f, 0, true, std::nullopt},
      {LocalTimeServer::Answer::Never, "", 0, 0.5f, 0, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    server.AnswerWith(c.answer, c.date, c.delay);
    auto request = WebRequest::Get(server.Address(), c.timeout);
    int completions = 0;
    // Subscribing after Get is early enough, because completion happens in a later frame.
    request->completed.Subscribe([&](AsyncOperation&) { ++completions; });
    EXPECT_EQ(FramesUntilDone(*request), 2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(request->responseCode(), c.status);
    EXPECT_EQ(request->failed, c.failed);
    EXPECT_EQ(request->failed, !request->error().empty());
    // Asked for in lower case here and as "Date" in the https test; both spellings must find the
    // header.
    const std::string* date = request->GetResponseHeader("date");
    EXPECT_EQ(date ? std::optional<std::string>(*date) : std::nullopt, c.header);
  }
}

TEST_F(WebRequestTest, SeveralRequestsFlyAtOnceAndAStoppedServerFails) {
  std::vector<std::shared_ptr<WebRequest>> requests;
  // All three are sent before the first step, so two frames must be enough to finish them
  // together.
  for (int i = 0; i < 3; ++i) requests.push_back(WebRequest::Get(server.Address()));
  world.Step();
  world.Step();
  for (const auto& r : requests) EXPECT_TRUE(r->IsSuccess());
  EXPECT_EQ(server.RequestCount(), 3);
  const std::string address = server.Address();
  server.Stop();
  // Nothing listens at the old address any more, yet the failure must arrive in the same two
  // frames as an answer.
  auto late = WebRequest::Get(address, 1);
  EXPECT_EQ(FramesUntilDone(*late), 2);
  EXPECT_TRUE(late->failed);
}

TEST_F(WebRequestTest, PlainHttpGoesToThisDeviceOnlyAndOddAddressesAreRefused) {
  struct Case {
    std::string address;
    bool sent;
  };
  const Case cases[] = {{"http://localhost:" + std::to_string(server.Port()), true},
                        {server.Address() + "/", true},
                        {"http://example.org", false},
                        {"http://10.0.0.1:" + std::to_string(server.Port()), false},
                        {"ftp://127.0.0.1", false},
                        {server.Address() + "/time", false},
                        {"http://127.0.0.1:99999", false},
                        {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // The server counts across all cases, so the difference shows whether this one reached it; a
    // refused address must add nothing.
    const int before = server.RequestCount();
    auto request = WebRequest::Get(c.address, 1);
    EXPECT_EQ(FramesUntilDone(*request), 2);
    EXPECT_EQ(request->IsSuccess(), c.sent);
    EXPECT_EQ(server.RequestCount() - before, c.sent ? 1 : 0);
  }
}

TEST_F(WebRequestTest, HttpsChecksTheCertificateAndTheHostName) {
  // The test certificates sit beside this file; the shipped data folder is its sibling.
  const std::filesystem::path kCerts = Application::dataPath() / ".." / "engine" / "platform" / "test_certs";
  LocalTimeServer secure;
  ASSERT_TRUE(secure.StartHttps(kCerts / "server.pem", kCerts / "server.key"));
  secure.SetClock([] { return kNov1994; });
  struct Case {
    std::filesystem::path ca;
    std::string address;
    bool success;
  };
  const std::string port = std::to_string(secure.Port());
  // The rows change one thing at a time: the right authority and name, the system's store, which
  // does not know the test authority, the same server addressed by number so that the name check
  // fails, and plain http sent to a port that speaks TLS.
  const Case cases[] = {{kCerts / "ca.pem", secure.Address(), true},
                        {{}, secure.Address(), false},
                        {kCerts / "ca.pem", "https://127.0.0.1:" + port, false},
                        {kCerts / "ca.pem", "http://127.0.0.1:" + port, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address + " " + c.ca.string());
    WebRequest::SetCaFile(c.ca);
    auto request = WebRequest::Get(c.address, 2);
    EXPECT_EQ(FramesUntilDone(*request), 2);
    EXPECT_EQ(request->IsSuccess(), c.success) << request->error();
    if (c.success) {
      EXPECT_EQ(*request->GetResponseHeader("Date"), "Sun, 06 Nov 1994 08:49:37 GMT");
    }
  }
}

}  // namespace
}  // namespace engine
