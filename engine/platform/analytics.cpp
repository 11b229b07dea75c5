/*
 * Collects custom events as JSON lines in memory and appends them to a file in batches, and
 * answers remote-value lookups from two maps. CustomEvent adds a line and posts one WritePending
 * to the main thread; EventsFile, Reset, the destructor and a change of save folder also flush.
 * The pending text belongs to one file at a time, and pendingFile_ names it. Lookups go through
 * Find, which prefers delivered values to defaults.
 */
#include "engine/platform/analytics.h"

#include <cmath>
#include <fstream>
#include <utility>

#include "engine/log/debug.h"
#include "engine/reflect/json.h"
#include "engine/runtime/main_thread.h"
#include "engine/store/key_value_store.h"

namespace engine {

namespace {
Analytics* installed = nullptr;

void AppendValue(std::string& out, const AnalyticsValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    AppendJsonString(out, *text);
  } else if (const auto* number = std::get_if<long long>(&value)) {
    AppendJsonInt(out, *number);
  } else {
    out += std::get<bool>(value) ? "true" : "false";
  }
}
}  // namespace

Analytics& Analytics::Current() { return installed ? *installed : LocalAnalytics::Instance(); }

void Analytics::Install(Analytics* analytics) { installed = analytics; }

LocalAnalytics& LocalAnalytics::Instance() {
  static LocalAnalytics analytics;
  return analytics;
}

std::filesystem::path LocalAnalytics::FileNow() {
  // An empty folder must stay an empty path: joined with the file name it would point into the
  // working directory.
  const std::filesystem::path& folder = KeyValueStore::DefaultFolderPath();
  return folder.empty() ? std::filesystem::path() : folder / kFileName;
}

std::filesystem::path LocalAnalytics::EventsFile() {
  // A reader sees every event sent before it asked.
  Instance().WritePending();
  return FileNow();
}

void LocalAnalytics::CustomEvent(std::string_view name, const AnalyticsParameters& parameters) {
  std::filesystem::path file = FileNow();
  // Lines already waiting belong to the earlier folder, so they are written there before the
  // target changes.
  if (file != pendingFile_) {
    WritePending();
    pendingFile_ = std::move(file);
  }
  std::string& line = pending_;
  line += "{\"event\":";
  AppendJsonString(line, name);
  line += ",\"parameters\":{";
  bool first = true;
  for (const auto& [key, value] : parameters) {
    if (!first) line += ',';
    first = false;
    AppendJsonString(line, key);
    line += ':';
    AppendValue(line, value);
  }
  line += "}}\n";
  // The frame's events go out together, at the start of the next frame (or to a reader first).
  if (!writeScheduled_) {
    writeScheduled_ = true;
    MainThread::Post([] { Instance().WritePending(); });
  }
}

void LocalAnalytics::WritePending(bool mayMakeFolder) {
  // Cleared even when nothing is pending, so that the next event posts a write again. After an
  // early flush the posted call still runs, and finds either nothing or newer lines.
  writeScheduled_ = false;
  if (pending_.empty()) return;
  // Taken out before any attempt to write, so lines that cannot be written are dropped, not
  // retried.
  const std::string text = std::exchange(pending_, {});
  if (pendingFile_.empty()) {
    if (!warned_) Debug::LogWarning("Analytics: cannot append events to \"{0}\"", pendingFile_.string());
    warned_ = true;
    return;
  }
  // Filled in place of an exception; a folder that could not be made shows up as a failed open
  // below.
  std::error_code ec;
  // Only the current save folder is made; events of a folder removed since are dropped.
  if (mayMakeFolder && pendingFile_ == FileNow()) std::filesystem::create_directories(pendingFile_.parent_path(), ec);
  else if (!std::filesystem::exists(pendingFile_.parent_path(), ec)) return;
  std::ofstream out(pendingFile_, std::ios::app | std::ios::binary);
  if (out) out << text;
  if (!out) {
    // A lost event must not disturb play; say so once.
    if (!warned_) Debug::LogWarning("Analytics: cannot append events to \"{0}\"", pendingFile_.string());
    warned_ = true;
  }
}

// At exit the store's settings may be gone already: only an existing folder is written to.
LocalAnalytics::~LocalAnalytics() { WritePending(false); }

void LocalAnalytics::SetRemoteDefault(std::string_view key, RemoteValue value) {
  defaults_.insert_or_assign(std::string(key), std::move(value));
}

void LocalAnalytics::SetRemoteValue(std::string_view key, RemoteValue value) {
  // Stored before the event is raised, so handlers already read the new value.
  delivered_.insert_or_assign(std::string(key), std::move(value));
  onRemoteSettingsUpdated.Raise();
}

// A delivered value hides the default even when its kind does not suit the reader: with default
// 1.0 and a delivered string, RemoteFloat gives the caller's fallback, not 1.0.
const RemoteValue* LocalAnalytics::Find(std::string_view key) const {
  if (auto it = delivered_.find(key); it != delivered_.end()) return &it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return &it->second;
  return nullptr;
}

float LocalAnalytics::RemoteFloat(std::string_view key, float fallback) const {
  const RemoteValue* value = Find(key);
  if (!value) return fallback;
  if (const auto* number = std::get_if<double>(value)) {
    // Tested after narrowing, since 1e300 is finite as a double but not as a float.
    return std::isfinite(static_cast<float>(*number)) ? static_cast<float>(*number) : fallback;
  }
  if (const auto* flag = std::get_if<bool>(value)) return *flag ? 1.0f : 0.0f;
  return fallback;
}

bool LocalAnalytics::RemoteBool(std::string_view key, bool fallback) const {
  const RemoteValue* value = Find(key);
  if (!value) return fallback;
  if (const auto* flag = std::get_if<bool>(value)) return *flag;
  if (const auto* number = std::get_if<double>(value)) return *number != 0;
  return fallback;
}

std::string LocalAnalytics::RemoteString(std::string_view key, std::string_view fallback) const {
  const RemoteValue* value = Find(key);
  if (const auto* text = value ? std::get_if<std::string>(value) : nullptr) return *text;
  return std::string(fallback);
}

void LocalAnalytics::Reset() {
  // Flushed before warned_ is cleared, so a failure here does not use up the next warning.
  WritePending();
  delivered_.clear();
  warned_ = false;
}

}  // namespace engine
