/*
 * Keeps the program's settings in one record for the process, while focus and pause are asked of
 * the current world at each call. Quit only raises a flag: the code that runs the frames has to
 * poll QuitRequested, and the flag stays up until ClearQuitRequest.
 */
#include "engine/runtime/application.h"

#include <cstdlib>

#include "engine/runtime/world.h"

namespace engine {
namespace {
struct AppState {
  std::filesystem::path dataPath = "data";
  std::filesystem::path persistentDataPath = Application::DefaultPersistentDataPath();
  std::string version = "1.0.0";
  bool dev = false;
  int targetFrameRate = -1;
  bool quit = false;
};
// Built on first use, so static initialisers elsewhere can already call Application. The default
// save folder is worked out at that moment; later changes to the environment do not move it.
AppState& State() {
  static AppState s;
  return s;
}
}  // namespace

const std::filesystem::path& Application::dataPath() { return State().dataPath; }
void Application::SetDataPath(std::filesystem::path path) { State().dataPath = std::move(path); }
const std::filesystem::path& Application::persistentDataPath() { return State().persistentDataPath; }
void Application::SetPersistentDataPath(std::filesystem::path path) {
  State().persistentDataPath = std::move(path);
}

std::filesystem::path Application::DefaultPersistentDataPath() {
  // A variable that is set but empty counts as unset, since it would give a relative path.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "drivo";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "drivo";
  return std::filesystem::temp_directory_path() / "drivo";
}

const std::string& Application::version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }
bool Application::isDevelopmentBuild() { return State().dev; }
void Application::SetDevelopmentBuild(bool dev) { State().dev = dev; }
int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int frameRate) { State().targetFrameRate = frameRate; }
// Without a current world the program counts as focused and not paused.
bool Application::isFocused() {
  World* w = World::TryCurrent();
  return !w || w->IsFocused();
}
bool Application::isPaused() {
  World* w = World::TryCurrent();
  return w && w->IsPaused();
}
void Application::Quit() { State().quit = true; }
bool Application::QuitRequested() { return State().quit; }
void Application::ClearQuitRequest() { State().quit = false; }

}  // namespace engine
