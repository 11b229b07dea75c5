#include "engine/log/debug.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {
struct Sinks {
  std::map<int, Debug::Sink> sinks;
  int next = 1;
};
Sinks& AllSinks() {
  static Sinks s;
  return s;
}
}  // namespace

void Debug::Write(LogType type, std::string message) {
  LogEntry entry{type, std::move(message)};
  // Copy so that a sink may add or remove sinks while being called.
  auto sinks = AllSinks().sinks;
  for (auto& [id, sink] : sinks) sink(entry);
}

int Debug::AddSink(Sink sink) {
  int id = AllSinks().next++;
  AllSinks().sinks.emplace(id, std::move(sink));
  return id;
}

void Debug::RemoveSink(int id) { AllSinks().sinks.erase(id); }

void Debug::PrintToConsole(const LogEntry& entry) {
  switch (entry.type) {
    case LogType::Log:
      std::fprintf(stdout, "%s\n", entry.message.c_str());
      break;
    // Buffered lines go out first: with both streams in one file, a warning would otherwise land
    // inside the line that stood at the buffer's edge, and before the lines logged ahead of it.
    case LogType::Warning:
      std::fflush(stdout);
      std::fprintf(stderr, "warning: %s\n", entry.message.c_str());
      break;
    case LogType::Error:
      std::fflush(stdout);
      std::fprintf(stderr, "error: %s\n", entry.message.c_str());
      break;
  }
}

LogCapture::LogCapture() {
  sink_ = Debug::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() { Debug::RemoveSink(sink_); }

int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (auto& e : entries_)
    if (e.message.find(text) != std::string::npos) ++n;
  return n;
}

int LogCapture::Count(LogType type, std::string_view text) const {
  int n = 0;
  for (auto& e : entries_)
    if (e.type == type && e.message.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace engine
