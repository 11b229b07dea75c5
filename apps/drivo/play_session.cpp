/*
 * Turns command-line options into one headless run of the game and returns its exit code.
 * PlaySession reads the replay or script, points the global services at this run's folders, then
 * builds a world and steps it frame by frame. Each frame gathers input, applies widget actions,
 * steps the world and, when recording, replaying or writing hashes, hashes the resulting state.
 * Much of the setup is process-wide, so its order matters, and the clock, the store and the time
 * server setting are put back or closed at the end. A replay feeds recorded input through the same
 * loop and compares hashes.
 */
#include "apps/drivo/play_session.h"

#include <stdlib.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <thread>
#include <vector>

#include "apps/drivo/frame_input.h"
#include "apps/drivo/game_registration.h"
#include "apps/drivo/play_script_runner.h"
#include "apps/drivo/session_record.h"
#include "apps/drivo/session_summary.h"
#include "apps/drivo/state_hash.h"
#include "apps/drivo/timeline.h"
#include "core/game_data.h"
#include "core/game_timer.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/net/room_client.h"
#include "engine/platform/game_services.h"
#include "engine/platform/local_time_server.h"
#include "engine/platform/saved_games.h"
#include "engine/store/key_value_store.h"
#include "services/internet_time_settings.h"
#include "services/local_ad_network.h"

namespace drivo {
namespace {

// Goes to standard output when help is asked for, and to standard error after a bad option.
constexpr const char* kUsage =
    "usage: drivo [--data DIR] [--save DIR] [--seed N] [--fps N] [--seconds S]\n"
    "             [--script FILE] [--record FILE | --replay FILE] [--hash-out FILE] [--sign-in yes|no|late|absent]\n"
    "             [--rooms H:P] [--lockstep SLOT] [--time-server ADDRESS|none] [--clock TIME]\n"
    "  --data DIR     the game's data folder (default: data)\n"
    "  --save DIR     where saves and settings live (default: the user's data folder)\n"
    "  --seed N       seed of the game's random numbers (default: 0)\n"
    "  --fps N        frames per second of the headless run (default: 60)\n"
    "  --seconds S    seconds of game time to play (default: until the game quits, at most 60)\n"
    "  --script FILE  play the steps of a play script (default: DIR/scripts/default.json when\n"
    "                 it exists and no replay is asked for); a failed step ends the run (exit 4)\n"
    "  --record FILE  write the session's settings, starting store, inputs and per-frame state\n"
    "                 hashes to FILE\n"
    "  --replay FILE  play a recorded session again (its settings, store and inputs, on a temporary\n"
    "                 copy of the store) and stop at the first frame whose state differs (exit 3)\n"
    "  --hash-out FILE  write each frame's state hash to FILE\n"
    "  --sign-in yes|no|late|absent  how sign-in to the game services ends: success, refusal,\n"
    "                 success after 8 s, or no game services at all (default: yes)\n"
    "  --rooms H:P    play online through the drivo-rooms server at H:P, frames in real time\n"
    "                 (default: a room server inside the process)\n"
    "  --lockstep SLOT  take part in a lockstep run as slot SLOT (0..): each frame starts once\n"
    "                 every slot of the room ended the one before\n"
    "  --time-server ADDRESS|none  where the timed bonuses take the internet time from\n"
    "                 (https://host[:port], or http to this device; default: a server on this\n"
    "                 device dated by the game's clock; none: no server)\n"
    "  --clock TIME   the calendar time the run starts at, as 2022-01-07T12:00:00Z; it runs on\n"
    "                 with the run's real time (default: the system clock)\n";

// "yyyy-mm-ddThh:mm:ssZ" as ticks; none for anything else.
std::optional<std::int64_t> ParseClock(const std::string& text) {
  int y = 0;
  unsigned mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char z = 0;
  int used = 0;
  // The seven conversions are the six numbers and the closing letter; %n is not counted. Requiring
  // 20 characters used rejects shortened fields and trailing text.
  if (text.size() != 20 || std::sscanf(text.c_str(), "%4d-%2u-%2uT%2u:%2u:%2u%c%n", &y, &mo, &d, &h, &mi, &s, &z, &used) != 7 ||
      used != 20 || z != 'Z' || h > 23 || mi > 59 || s > 59)
    return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{mo}, std::chrono::day{d}};
  // The calendar check refuses days that do not exist, such as February 30, which the pattern
  // alone lets through.
  if (!date.ok() || y < 1) return std::nullopt;
  // Ticks are a ten-millionth of a second. 1970-01-02T00:00:01Z gives 1 * 86400 + 1 = 86401
  // seconds, so 864010000000 ticks are added to the epoch's.
  const std::int64_t seconds = std::chrono::sys_days(date).time_since_epoch().count() * 86400LL + h * 3600 + mi * 60 + s;
  return GameTimer::UNIX_EPOCH_TICKS + seconds * 10000000LL;
}

// Succeeds when the whole text is the number: "60x" stops before the end and an empty text has no
// digits, so both fail.
template <class T>
bool ParseNumber(const char* text, T& out) {
  const char* end = text + std::strlen(text);
  auto r = std::from_chars(text, end, out);
  return r.ec == std::errc() && r.ptr == end;
}

}  // namespace

