#pragma once
// A GET request to the root of a web server whose answer the game reads only for its status and
// headers (the body is dropped). The request runs on a worker thread; the answer is seen on the
// main thread exactly two frames after sending (the second frame waits for it when it is late),
// so a run repeats frame by frame. Addresses are "scheme://host[:port]": https checks the
// server's certificate and host name against the system's certificate store (or the file set
// with SetCaFile); plain http goes only to this device (loopback), anything else is refused,
// logged and fails without a request.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/async_operation.h"

namespace engine {

class WebRequest final : public AsyncOperation {
 public:
  /// Seconds a request may take to connect, and to read, before it fails.
  static constexpr float DEFAULT_TIMEOUT = 10;

  /// Sends the request; poll isDone or listen to completed. A refused address completes (failed)
  /// the same way, two frames later.
  static std::shared_ptr<WebRequest> Get(std::string address, float timeoutSeconds = DEFAULT_TIMEOUT);

  /// The certificates https servers are checked against; empty: the system's store.
  static void SetCaFile(std::filesystem::path file);
  /// Called on the main thread as each request is sent (a local server samples its clock there).
  static void SetBeforeSend(std::function<void()> hook);

  const std::string& address() const { return address_; }
  /// The answer's status code; 0 without an answer.
  int responseCode() const { return status_; }
  /// True for an answer with a 2xx status.
  bool IsSuccess() const { return status_ >= 200 && status_ < 300; }
  /// Why there is no answer (refused, no connection, time-out); empty otherwise.
  const std::string& error() const { return error_; }
  /// A header of the answer (names compare case-insensitively); null when absent.
  const std::string* GetResponseHeader(std::string_view name) const;

  /// What a worker found; internal to the request.
  struct Result {
    int status = 0;
    std::string error;
    std::multimap<std::string, std::string> headers;
  };

 private:
  void Complete(Result result);
  std::string address_;
  int status_ = 0;
  std::string error_;
  std::multimap<std::string, std::string> headers_;
};

}  // namespace engine
