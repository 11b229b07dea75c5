#pragma once
// Scene loading for the whole game: directly (at once or over frames), additively, or through
// the loading scene, which is always the last scene of the build. The loading scene holds a
// SceneLoader that loads the wanted scene with its activation held back and reports the
// progress (0 to 100) to the loading screen; any other scene may hold one for its buttons, and
// that one never takes a pending request.
#include <memory>

#include "engine/assets/scene_manager.h"
#include "engine/object/behaviour.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/world_event.h"

namespace TZ {

class SceneLoader : public engine::Behaviour {
 public:
  /// The request a load through the loading scene leaves for the loading scene to take. One per
  /// world, kept across scene switches.
  struct Storage {
    /// Build index of the scene wanted.
    int sceneIndex = 0;
    /// A load through the loading scene is pending.
    bool loadScene = false;

    /// The current world's request, made on first use.
    static std::shared_ptr<Storage> Instance();
    /// Replaces the current world's request by a new one with the defaults; a holder of the old
    /// one keeps its values.
    static void clear();
  };

  using ProgressDelegate = engine::WorldEvent<float>;
  using SceneLoadingDelegate = engine::WorldEvent<bool>;
  /// The loading scene's progress in percent (0 to 100), every frame of its load.
  static inline ProgressDelegate onSceneLoadingProgressChanged;
  /// True when the loading scene starts its load, false when the load has ended.
  static inline SceneLoadingDelegate onSceneLoadingStateChanged;

  /// The request taken when this component first ran.
  std::shared_ptr<Storage> storage;

  /// Loads a build scene: through the loading scene (always over frames, `async` unused), else
  /// at once or over frames.
  static void LoadScene(int buildSceneIndex, bool usePreloader, bool async, engine::LoadSceneMode mode);
  /// Starts loading a build scene over frames beside the open ones.
  static std::shared_ptr<engine::AsyncOperation> LoadSceneAdditive(int index);
  /// Starts unloading a build scene at the next frame.
  static std::shared_ptr<engine::AsyncOperation> UnloadScene(int index);
  /// The percentage shown for the engine's load progress, which stops at 0.9 while the
  /// activation is held back.
  static float ProgressPercent(float engineProgress);

  /// Scene bindings: through the loading scene over frames; directly at once. Both replace the
  /// open scenes.
  void LoadSceneBehaviour(int scene);
  void LoadSceneBehaviourSync(int scene);

  static void Handlers(engine::HandlerTable& h);
  void Start() override;

 private:
  engine::Routine LoadRequested();
};

}  // namespace TZ
