#pragma once
// The world: every object, the scenes, the clocks, the routines and the frame loop.
// One world is current at a time; the engine's static facades (Time, GameObject::Find,
// Physics queries) act on it. A world is stepped by its caller, frame by frame.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/scene.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world_system.h"

namespace engine {

namespace detail {
struct RoutineState {
  int id = 0;
  Behaviour* owner = nullptr;
  Routine root;
  std::coroutine_handle<> current;
  WaitRequest wait;
  bool running = false;
  bool done = false;
  bool stopped = false;
};
}  // namespace detail

class World {
 public:
  struct Settings {
    float fixedDeltaTime = 0.02f;
    /// Real duration of one frame of a headless run.
    float frameTime = 1.0f / 60.0f;
    float maximumDeltaTime = 0.3333333f;
    int seed = 0;
  };

  explicit World(Settings settings);
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* TryCurrent();
  static World& Current();
  void MakeCurrent();

  /// Runs one frame: main-thread work, fixed steps, Update, routines, LateUpdate, end of frame, destruction.
  void Step();
  void StepFrames(int frames);
  /// Steps frames until this much real (frame) time has passed.
  void StepSeconds(float seconds);

  /// True while Step runs (callbacks are inside a frame).
  bool InFrame() const { return inFrame_; }
  Settings& settings() { return settings_; }
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }

  // --- objects ---
  /// A new active object in the given scene (the active scene when null).
  GameObject* CreateObject(std::string name, SceneData* scene = nullptr);
  /// An object that enters the world inactive in hierarchy, without callbacks; for loaders,
  /// which call Activate on the roots once the tree is complete.
  GameObject* CreateObjectForLoading(std::string name, SceneData* scene);
  void Activate(GameObject& root);
  void Destroy(Object* object, float delay = 0);
  void DestroyImmediate(Object* object);
  void DontDestroyOnLoad(GameObject& object);
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& go : objects_) {
      if (go->IsDestroyRequested() || (!includeInactive && !go->ActiveInHierarchy())) continue;
      if (auto* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& go : objects_) {
      if (go->IsDestroyRequested() || (!includeInactive && !go->ActiveInHierarchy())) continue;
      for (auto* c : go->GetComponents<T>()) out.push_back(c);
    }
    return out;
  }

  // --- scenes ---
  SceneData& CreateScene(std::string name);
  SceneData& ActiveScene();
  void SetActiveScene(SceneData& scene);
  SceneData& DontDestroyOnLoadScene();
  const std::vector<std::unique_ptr<SceneData>>& Scenes() const { return scenes_; }
  /// Destroys the scene's objects at once and forgets the scene.
  void UnloadScene(SceneData& scene);
  /// Called by the scene loader once a scene's objects are awake.
  void NotifySceneLoaded(SceneData& scene);

  // --- systems ---
  template <class T>
  T& GetSystem() {
    auto it = systems_.find(std::type_index(typeid(T)));
    if (it != systems_.end()) return static_cast<T&>(*it->second);
    auto sys = std::make_unique<T>(*this);
    T& ref = *sys;
    AddSystem(std::type_index(typeid(T)), std::move(sys));
    return ref;
  }
  template <class T>
  T* FindSystem() const {
    auto it = systems_.find(std::type_index(typeid(T)));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // --- application ---
  void SetApplicationFocus(bool focused);
  void SetApplicationPause(bool paused);
  bool IsFocused() const { return focused_; }
  bool IsPaused() const { return paused_; }

  // --- used by the object model ---
  void OnComponentAttached(GameObject& go, Component& component);
  void OnActiveSelfChanged(GameObject& go);
  void OnParentChanged(GameObject& go, Transform* oldParent);
  void OnEnabledChanged(Behaviour& behaviour);
  int RootIndexOf(const GameObject& go) const;
  void SetRootIndex(GameObject& go, int index);
  RoutineHandle StartRoutine(Behaviour& owner, Routine routine);
  void StopRoutine(Behaviour& owner, RoutineHandle handle);
  void StopAllRoutines(Behaviour& owner);
  void Suspend(detail::RoutineState& state, std::coroutine_handle<> current, WaitRequest request);
  void AddInvoke(Behaviour& owner, std::string_view handler, float delay, float repeatRate, bool repeating);
  void CancelInvoke(Behaviour& owner, std::string_view handler);
  bool IsInvoking(const Behaviour& owner, std::string_view handler) const;
  int RoutineCount() const;

 private:
  struct InvokeEntry {
    Behaviour* owner;
    std::string handler;
    double due;
    float repeatRate;
    bool repeating;
    bool cancelled = false;
  };
  struct DelayedDestroy {
    std::shared_ptr<Lifeline> target;
    double due;
  };

  void AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system);
  void RefreshActive(GameObject& root, bool parentActive);
  void MarkActive(GameObject& go, bool parentActive, std::vector<GameObject*>& changed);
  void EnableBehaviour(Behaviour& b);
  void DisableBehaviour(Behaviour& b);
  void RunPendingStarts();
  void CompactLive();
  void RunFixedStep();
  void ResumeRoutines(WaitRequest::Kind phase);
  void Resume(detail::RoutineState& st);
  void RunInvokes();
  void ProcessDestroyQueue();
  void DestroyObjectNow(GameObject& go);
  void DestroyComponentNow(Component& c);
  void CollectTree(GameObject& go, std::vector<GameObject*>& out);
  void RemoveRoot(GameObject& go);
  void AddRoot(GameObject& go, SceneData& scene);
  template <class Fn>
  void ForEachLive(Fn&& fn);

  Settings settings_;
  TimeState time_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<SceneData>> scenes_;
  SceneData* activeScene_ = nullptr;
  SceneData* ddolScene_ = nullptr;
  int nextSceneHandle_ = 1;

  std::vector<Behaviour*> live_;          // enabled behaviours of active objects, in enable order
  bool liveHoles_ = false;                // live_ has entries of disabled behaviours (null)
  std::vector<Behaviour*> pendingStart_;
  std::vector<std::unique_ptr<detail::RoutineState>> routines_;
  int nextRoutineId_ = 1;
  std::vector<InvokeEntry> invokes_;
  std::vector<Object*> destroyQueue_;
  std::vector<DelayedDestroy> delayedDestroy_;
  bool destroying_ = false;
  bool inFrame_ = false;

  std::unordered_map<std::type_index, std::unique_ptr<WorldSystem>> systems_;
  std::vector<WorldSystem*> systemOrder_;
  bool focused_ = true;
  bool paused_ = false;
  World* previous_ = nullptr;
};

// The engine's usual free functions, acting on the current world.
void Destroy(Object* object, float delay = 0);
inline void Destroy(Object& object, float delay = 0) { Destroy(&object, delay); }
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject& object);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return World::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
