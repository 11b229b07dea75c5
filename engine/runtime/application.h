#pragma once
// Facts of the running program: where its data and saves live, focus and pause, quitting.
#include <filesystem>
#include <string>

namespace engine {

class Application {
 public:
  /// The shipped data folder (scenes, prefabs, Resources, localization).
  static const std::filesystem::path& dataPath();
  static void SetDataPath(std::filesystem::path path);
  /// The folder of the player's saves and settings.
  static const std::filesystem::path& persistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path path);
  /// The user's data folder: $XDG_DATA_HOME/drivo or ~/.local/share/drivo.
  static std::filesystem::path DefaultPersistentDataPath();

  static const std::string& version();
  static void SetVersion(std::string version);
  static bool isEditor() { return false; }
  static bool isDevelopmentBuild();
  static void SetDevelopmentBuild(bool dev);
  /// The frame-rate cap the program asks of the platform; -1 leaves it to the platform.
  static int targetFrameRate();
  static void SetTargetFrameRate(int frameRate);
  static bool isFocused();
  static bool isPaused();

  /// Asks the program to end after the current frame.
  static void Quit();
  static bool QuitRequested();
  static void ClearQuitRequest();
};

}  // namespace engine
