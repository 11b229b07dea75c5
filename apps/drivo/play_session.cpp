#include "apps/drivo/play_session.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "apps/drivo/game_registration.h"
#include "engine/engine.h"
#include "engine/store/key_value_store.h"

namespace drivo {
namespace {

constexpr const char* kUsage =
    "usage: drivo [--data DIR] [--save DIR] [--seed N] [--fps N] [--seconds S]\n"
    "  --data DIR     the game's data folder (default: data)\n"
    "  --save DIR     where saves and settings live (default: the user's data folder)\n"
    "  --seed N       seed of the game's random numbers (default: 0)\n"
    "  --fps N        frames per second of the headless run (default: 60)\n"
    "  --seconds S    seconds of game time to play (default: until the game quits, at most 60)\n";

template <class T>
bool ParseNumber(const char* text, T& out) {
  const char* end = text + std::strlen(text);
  auto r = std::from_chars(text, end, out);
  return r.ec == std::errc() && r.ptr == end;
}

}  // namespace

bool ParseOptions(int argc, char** argv, SessionOptions& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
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
    } else if (arg == "--seed") {
      const char* v = value();
      if (!v || !ParseNumber(v, out.seed)) return error = "bad seed", false;
    } else if (arg == "--fps") {
      const char* v = value();
      if (!v || !ParseNumber(v, out.frameRate) || !(out.frameRate >= 1 && out.frameRate <= 1000))
        return error = "bad frame rate (1..1000)", false;
    } else if (arg == "--seconds") {
      float s = 0;
      const char* v = value();
      if (!v || !ParseNumber(v, s) || !(s > 0 && s < 1e7f)) return error = "bad run length", false;
      out.seconds = s;
    } else {
      error = "unknown option " + arg;
      return false;
    }
  }
  return true;
}

int RunSession(const SessionOptions& options) {
  int sink = engine::Debug::AddSink(engine::Debug::PrintToConsole);
  engine::Application::SetDataPath(options.dataPath);
  auto save = options.savePath.empty() ? engine::Application::DefaultPersistentDataPath() : options.savePath;
  engine::Application::SetPersistentDataPath(save);
  engine::KeyValueStore::SetDefaultFolder(save);
  RegisterGameTypes();

  engine::World::Settings settings;
  settings.frameTime = 1.0f / options.frameRate;
  settings.seed = options.seed;
  int code = 0;
  {
    engine::World world(settings);
    if (engine::SceneManager::BuildScenes().empty() || !engine::SceneManager::LoadScene(0)) {
      engine::Debug::LogError("No scene to start: the data folder {0} has no playable first scene",
                              options.dataPath.string());
      code = 1;
    } else {
      const double limit = options.seconds.value_or(60.0f);
      // A paused game does not advance game time; real time bounds the run too.
      const double realLimit = limit * 4 + 60;
      while (!engine::Application::QuitRequested() && world.time().time < limit && world.time().realtime < realLimit)
        world.Step();
      engine::Debug::Log("Session ended after {0} s of game time ({1} frames)",
                         engine::Format("{0:0.00}", world.time().time), world.time().frameCount);
    }
  }
  engine::KeyValueStore::Instance().Save();
  engine::KeyValueStore::CloseInstance();
  engine::Debug::RemoveSink(sink);
  return code;
}

int RunFromCommandLine(int argc, char** argv) {
  SessionOptions options;
  std::string error;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
  if (!ParseOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "drivo: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  return RunSession(options);
}

}  // namespace drivo
