#pragma once
// A small web server on this device (127.0.0.1, a free port, http or https) that answers every
// GET / with 204 and a "Date" header of its clock, as the time servers of the internet do. The
// clock is sampled on the main thread when a web request is sent, so the date is the one of the
// sending frame however late the worker asks. Tests steer it to answer 500, without a date, with
// a given date, late, or never.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace engine {

class LocalTimeServer {
 public:
  /// How the server answers.
  enum class Answer { Date, ServerError, NoDate, GivenDate, Never };

  LocalTimeServer();
  ~LocalTimeServer();
  LocalTimeServer(const LocalTimeServer&) = delete;
  LocalTimeServer& operator=(const LocalTimeServer&) = delete;

  /// Listens over plain http; false (logged) when no port could be bound.
  bool Start();
  /// Listens over https with that certificate chain and key; false (logged) when they cannot be
  /// read or no port could be bound.
  bool StartHttps(const std::filesystem::path& certificate, const std::filesystem::path& key);
  void Stop();

  /// "http://127.0.0.1:PORT", or "https://localhost:PORT" for https (the name certificates carry).
  std::string Address() const;
  int Port() const { return port_; }

  /// The clock dated answers carry (ticks of 100 ns since 0001-01-01 UTC), read on the main thread
  /// at each sending; this server becomes the one whose clock is sampled.
  void SetClock(std::function<std::int64_t()> clock);
  /// The next answers: `date` is the header text of GivenDate; every answer waits
  /// `delaySeconds` first (Never waits until the server stops).
  void AnswerWith(Answer answer, std::string date = {}, float delaySeconds = 0);
  /// Requests served so far.
  int RequestCount() const { return requests_; }

 private:
  bool Listen();
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  bool https_ = false;
  std::function<std::int64_t()> clock_;
  std::atomic<std::int64_t> sampled_{0};
  std::atomic<int> requests_{0};
  mutable std::mutex mutex_;
  std::condition_variable stopping_;
  bool stopped_ = false;
  Answer answer_ = Answer::Date;
  std::string date_;
  float delay_ = 0;
};

}  // namespace engine
