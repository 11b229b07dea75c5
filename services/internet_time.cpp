#include "services/internet_time.h"

#include <atomic>

#include "engine/log/debug.h"
#include "engine/platform/http_date.h"
#include "engine/platform/platform_answer.h"
#include "engine/platform/web_request.h"
#include "services/internet_time_settings.h"

void InternetTime::GetUtcTimeAsync(std::function<void()> success, std::function<void()> fail) {
  std::weak_ptr<int> alive = alive_;
  const std::string address = InternetTimeSettings::Address();
  if (address.empty()) {
    static std::atomic<bool> told{false};
    // A build without a time server is a setting, not a fault: said once, as information.
    if (!told.exchange(true)) engine::Debug::Log("No internet time server is set: timed bonuses stay closed");
    engine::PostPlatformAnswer(0, [alive, fail] {
      if (!alive.expired() && fail) fail();
    });
    return;
  }
  auto request = engine::WebRequest::Get(address, InternetTimeSettings::Instance()->timeout);
  request->completed.Subscribe([this, alive, success, fail](engine::AsyncOperation& op) {
    if (alive.expired()) return;
    auto& answer = static_cast<engine::WebRequest&>(op);
    std::optional<std::int64_t> ticks;
    if (answer.IsSuccess()) {
      const std::string* date = answer.GetResponseHeader("Date");
      if (date) ticks = engine::HttpDate::Parse(*date);
      // A caller waiting for a time must hear the end either way: an unreadable date fails.
      if (!ticks) engine::Debug::LogWarning("Cannot read the internet time from \"{0}\"", date ? *date : std::string("no Date header"));
    }
    if (!ticks) {
      if (fail) fail();
      return;
    }
    UTCTime = GameTimer::ToCalendarTime(*ticks);
    if (success) success();
  });
}
