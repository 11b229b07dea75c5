/*
 * Runs an httplib server on its own thread and lets other threads steer what it answers. Both
 * start methods first call Stop, build a server and hand it to Listen, which installs the handler,
 * binds a port and starts the thread. The answer settings and the stop flag are shared under
 * mutex_, while the sampled time and the request count are atomics.
 */
#include "engine/platform/local_time_server.h"

#include <httplib.h>

#include "engine/log/debug.h"
#include "engine/platform/http_date.h"
#include "engine/platform/web_request.h"

namespace engine {

LocalTimeServer::LocalTimeServer() = default;

LocalTimeServer::~LocalTimeServer() {
  // The handler uses this object's members, so its thread has to be joined before they are
  // destroyed.
  Stop();
  if (clock_) WebRequest::SetBeforeSend({});
}

bool LocalTimeServer::Start() {
  Stop();
  https_ = false;
  server_ = std::make_unique<httplib::Server>();
  return Listen();
}

bool LocalTimeServer::StartHttps(const std::filesystem::path& certificate, const std::filesystem::path& key) {
  Stop();
  https_ = true;
  auto server = std::make_unique<httplib::SSLServer>(certificate.string().c_str(), key.string().c_str());
  if (!server->is_valid()) {
    Debug::LogError("Time server cannot read its certificate {0} or key {1}", certificate.string(), key.string());
    return false;
  }
  server_ = std::move(server);
  return Listen();
}

bool LocalTimeServer::Listen() {
  {
    // Stop() left the flag set; unless it is cleared, delayed and Never requests would return at
    // once.
    std::lock_guard lock(mutex_);
    stopped_ = false;
  }
  server_->Get("/", [this](const httplib::Request&, httplib::Response& res) {
    // Counted before any waiting, so a request that is never answered counts as well.
    ++requests_;
    Answer answer;
    std::string date;
    float delay;
    {
      // The settings are copied under the lock, so a request keeps its answer even if AnswerWith
      // changes it during the delay. The waits release the mutex meanwhile.
      std::unique_lock lock(mutex_);
      answer = answer_;
      date = date_;
      delay = delay_;
      if (answer == Answer::Never) {
        stopping_.wait(lock, [this] { return stopped_; });
        return;
      }
      if (delay > 0) stopping_.wait_for(lock, std::chrono::duration<float>(delay), [this] { return stopped_; });
    }
    res.status = answer == Answer::ServerError ? 500 : 204;
    if (answer == Answer::Date) res.set_header("Date", HttpDate::Format(sampled_.load()));
    if (answer == Answer::GivenDate) res.set_header("Date", date);
  });
  // Binding happens before the thread starts, so the port is known by the time the start method
  // returns.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) {
    Debug::LogError("Time server cannot listen on 127.0.0.1");
    server_.reset();
    port_ = 0;
    return false;
  }
  thread_ = std::thread([server = server_.get()] { server->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
  return true;
}

void LocalTimeServer::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  // Sleeping handlers must be woken before the join below, which would otherwise wait for them.
  stopping_.notify_all();
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
  port_ = 0;
}

std::string LocalTimeServer::Address() const {
  return (https_ ? "https://localhost:" : "http://127.0.0.1:") + std::to_string(port_);
}

void LocalTimeServer::SetClock(std::function<std::int64_t()> clock) {
  clock_ = std::move(clock);
  // Sampled once right away, so there is a date before the first request is sent. The handler
  // reads only sampled_ and never calls the clock from the server's thread.
  if (clock_) sampled_ = clock_();
  WebRequest::SetBeforeSend([this] {
    if (clock_) sampled_ = clock_();
  });
}

void LocalTimeServer::AnswerWith(Answer answer, std::string date, float delaySeconds) {
  std::lock_guard lock(mutex_);
  answer_ = answer;
  date_ = std::move(date);
  delay_ = delaySeconds;
}

}  // namespace engine
