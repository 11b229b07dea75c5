#pragma once
// The engine's log: Debug::Log / LogWarning / LogError with "{0}"-style formats.
// Every line goes to the installed sinks; the program prints them, tests capture them.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error };

struct LogEntry {
  LogType type;
  std::string message;
};

class Debug {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  template <class... Args>
  static void Log(std::string_view format, const Args&... args) {
    Write(LogType::Log, Render(format, args...));
  }
  template <class... Args>
  static void LogWarning(std::string_view format, const Args&... args) {
    Write(LogType::Warning, Render(format, args...));
  }
  template <class... Args>
  static void LogError(std::string_view format, const Args&... args) {
    Write(LogType::Error, Render(format, args...));
  }

  /// Writes one finished line to every sink.
  static void Write(LogType type, std::string message);

  /// Adds a sink; returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  /// Sink that prints to stdout (log) and stderr (warnings, errors) with a level prefix.
  static void PrintToConsole(const LogEntry& entry);

 private:
  template <class... Args>
  static std::string Render(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return std::string(format);
    } else {
      try {
        return fmt::format(fmt::runtime(format), args...);
      } catch (const fmt::format_error&) {
        // A malformed format must never take the game down; keep the raw text.
        return std::string(format);
      }
    }
  }
};

/// Collects log lines while alive; tests read what was logged.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  /// Number of lines that contain the text (of any type, or of the given type).
  int Count(std::string_view text) const;
  int Count(LogType type, std::string_view text = {}) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  int sink_ = 0;
};

}  // namespace engine
