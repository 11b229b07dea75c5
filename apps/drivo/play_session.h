#pragma once
// The headless play session: loads the first scene of the build and runs it, optionally
// playing a script, recording its inputs and state hashes, or replaying a record and checking
// them.
#include <filesystem>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class InputFeed;
}

namespace drivo {

struct SessionOptions {
  std::filesystem::path dataPath = "data";
  /// Empty: the user's data folder.
  std::filesystem::path savePath;
  int seed = 0;
  float frameRate = 60;
  /// Game seconds to run; unset: until the scene asks to quit, or 60 s of game time.
  std::optional<float> seconds;
  /// Where to write the session's record (settings, starting store, each frame's input and
  /// state hash); empty: none.
  std::filesystem::path recordPath;
  /// A record to play again: its settings, store and inputs replace the options', the run plays
  /// on a temporary copy of the store and ends at the first frame whose state hash differs.
  std::filesystem::path replayPath;
  /// Where to write each frame's state hash as "frame hash" lines; empty: none.
  std::filesystem::path hashOutPath;
  /// A play script (PlayScript) to play; empty: none. The command line takes
  /// <data>/scripts/default.json when it names no script and replays nothing.
  std::filesystem::path scriptPath;
  /// How sign-in to the local game services ends: "yes", "no" (refused), "late" (succeeds after
  /// kLateSignInSeconds) or "absent" (the device has no game services).
  std::string signIn = "yes";
  /// The room server online play connects to ("host:port"); empty: an in-process server. With
  /// a server the frames keep to real time, unless in lockstep.
  std::string rooms;
  /// This run's lockstep slot (-1: none): each frame waits until every slot of the room ended the
  /// one before, so several runs against one server repeat.
  int lockstep = -1;
  /// The internet time server ("scheme://host[:port]"); empty: a server on this device dated by
  /// the game's clock; "none": no server (the timed bonuses stay closed).
  std::string timeServer;
  /// The calendar time the run starts at (ticks), running on with the run's real time; unset: the
  /// system clock (a recorded run starts at the time of recording).
  std::optional<std::int64_t> clock;
  /// Feeds the device before each frame (frames count from 1); a test or a play script sets it.
  std::function<void(int frame, engine::InputFeed& feed)> input;
};

/// Real seconds a "late" sign-in takes to answer: longer than the start-up's wait before it.
constexpr float kLateSignInSeconds = 8;
/// The local game services' record in the save folder.
constexpr const char* kGameServicesRecord = "game_services.json";

/// The exit code of a replay whose state left the record's.
constexpr int kReplayDiffers = 3;
/// The exit code of a session whose script had a required step fail.
constexpr int kScriptFailed = 4;

/// Parses options; returns false (after printing usage) when they are malformed.
bool ParseOptions(int argc, char** argv, SessionOptions& out, std::string& error);

/// Plays one session; returns the process exit code.
int RunSession(const SessionOptions& options);

int RunFromCommandLine(int argc, char** argv);

}  // namespace drivo
