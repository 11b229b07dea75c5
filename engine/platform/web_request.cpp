/*
 * Sends a GET for "/" from a worker thread and delivers the outcome on the main thread. Get checks
 * the address, copies the shared hooks under their lock, and stores either a ready refusal or a
 * running Fetch in a future. Two nested main-thread posts then pass the result to Complete, which
 * fills in the request and raises its event. The worker returns its result by value and never
 * touches the request, so the request's fields need no lock.
 */
#include "engine/platform/web_request.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <future>
#include <mutex>
#include <optional>

#include "engine/log/debug.h"
#include "engine/runtime/main_thread.h"

namespace engine {
namespace {

struct Hooks {
  std::mutex mutex;
  std::filesystem::path caFile;
  std::function<void()> beforeSend;
};

Hooks& TheHooks() {
  static Hooks hooks;
  return hooks;
}

struct Target {
  bool https = false;
  std::string host;
  int port = 0;
};

bool IsLoopback(const std::string& host) {
  return host == "localhost" || host == "::1" || host == "[::1]" || host.rfind("127.", 0) == 0;
}

// "scheme://host[:port]" with an optional "/" after it; none for anything else.
std::optional<Target> ParseAddress(std::string_view address) {
  Target t;
  if (address.rfind("https://", 0) == 0) {
    t.https = true;
    address.remove_prefix(8);
  } else if (address.rfind("http://", 0) == 0) {
    address.remove_prefix(7);
  } else {
    return std::nullopt;
  }
  // One slash is dropped; with two, the one left over makes the address fail the checks below.
  if (!address.empty() && address.back() == '/') address.remove_suffix(1);
  t.port = t.https ? 443 : 80;
  const std::size_t colon = address.rfind(':');
  std::string_view host = address;
  if (colon != std::string_view::npos && address.find(']') == std::string_view::npos) {
    host = address.substr(0, colon);
    const std::string_view port = address.substr(colon + 1);
    auto r = std::from_chars(port.data(), port.data() + port.size(), t.port);
    // from_chars stops quietly at the first non-digit, so the end pointer must be compared too:
    // "80/time" parses as 80 but leaves "/time" over. 99999 fits an int and is caught by the range
    // check.
    if (r.ec != std::errc() || r.ptr != port.data() + port.size() || t.port <= 0 || t.port > 65535) return std::nullopt;
  }
  if (host.empty() || host.find_first_of("/?#@ ") != std::string_view::npos) return std::nullopt;
  t.host = std::string(host);
  return t;
}

WebRequest::Result Fetch(const Target& target, float timeoutSeconds, const std::filesystem::path& caFile) {
  // 0.5 s becomes 500 ms. Connecting, reading and writing each get the full time, so a whole
  // request can last longer than this.
  const auto timeout = std::chrono::milliseconds(static_cast<long>(timeoutSeconds * 1000));
  auto run = [&](httplib::ClientImpl& client) {
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);
    WebRequest::Result out;
    auto res = client.Get("/");
    // Without an answer the status stays 0, which is how the rest of the class tells this case
    // from an HTTP error.
    if (!res) {
      out.error = httplib::to_string(res.error());
      return out;
    }
    out.status = res->status;
    for (const auto& [name, value] : res->headers) out.headers.emplace(name, value);
    return out;
  };
  if (target.https) {
    httplib::SSLClient client(target.host, target.port);
    client.enable_server_certificate_verification(true);
    if (!caFile.empty()) client.set_ca_cert_path(caFile.string().c_str());
    WebRequest::Result out = run(client);
    // The verify code is read while the client still exists; 0 means OpenSSL found no certificate
    // problem, so other failures keep their plain message.
    if (out.status == 0 && client.get_openssl_verify_result() != 0)
      out.error += " (certificate check " + std::to_string(client.get_openssl_verify_result()) + ")";
    return out;
  }
  httplib::ClientImpl client(target.host, target.port);
  return run(client);
}

// The size check comes first because std::equal reads as many characters from b as a has. The
// casts matter since tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

void WebRequest::SetCaFile(std::filesystem::path file) {
  std::lock_guard lock(TheHooks().mutex);
  TheHooks().caFile = std::move(file);
}

void WebRequest::SetBeforeSend(std::function<void()> hook) {
  std::lock_guard lock(TheHooks().mutex);
  TheHooks().beforeSend = std::move(hook);
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string address, float timeoutSeconds) {
  auto request = std::make_shared<WebRequest>();
  request->address_ = address;
  std::function<void()> beforeSend;
  std::filesystem::path caFile;
  {
    // Copies are taken so the lock is released before the hook runs; a hook that called one of the
    // setters would otherwise deadlock on this mutex.
    std::lock_guard lock(TheHooks().mutex);
    beforeSend = TheHooks().beforeSend;
    caFile = TheHooks().caFile;
  }
  // A future from std::async waits for its worker when the last owner lets go. Shared ownership
  // here moves that wait out of Get and into the posted work.
  auto answer = std::make_shared<std::shared_future<Result>>();
  const std::optional<Target> target = ParseAddress(address);
  if (!target) {
    Debug::LogWarning("Web request to \"{0}\" refused: not an address of the form scheme://host[:port]", address);
    std::promise<Result> refused;
    // The future is ready at once, so a refusal takes the same two-frame path as a real answer.
    refused.set_value(Result{0, "refused", {}});
    *answer = refused.get_future().share();
  } else if (!target->https && !IsLoopback(target->host)) {
    // A plain answer can be forged on the way; only this device's own server goes unencrypted.
    Debug::LogWarning("Web request to \"{0}\" refused: plain http goes to this device only", address);
    std::promise<Result> refused;
    refused.set_value(Result{0, "refused", {}});
    *answer = refused.get_future().share();
  } else {
    if (beforeSend) beforeSend();
    *answer = std::async(std::launch::async, Fetch, *target, std::max(timeoutSeconds, 0.001f), caFile).share();
  }
  // Drain runs only what was posted before it, so the re-post lands one frame later.
  MainThread::Post([request, answer] {
    // The captured pointer keeps the request alive even if the caller has dropped it. get() blocks
    // the main thread until a late worker is finished.
    MainThread::Post([request, answer] { request->Complete(answer->get()); });
  });
  return request;
}

void WebRequest::Complete(Result result) {
  status_ = result.status;
  error_ = std::move(result.error);
  headers_ = std::move(result.headers);
  failed = !IsSuccess();
  // An answer such as 500 brings no transport error, so "HTTP 500" is filled in; the error text is
  // thus non-empty exactly when the request failed.
  if (failed && error_.empty()) error_ = "HTTP " + std::to_string(status_);
  progress = 1;
  // Set after the results and before the event, so listeners see a finished request.
  isDone = true;
  completed.Raise(*this);
}

// The map orders names case-sensitively, so a scan replaces find(). The pointer refers into the
// request and lasts no longer than it does.
const std::string* WebRequest::GetResponseHeader(std::string_view name) const {
  for (const auto& [key, value] : headers_)
    if (SameName(key, name)) return &value;
  return nullptr;
}

}  // namespace engine