// Stops at the first bad option with error set; out may then be partly filled. A repeated option
// overwrites the earlier value. Conflicts between options are checked after the loop, so their
// order on the command line does not matter.
bool ParseOptions(int argc, char** argv, SessionOptions& out, std::string& error) {
  bool runSettings = false;  // a replay takes them from its record
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Moves i past the value as well, so the loop continues with the next option. A null result
    // means error is already set.
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) {
        error = "missing value after " + arg;
        return nullptr;
      }
      return argv[++i];
    };
    if (arg == "--data") {
      const char* v = value();
      if (!v) return false;
      out.dataPath = v;
    } else if (arg == "--save") {
      const char* v = value();
      if (!v) return false;
      out.savePath = v;
      runSettings = true;
    } else if (arg == "--seed") {
      const char* v = value();
      // The comma expression stores the message and then returns false. The same form is used for
      // the other value errors below.
      if (!v || !ParseNumber(v, out.seed)) return error = "bad seed", false;
      runSettings = true;
    } else if (arg == "--fps") {
      const char* v = value();
      // Written as a negated range so that a NaN, which fails every comparison, is refused too.
      if (!v || !ParseNumber(v, out.frameRate) || !(out.frameRate >= 1 && out.frameRate <= 1000))
        return error = "bad frame rate (1..1000)", false;
      runSettings = true;
    } else if (arg == "--seconds") {
      float s = 0;
      const char* v = value();
      if (!v || !ParseNumber(v, s) || !(s > 0 && s < 1e7f)) return error = "bad run length", false;
      out.seconds = s;
      runSettings = true;
    } else if (arg == "--sign-in") {
      const char* v = value();
      if (!v) return false;
      out.signIn = v;
      if (out.signIn != "yes" && out.signIn != "no" && out.signIn != "late" && out.signIn != "absent")
        return error = "bad sign-in (yes, no, late, absent)", false;
      runSettings = true;
    } else if (arg == "--rooms") {
      const char* v = value();
      if (!v) return false;
      const std::string text = v;
      // The last colon separates the port, so a host may contain colons itself: "a:b:7000" splits
      // into "a:b" and 7000. PlaySession splits at the same place.
      const std::size_t colon = text.rfind(':');
      int port = 0;
      if (colon == std::string::npos || colon == 0 || !ParseNumber(text.c_str() + colon + 1, port) || port <= 0 || port > 65535)
        return error = "bad room server (host:port)", false;
      out.rooms = text;
    } else if (arg == "--lockstep") {
      const char* v = value();
      if (!v || !ParseNumber(v, out.lockstep) || out.lockstep < 0 || out.lockstep > 255) return error = "bad lockstep slot (0..255)", false;
    } else if (arg == "--time-server") {
      const char* v = value();
      if (!v) return false;
      out.timeServer = v;
      if (out.timeServer.empty()) return error = "bad time server (an address or none)", false;
      runSettings = true;
    } else if (arg == "--clock") {
      const char* v = value();
      // The assignment keeps the parsed time and tests it in one go; an unreadable time leaves the
      // option empty and fails.
      if (!v || !(out.clock = ParseClock(v))) return error = "bad clock (as 2022-01-07T12:00:00Z)", false;
      runSettings = true;
    } else if (arg == "--record" || arg == "--replay" || arg == "--hash-out" || arg == "--script") {
      const char* v = value();
      if (!v) return false;
      (arg == "--record"   ? out.recordPath
       : arg == "--replay" ? out.replayPath
       : arg == "--script" ? out.scriptPath
                           : out.hashOutPath) = v;
    } else {
      error = "unknown option " + arg;
      return false;
    }
  }
  if (!out.recordPath.empty() && !out.replayPath.empty()) return error = "--record and --replay exclude each other", false;
  if (!out.replayPath.empty() && !out.scriptPath.empty())
    return error = "--replay plays its record's inputs, not a script", false;
  // Refused rather than ignored, so nobody takes a replay for a run with the settings they typed.
  if (!out.replayPath.empty() && runSettings)
    return error = "--replay takes the seed, frame rate, run length, sign-in and store from its record", false;
  return true;
}

