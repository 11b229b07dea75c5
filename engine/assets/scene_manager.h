#pragma once
// Scene loading: the build's scene list (data/scenes/scenes.json), direct, asynchronous and
// additive loads, and saving a live scene back to its file form.
//
// A scene file data/scenes/<name>.json is {"objects": [object specs]} (see object_builder.h).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/json.h"
#include "engine/runtime/event.h"
#include "engine/runtime/scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

/// The progress of an asynchronous load: progress runs to 0.9 while the scene is read, and holds
/// there while allowSceneActivation is false; activation brings it to 1 and isDone.
class AsyncOperation {
 public:
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
  /// False when the scene could not be read (the load then ends at once).
  bool failed = false;
  Event<AsyncOperation&> completed;
};

class SceneManager {
 public:
  /// Loads a scene by name or build index. Inside a frame the load happens at the end of that
  /// frame (so that the caller is not destroyed under its own feet); outside, at once.
  /// False when the scene is not in the build or its file cannot be read.
  static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

  static SceneData& GetActiveScene();
  static void SetActiveScene(SceneData& scene);
  static int sceneCount();
  static SceneData* GetSceneAt(int index);
  static SceneData* GetSceneByName(std::string_view name);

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
