/*
 * Carries a scene request across a scene switch: LoadScene writes the build index into the world's
 * Storage and opens the last scene of the build, whose own loader finds the request in Start and
 * runs LoadRequested. That routine holds the target's activation back, reports state and progress
 * through the static events and lets the target go at 0.9. Direct, additive and unload calls go
 * straight to the scene manager and leave the request alone.
 */
#include "core/scene_loader.h"

#include <algorithm>

#include "engine/runtime/world_local.h"

namespace TZ {
namespace {
struct StorageHolder {
  std::shared_ptr<SceneLoader::Storage> storage;
};
// The engine's progress while a load waits for its activation.
constexpr float kHeldProgress = 0.9f;
}  // namespace

std::shared_ptr<SceneLoader::Storage> SceneLoader::Storage::Instance() {
  auto& holder = engine::WorldLocal<StorageHolder>();
  if (!holder.storage) holder.storage = std::make_shared<Storage>();
  return holder.storage;
}

void SceneLoader::Storage::clear() { engine::WorldLocal<StorageHolder>().storage = std::make_shared<Storage>(); }

void SceneLoader::LoadScene(int buildSceneIndex, bool usePreloader, bool async, engine::LoadSceneMode mode) {
  using engine::SceneManager;
  if (usePreloader) {
    auto storage = Storage::Instance();
    storage->sceneIndex = buildSceneIndex;
    storage->loadScene = true;
    // The mode applies to the loading scene only; LoadRequested opens the target as Single
    // whatever was passed here.
    SceneManager::LoadSceneAsync(SceneManager::sceneCountInBuildSettings() - 1, mode);
  } else if (!async) {
    SceneManager::LoadScene(buildSceneIndex, mode);
  } else {
    SceneManager::LoadSceneAsync(buildSceneIndex, mode);
  }
}

std::shared_ptr<engine::AsyncOperation> SceneLoader::LoadSceneAdditive(int index) {
  return engine::SceneManager::LoadSceneAsync(index, engine::LoadSceneMode::Additive);
}

std::shared_ptr<engine::AsyncOperation> SceneLoader::UnloadScene(int index) {
  return engine::SceneManager::UnloadSceneAsync(index);
}

float SceneLoader::ProgressPercent(float engineProgress) {
  // 0.45 gives 50, while 1 would give about 111 without the clamp.
  return std::clamp(100 * (engineProgress / kHeldProgress), 0.0f, 100.0f);
}

void SceneLoader::LoadSceneBehaviour(int scene) { LoadScene(scene, true, true, engine::LoadSceneMode::Single); }

void SceneLoader::LoadSceneBehaviourSync(int scene) { LoadScene(scene, false, false, engine::LoadSceneMode::Single); }

void SceneLoader::Handlers(engine::HandlerTable& h) {
  h("LoadSceneBehaviour", &SceneLoader::LoadSceneBehaviour);
  h("LoadSceneBehaviourSync", &SceneLoader::LoadSceneBehaviourSync);
}

void SceneLoader::Start() {
  storage = Storage::Instance();
  // Only the loading scene's loader takes the request: a loader of the scene that asked (the
  // menu's buttons) starting while the loading scene is on its way would load the target behind
  // the loading scene's back and leave it held for ever.
  const engine::SceneData* own = gameObject().scene();
  const bool inLoadingScene = own && own->buildIndex == engine::SceneManager::sceneCountInBuildSettings() - 1;
  if (storage->loadScene && inLoadingScene) StartRoutine(LoadRequested());
}

engine::Routine SceneLoader::LoadRequested() {
  onSceneLoadingStateChanged.Raise(true);
  auto load = engine::SceneManager::LoadSceneAsync(storage->sceneIndex, engine::LoadSceneMode::Single);
  load->allowSceneActivation = false;
  // Only after sceneIndex has been read: the next visit to the loading scene then finds no pending
  // load, while this component keeps the request it took.
  Storage::clear();
  while (true) {
    // A request outside the build ends here, so listeners still hear false although no scene
    // changed.
    if (load->isDone) {
      load->allowSceneActivation = true;
      onSceneLoadingStateChanged.Raise(false);
      co_return;
    }
    onSceneLoadingProgressChanged.Raise(ProgressPercent(load->progress));
    // Released after the event, so listeners hear 100 before the target can activate.
    if (load->progress >= kHeldProgress) load->allowSceneActivation = true;
    co_await engine::Wait::NextFrame();
  }
}

}  // namespace TZ