namespace {

// A replay plays on its own copy of the recorded store, never on real saves: a fresh folder
// under the system's temporary folder, removed afterwards.
class ScratchFolder {
 public:
  // mkdtemp replaces the X's in the string's own buffer and creates the folder, so the pattern
  // holds the final name afterwards. On failure path_ stays empty, which the caller tests.
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "drivo-replay-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  /// Empty when no folder could be made.
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Log lines written while a frame steps: the run's timeline, part of each frame's state hash.
class FrameLog {
 public:
  // The sink hears every log line but keeps those that come while the log is open. Its lambda
  // holds this object's address, hence no copies and the removal in the destructor.
  FrameLog() : sink_(engine::Debug::AddSink([this](const engine::LogEntry& e) {
                 if (open_) lines_.push_back(e);
               })) {}
  ~FrameLog() { engine::Debug::RemoveSink(sink_); }
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  /// Lines written between Open (a new frame) or Resume and Close belong to the frame.
  void Open() {
    lines_.clear();
    open_ = true;
  }
  // Opens again without clearing, so a frame can leave out a stretch in the middle and still keep
  // its earlier lines.
  void Resume() { open_ = true; }
  void Close() { open_ = false; }
  const std::vector<engine::LogEntry>& Lines() const { return lines_; }

 private:
  std::vector<engine::LogEntry> lines_;
  bool open_ = false;
  int sink_;
};

// A recorded run's calendar clock: the record's start time plus the frames' real time, so that a
// save stamps the same time when the run is replayed. The system clock returns before the world
// goes.
class FrameClock {
 public:
  // The clock reads the world through a reference, so this object must be destroyed before the
  // world. Half a second of real time adds 5000000 ticks; rounding avoids losing a tick to a
  // fraction just below a whole number.
  FrameClock(const engine::World& world, std::int64_t start) {
    GameTimer::SetClock([&world, start] {
      return start + static_cast<std::int64_t>(std::llround(world.time().realtime * 1e7));
    });
  }
  ~FrameClock() { GameTimer::SetClock({}); }
  FrameClock(const FrameClock&) = delete;
  FrameClock& operator=(const FrameClock&) = delete;
};

// An empty path means the output was not asked for: it succeeds and leaves the stream closed.
// Later code tells whether to write by is_open.
bool OpenForWriting(const std::filesystem::path& path, std::ofstream& out) {
  if (path.empty()) return true;
  out.open(path, std::ios::binary | std::ios::trunc);
  if (out) return true;
  engine::Debug::LogError("Cannot write {0}", path.string());
  return false;
}

// Returns 0 for a good run, 1 when setup or writing failed, and otherwise the code for a differing
// replay or a failed script. The early returns come before any global state is changed; later
// failures set code and still pass through the cleanup at the end.
int PlaySession(const SessionOptions& options) {
  std::optional<SessionRecord> replay;
  if (!options.replayPath.empty()) {
    std::string why;
    replay = SessionRecord::Read(options.replayPath, why);
    if (!replay) {
      engine::Debug::LogError("The record {0} cannot be replayed: {1}", options.replayPath.string(), why);
      return 1;
    }
  }
  std::optional<PlayScriptRunner> script;
  if (!options.scriptPath.empty()) {
    std::string why;
    auto steps = PlayScript::Read(options.scriptPath, why);
    if (!steps) {
      engine::Debug::LogError("The play script {0} cannot be played: {1}", options.scriptPath.string(), why);
      return 1;
    }
    script.emplace(std::move(*steps), options.scriptPath.filename().string());
  }
  std::optional<ScratchFolder> scratch;
  // The folder is made for a replay alone, since the left side is tested first. It lasts until
  // this function returns, after the store in it has been closed.
  if (replay && scratch.emplace().Path().empty()) {
    engine::Debug::LogError("No temporary folder for the replay's store");
    return 1;
  }
  engine::Application::SetDataPath(options.dataPath);
  // Nothing of an earlier session in this process carries over: not the assets read from its
  // data folder, nor (below) the saved-game record read from its store.
  engine::Resources::UnloadAll();
  // The scratch folder comes first, then the folder asked for, then the user's default.
  auto save = scratch ? scratch->Path()
                      : options.savePath.empty() ? engine::Application::DefaultPersistentDataPath() : options.savePath;
  engine::Application::SetPersistentDataPath(save);
  // A store still open elsewhere would take the replay's values: the session opens its own.
  engine::KeyValueStore::CloseInstance();
  engine::KeyValueStore::SetDefaultFolder(save);
  GameData::Unload();
  engine::LocalGameServices& services = engine::LocalGameServices::Instance();
  // The services are shared by the whole process, so they are cleared before this run's sign-in
  // behaviour is set.
  services.Reset();
  services.SetAvailable(options.signIn != "absent");
  services.SetSignInResult(options.signIn != "no");
  services.SetSignInDelay(options.signIn == "late" ? kLateSignInSeconds : 0);
  engine::LocalSavedGames::Instance().Reset();
  // What the player earned at the game services stays with the save folder, as it stays with
  // the account on a phone, so a second run adds to the first.
  services.SetRecordFile(save / kGameServicesRecord);
  RegisterGameTypes();
  LocalAdNetwork::Reset();

  // These are the values the run really uses, whichever source they come from, and what a new
  // record's header is written from.
  SessionRecord settings;
  if (replay) {
    settings.seed = replay->seed;
    settings.frameRate = replay->frameRate;
    settings.seconds = replay->seconds;
    settings.clock = replay->clock;
  } else {
    settings.seed = options.seed;
    settings.frameRate = options.frameRate;
    settings.seconds = options.seconds.value_or(60.0f);
    // Fixed once here, so the time in the record's header is the same one the frame clock starts
    // from.
    settings.clock = options.clock.value_or(GameTimer::Now());
  }
  int code = 0;
  double endTime = 0;
  std::ofstream record, hashes;
  // The recorded values must be in the store before the world is built, because the game reads its
  // saves from there.
  if (replay && !replay->RestoreStore(engine::KeyValueStore::Instance())) {
    code = 1;
  } else if (!OpenForWriting(options.recordPath, record) || !OpenForWriting(options.hashOutPath, hashes)) {
    code = 1;
  } else if (record.is_open()) {
    // Taken before the world exists, so the record holds the store as the run finds it and not as
    // the run changes it.
    settings.store = SessionRecord::Snapshot(engine::KeyValueStore::Instance());
    record << settings.HeaderLine() << '\n';
  }
  // Hashes are computed when something uses them: a comparison, a record or a hash file. This also
  // decides whether input goes through FrameInput and whether the frame clock is installed.
  const bool hashing = replay || record.is_open() || hashes.is_open();
  // Where the game's online connection goes.
  if (options.rooms.empty()) {
    engine::net::RoomClient::UseInProcessServer();
  } else {
    const std::size_t colon = options.rooms.rfind(':');
    engine::net::RoomClient::UseServer(options.rooms.substr(0, colon), std::atoi(options.rooms.c_str() + colon + 1));
  }
  engine::net::RoomClient::UseLockstep(options.lockstep);
  // Against a real server the frames keep to real time (a lockstep run waits for its slots).
  const bool realTime = !options.rooms.empty() && options.lockstep < 0;

  // The timed bonuses ask a time server; by default one on this device, dated by the game's clock
  // (sampled on the main thread as each request is sent, so a run repeats).
  engine::LocalTimeServer timeServer;
  if (options.timeServer.empty()) {
    if (timeServer.Start()) {
      // Without this the local server would not follow the recorded calendar time that FrameClock
      // installs later; GameTimer::Now is looked up when the time is needed, so the later change
      // is seen.
      timeServer.SetClock([] { return GameTimer::Now(); });
      InternetTimeSettings::UseServer(timeServer.Address());
    } else {
      InternetTimeSettings::UseServer("");
    }
  } else {
    // The word "none" gives the same setting as a local server that failed to start.
    InternetTimeSettings::UseServer(options.timeServer == "none" ? std::string() : options.timeServer);
  }
  engine::World::Settings worldSettings;
  // Each step covers a fixed time: at 60 frames per second, 1/60 s, however long the step really
  // takes to compute.
  worldSettings.frameTime = 1.0f / settings.frameRate;
  worldSettings.seed = settings.seed;
  if (code == 0) {
    engine::World world(worldSettings);
    std::optional<FrameClock> clock;
    // Declared after the world, so it is destroyed first and the clock does not outlive the world
    // it reads. A plain run without --clock keeps the system clock.
    if (hashing || options.clock) clock.emplace(world, settings.clock);
    Timeline timeline(world, engine::KeyValueStore::Instance());
    if (engine::SceneManager::BuildScenes().empty() || !engine::SceneManager::LoadScene(0)) {
      engine::Debug::LogError("No scene to start: the data folder {0} has no playable first scene",
                              options.dataPath.string());
      code = 1;
    } else {
      FrameLog log;
      std::set<std::string> axisNames;  // what the input has set so far; their values join the hash
      const int recorded = replay ? static_cast<int>(replay->frames.size()) : 0;
      const double limit = settings.seconds;
      // A paused game does not advance game time; real time bounds the run too.
      const double realLimit = limit * 4 + 60;
      int frame = 0;
      while (!engine::Application::QuitRequested() && world.time().time < limit && world.time().realtime < realLimit) {
        ++frame;
        // Frames count from 1, so with 100 recorded frames the check trips at 101, before the list
        // would be read past its end. Still running at that point means the replay has diverged.
        if (replay && frame > recorded) {
          engine::Debug::LogError("Replay goes on past the record's last frame {0}", recorded);
          code = kReplayDiffers;
          break;
        }
        engine::InputFeed& feed = engine::Input::Feed();
        // The caller's hook runs before the script, so both write into the same feed for this
        // frame.
        if (options.input) options.input(frame, feed);
        FrameInput scripted;
        if (script) script->Prepare(world, feed, scripted);
        SessionRecord::Frame step;
        if (hashing) {
          // What sits in the feed now is what this frame will see; a replay puts the recorded
          // input in its place.
          step.input = FrameInput::Take(feed);
          if (replay) step.input = replay->frames[frame - 1].input;
          // Feeding the input back in a live run as well sends recorded and replayed frames down
          // the same path.
          step.input.FeedTo(feed);
          // The set grows over the run, so an axis stays in the hash after the frame that first
          // set it, and a replay builds up the same set from the recorded input.
          for (const auto& axis : step.input.axes) axisNames.insert(axis.first);
        }
        // Must follow the Take above, which replaces the whole input and would drop the script's
        // actions. A replay already has them from the record.
        if (!replay) {
          step.input.actions = std::move(scripted.actions);
          step.input.sunAngle = scripted.sunAngle;
          step.input.quit = scripted.quit;
        }
        // Printed while the frame's log is closed. A replay has no script to print these lines, so
        // hashing them would make every such frame differ.
        if (script) script->Report();
        log.Open();
        // Gives one result per action, in order, which Applied uses to end or fail the step that
        // asked.
        std::vector<bool> taken = step.input.ApplyActions();
        if (!step.input.ApplySunAngle()) engine::Debug::LogWarning("No day and night cycle to set the sun's angle in");
        log.Close();
        if (script) {
          // Comes before the quit test and the record line, because a failed step sets quit in
          // this frame's input. The record then holds that quit, and a replay stops at the same
          // frame without the script.
          script->Applied(taken, step.input);
          script->Report();
        }
        // The request is seen by the loop's condition, so the current frame is still stepped,
        // hashed and recorded.
        if (step.input.quit) engine::Application::Quit();
        // Opening anew here would drop the lines the widget actions wrote.
        log.Resume();
        const auto frameStart = std::chrono::steady_clock::now();
        world.Step();
        timeline.AfterFrame();
        log.Close();
        if (!world.GetSystem<engine::net::RoomClient>().EndLockstepFrameAndWait(30))
          engine::Debug::LogError("Lockstep run lost its room at frame {0}", frame);
        // Measured from before the step, so the step's own time counts towards the frame. A frame
        // that took too long does not sleep at all.
        if (realTime) std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / settings.frameRate));
        if (script && script->Failed()) code = kScriptFailed;
        if (!hashing) continue;
        step.hash = StateHash::Of(world, engine::KeyValueStore::Instance(), log.Lines(), axisNames);
        if (hashes.is_open()) hashes << frame << ' ' << step.hash << '\n';
        // Flushed each frame, so a run that breaks off leaves the frames before it in the file.
        if (record.is_open()) record << SessionRecord::FrameLine(frame, step) << '\n' << std::flush;
        // Stopping at the first difference matters because later frames build on this state and
        // would say little about the cause.
        if (replay && step.hash != replay->frames[frame - 1].hash) {
          engine::Debug::LogError("Replay differs from the record at frame {0}: state hash {1}, recorded {2}", frame,
                                  step.hash, replay->frames[frame - 1].hash);
          code = kReplayDiffers;
          break;
        }
      }
      if (script) script->End(world);
      // Kept for the summary lines, which are written when the world is gone.
      endTime = world.time().time;
      engine::Debug::Log("Session ended after {0} s of game time ({1} frames)",
                         engine::Format("{0:0.00}", world.time().time), world.time().frameCount);
      // Skipped when a difference was already reported. A matching replay must also reach the last
      // recorded frame: ending at 80 of 100 counts as differing even if all 80 hashes agreed.
      if (replay && code == 0) {
        if (frame < recorded) {
          engine::Debug::LogError("Replay ended at frame {0}; the record goes on to frame {1}", frame, recorded);
          code = kReplayDiffers;
        } else {
          engine::Debug::Log("Replay matches the record over {0} frames", frame);
        }
      }
    }
  }
  // Reached after setup failures as well, so an opened store is closed on that path too. Saving
  // comes first, then the instance is dropped so that the next user opens its own.
  engine::KeyValueStore::Instance().Save();
  engine::KeyValueStore::CloseInstance();
  GameData::Unload();
  // Takes back this run's choice of time server; the local one stops existing when this function
  // returns.
  InternetTimeSettings::UseServer(std::nullopt);
  // A scripted run ends with what it leaves for the next start, as the next start reads it. A
  // replay played on a copy of the store that is gone by now.
  if (script && !replay && code != 1)
    for (const std::string& line : StoredSummary()) engine::Debug::Write(engine::LogType::Log, TimelineLine(endTime, line));
  for (auto* out : {&record, &hashes}) {
    if (!out->is_open()) continue;
    out->flush();
    // A stream keeps its error state, so this catches a write that failed in any earlier frame,
    // and the flush brings out one still pending. An existing failure code is kept, as it says
    // more about the run.
    if (!*out) {
      engine::Debug::LogError("Writing {0} failed", out == &record ? options.recordPath.string() : options.hashOutPath.string());
      if (code == 0) code = 1;
    }
  }
  return code;
}

}  // namespace

// Adds console output around the session and takes it away again, so repeated sessions in one
// process do not print each line several times.
int RunSession(const SessionOptions& options) {
  int sink = engine::Debug::AddSink(engine::Debug::PrintToConsole);
  // A quit request left by an earlier session would otherwise end this one before its first frame.
  engine::Application::ClearQuitRequest();
  int code = PlaySession(options);
  engine::Debug::RemoveSink(sink);
  return code;
}

// Returns 0 after help, 2 for bad options and otherwise the session's own code.
int RunFromCommandLine(int argc, char** argv) {
  SessionOptions options;
  std::string error;
  // Looked for before parsing, so help is shown even when other options are wrong.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
  if (!ParseOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "drivo: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  // The default script is filled in after parsing, so it cannot trip the rule against a script
  // with a replay. A named script is used as given, and fails the run if it cannot be read.
  if (options.scriptPath.empty() && options.replayPath.empty()) {
    auto fallback = options.dataPath / "scripts" / "default.json";
    std::error_code ignored;
    // A missing file, or an error while looking for it, simply means a run without a script.
    if (std::filesystem::is_regular_file(fallback, ignored)) options.scriptPath = fallback;
  }
  return RunSession(options);
}

}  // namespace drivo
