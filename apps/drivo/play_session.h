#pragma once
// The headless play session: loads the first scene of the build and runs it.
#include <filesystem>
#include <optional>
#include <string>

namespace drivo {

struct SessionOptions {
  std::filesystem::path dataPath = "data";
  /// Empty: the user's data folder.
  std::filesystem::path savePath;
  int seed = 0;
  float frameRate = 60;
  /// Game seconds to run; unset: until the scene asks to quit, or 60 s of game time.
  std::optional<float> seconds;
};

/// Parses options; returns false (after printing usage) when they are malformed.
bool ParseOptions(int argc, char** argv, SessionOptions& out, std::string& error);

/// Plays one session; returns the process exit code.
int RunSession(const SessionOptions& options);

int RunFromCommandLine(int argc, char** argv);

}  // namespace drivo
