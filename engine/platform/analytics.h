#pragma once
// The platform's analytics service as the game uses it: custom events with parameters, and
// remote configuration values. One service per process, like the platform itself. Unless
// another is installed it is the in-process stand-in, LocalAnalytics, which appends each event
// as one JSON line to "analytics.jsonl" in the save folder and serves remote values that the
// program or a test sets.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/runtime/world_event.h"

namespace engine {

/// One event parameter: text, integer or flag.
using AnalyticsValue = std::variant<std::string, long long, bool>;
/// An event's parameters by key (each key once).
using AnalyticsParameters = std::map<std::string, AnalyticsValue, std::less<>>;
/// A remote configuration value.
using RemoteValue = std::variant<bool, double, std::string>;

class Analytics {
 public:
  virtual ~Analytics() = default;

  /// The service the game talks to: the installed one, else the process's LocalAnalytics.
  static Analytics& Current();
  /// Makes `analytics` current (not owned; it must outlive its use); null restores the stand-in.
  static void Install(Analytics* analytics);

  /// Sends a custom event; the result of a send is never read.
  virtual void CustomEvent(std::string_view name, const AnalyticsParameters& parameters = {}) = 0;

  /// Sets the value a remote key has until the service delivers one (the game's defaults).
  virtual void SetRemoteDefault(std::string_view key, RemoteValue value) = 0;
  /// A remote value: the delivered one, else the default set for the key, else `fallback`.
  /// Numbers read as floats and flags; a value of another kind gives `fallback`.
  virtual float RemoteFloat(std::string_view key, float fallback) const = 0;
  virtual bool RemoteBool(std::string_view key, bool fallback) const = 0;
  virtual std::string RemoteString(std::string_view key, std::string_view fallback) const = 0;

  /// Raised after the service has delivered new remote values.
  static inline WorldEvent<> onRemoteSettingsUpdated;
};

/// The in-process analytics: events as JSON lines in a file, remote values set by hand.
class LocalAnalytics final : public Analytics {
 public:
  /// The events file's name inside the save folder.
  static constexpr const char* kFileName = "analytics.jsonl";

  /// The process's stand-in (what Current() gives when nothing else is installed).
  static LocalAnalytics& Instance();

  ~LocalAnalytics() override;

  /// Appends {"event": name, "parameters": {...}} as one line to the events file; a frame's
  /// lines are written together at the start of the next frame, or before EventsFile answers.
  void CustomEvent(std::string_view name, const AnalyticsParameters& parameters = {}) override;
  void SetRemoteDefault(std::string_view key, RemoteValue value) override;
  float RemoteFloat(std::string_view key, float fallback) const override;
  bool RemoteBool(std::string_view key, bool fallback) const override;
  std::string RemoteString(std::string_view key, std::string_view fallback) const override;

  /// Delivers a remote value, as the service would after an update (onRemoteSettingsUpdated).
  void SetRemoteValue(std::string_view key, RemoteValue value);
  /// The events file: "analytics.jsonl" in the key-value store's folder (the save folder), with
  /// every event sent so far written to it.
  static std::filesystem::path EventsFile();

  /// Writes what is pending and forgets delivered remote values (a test's clean start); the
  /// game's defaults and the file stay.
  void Reset();

 private:
  const RemoteValue* Find(std::string_view key) const;
  std::map<std::string, RemoteValue, std::less<>> delivered_;
  std::map<std::string, RemoteValue, std::less<>> defaults_;
  static std::filesystem::path FileNow();
  void WritePending(bool mayMakeFolder = true);
  bool warned_ = false;
  bool writeScheduled_ = false;
  // Lines not yet appended, and the file they belong to.
  std::string pending_;
  std::filesystem::path pendingFile_;
};

}  // namespace engine
