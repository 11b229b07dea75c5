#pragma once
// Scene loading: the build's scene list (data/scenes/scenes.json), direct, asynchronous and
// additive loads, asynchronous unloads, and saving a live scene back to its file form.
//
// A scene file data/scenes/<name>.json is {"objects": [object specs]} (see object_builder.h).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/async_operation.h"
#include "engine/reflect/json.h"
#include "engine/runtime/event.h"
#include "engine/runtime/scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  /// Loads a scene by name or build index. Inside a frame the load happens at the end of that
  /// frame (so that the caller is not destroyed under its own feet); outside, at once.
  /// False when the scene is not in the build or its file cannot be read.
  static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

  /// Unloads a loaded scene at the start of the next frame. Refused (a failed, finished
  /// operation and one log line) when no such scene is loaded or it is the only one left.
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  static SceneData& GetActiveScene();
  static void SetActiveScene(SceneData& scene);
  static int sceneCount();
  static SceneData* GetSceneAt(int index);
  static SceneData* GetSceneByName(std::string_view name);
  /// The loaded scene of a build index; null when that scene is not loaded.
  static SceneData* GetSceneByBuildIndex(int buildIndex);
  /// Whether a scene of the build is loaded now (a load in progress does not count yet).
  static bool IsSceneLoaded(int buildIndex) { return GetSceneByBuildIndex(buildIndex) != nullptr; }
  static bool IsSceneLoaded(std::string_view name) { return GetSceneByName(name) != nullptr; }

  /// The build's scene names in order, from data/scenes/scenes.json (read once per data folder).
  static const std::vector<std::string>& BuildScenes();
  static int sceneCountInBuildSettings() { return static_cast<int>(BuildScenes().size()); }
  static int BuildIndexOf(std::string_view name);
  static void ReloadBuildScenes();

  /// Builds a scene from a file into the current world at once (tests and tools). Null when the
  /// file cannot be read; the rest of a partly bad file still loads.
  static SceneData* LoadSceneFile(const std::filesystem::path& file, LoadSceneMode mode = LoadSceneMode::Single,
                                  int buildIndex = -1);
  /// The file form of a live scene.
  static Json SaveScene(const SceneData& scene);

  static Event<SceneData&, LoadSceneMode>& sceneLoaded();
  static Event<SceneData&>& sceneUnloaded();
};

}  // namespace engine
