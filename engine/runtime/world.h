#pragma once
// The world: every object, the scenes, the clocks, the routines and the frame loop.
// One world is current at a time; the engine's static facades (Time, GameObject::Find,
// Physics queries) act on it. A world is stepped by its caller, frame by frame.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/runtime/behaviour_list.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/scene.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world_system.h"

namespace engine {

namespace detail {
/// One routine in the world's slot table.
struct RoutineState {
  std::uint32_t slot = 0;
  std::uint32_t generation = 1;  // grows when the slot is freed; handles of older routines miss
  std::uint64_t order = 0;       // start order: routines due together resume in it
  std::uint32_t ticket = 0;      // grows with every resume; queue entries of older waits are stale
  Behaviour* owner = nullptr;
  std::uint32_t prevOfOwner = 0, nextOfOwner = 0;  // the owner's routines, linked through the slots
  Routine root;
  std::coroutine_handle<> current;
  WaitRequest wait;
  bool used = false;
  bool running = false;
  bool done = false;
  bool stopped = false;
};

/// A routine waiting in one of the world's queues, as it was when it began to wait.
struct RoutineWait {
  double due = 0;  // timed waits only
  std::uint64_t order = 0;
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  std::uint32_t ticket = 0;
};

/// The world's objects in creation order, as a range of owning pointers that skips the places of
/// freed objects.
class ObjectRange {
 public:
  using Slots = std::vector<std::unique_ptr<GameObject>>;
  class iterator {
   public:
    iterator(Slots::const_iterator at, Slots::const_iterator end) : at_(at), end_(end) { Skip(); }
    const std::unique_ptr<GameObject>& operator*() const { return *at_; }
    const std::unique_ptr<GameObject>* operator->() const { return &*at_; }
    iterator& operator++() {
      ++at_;
      Skip();
      return *this;
    }
    bool operator==(const iterator& o) const { return at_ == o.at_; }

   private:
    void Skip() {
      while (at_ != end_ && !*at_) ++at_;
    }
    Slots::const_iterator at_, end_;
  };
  ObjectRange(const Slots& slots, std::size_t live) : slots_(slots), live_(live) {}
  iterator begin() const { return {slots_.begin(), slots_.end()}; }
  iterator end() const { return {slots_.end(), slots_.end()}; }
  std::size_t size() const { return live_; }
  bool empty() const { return live_ == 0; }

 private:
  const Slots& slots_;
  std::size_t live_;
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

  /// The current world, or null. A world's callbacks run with it current, inside a frame or not;
  /// when the current world is destroyed, the live world that was current when it was made (or
  /// none) becomes current.
  static World* TryCurrent();
  /// The current world; having none is a programmer error (asserted).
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
  /// Activates several loaded trees as one: every object of all of them is active in hierarchy
  /// before the first Awake, so a component waking early sees later objects of its scene.
  void Activate(const std::vector<GameObject*>& roots);
  void Destroy(Object* object, float delay = 0);
  void DestroyImmediate(Object* object);
  void DontDestroyOnLoad(GameObject& object);
  /// Every live object, in creation order.
  detail::ObjectRange Objects() const { return {objects_, objects_.size() - objectHoles_}; }

  /// The first component of type T (or derived from it) in creation order of the objects, from
  /// the world's lists of components by type: the cost follows the components of that type.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    Component* c = FirstOfType(typeid(T), &IsA<T>, includeInactive);
    return c ? dynamic_cast<T*>(c) : nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<Component*> found;
    AllOfType(typeid(T), &IsA<T>, includeInactive, found);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(dynamic_cast<T*>(c));
    return out;
  }
  /// The first active object with that tag in creation order, from the tag's own list.
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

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
  /// The world's T, made on first use. One made during a hook's pass takes part from the next hook.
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
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second);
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
  void OnTagChanged(GameObject& go, const std::string& oldTag);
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
  /// How many enabled behaviours the frame calls for this kind of callback.
  std::size_t CallbackListSize(CallbackKind kind) const { return lists_[static_cast<int>(kind)].size(); }

 private:
  template <class T>
  static bool IsA(Component& c) {
    return dynamic_cast<T*>(&c) != nullptr;
  }
  using TypeTest = bool (*)(Component&);
  Component* FirstOfType(std::type_index type, TypeTest isA, bool includeInactive) const;
  void AllOfType(std::type_index type, TypeTest isA, bool includeInactive, std::vector<Component*>& out) const;
  template <class Fn>
  void ForEachOfType(std::type_index type, TypeTest isA, bool includeInactive, Fn&& fn) const;
  void IndexComponent(Component& c);
  void UnindexComponent(Component& c);

  struct InvokeEntry {
    Behaviour* owner;  // null once its object is gone
    std::string handler;
    double due;
    float repeatRate;
    bool repeating;
    bool cancelled = false;
  };
  struct DelayedDestroy {
    std::shared_ptr<Lifeline> target;
    double due;
    std::uint64_t order;
  };
  struct TagSlots;
  struct TypeLists;

  void RunFrame();
  void AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system);
  void JoinAddedSystems();
  template <class Fn>
  void ForEachSystem(Fn&& fn);
  void DestroySystems();
  void RefreshActive(GameObject& root, bool parentActive);
  void RunActivation(const std::vector<GameObject*>& objects);
  struct SweepGuard;
  void FreeDeferred();
  void MarkActive(GameObject& go, bool parentActive, std::vector<GameObject*>& changed);
  void EnableBehaviour(Behaviour& b);
  void DisableBehaviour(Behaviour& b);
  void ForgetPendingStart(Behaviour& b);
  void CancelInvokesOf(Behaviour& b, bool ownerGone);
  void RunPendingStarts();
  void RunFixedStep();
  template <class Fn>
  void ForEachLive(CallbackKind kind, Fn&& fn);
  // Routines
  detail::RoutineState* RoutineAt(RoutineHandle handle) const;
  bool IsCurrentWait(const detail::RoutineWait& w) const;
  void ResumeRoutines(WaitRequest::Kind phase);
  void ResumeFrameRoutines();
  void ResumeListed(std::vector<detail::RoutineWait>& queue);
  void Resume(detail::RoutineState& st);
  void Enqueue(detail::RoutineState& st);
  void FreeRoutine(detail::RoutineState& st);
  void PruneTimed(std::vector<detail::RoutineWait>& heap);
  void RunInvokes();
  // Destruction
  void ProcessDestroyQueue();
  void DestroyObjectNow(GameObject& go);
  void DestroyRoots(SceneData& scene);
  void DestroyComponentNow(Component& c);
  void FreeObject(GameObject& go);
  void CompactObjects();
  void CollectTree(GameObject& go, std::vector<GameObject*>& out);
  void RemoveRoot(GameObject& go);
  void AddRoot(GameObject& go, SceneData& scene);
  void IndexTag(GameObject& go);
  void UnindexTag(GameObject& go, const std::string& tag);

  Settings settings_;
  TimeState time_;
  // Objects in creation order; a freed object leaves a hole until the holes are many.
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::size_t objectHoles_ = 0;
  std::unique_ptr<TagSlots> tags_;  // tagged objects by tag ("Untagged" is not listed)
  std::unique_ptr<TypeLists> types_;  // components by dynamic type
  std::vector<std::unique_ptr<SceneData>> scenes_;
  SceneData* activeScene_ = nullptr;
  SceneData* ddolScene_ = nullptr;
  int nextSceneHandle_ = 1;

  BehaviourList lists_[static_cast<int>(CallbackKind::Count)] = {
      BehaviourList(CallbackKind::Update), BehaviourList(CallbackKind::LateUpdate),
      BehaviourList(CallbackKind::FixedUpdate), BehaviourList(CallbackKind::ApplicationPause),
      BehaviourList(CallbackKind::ApplicationFocus)};
  std::vector<Behaviour*> pendingStart_;  // nulls where a behaviour left before its Start

  std::vector<std::unique_ptr<detail::RoutineState>> routines_;  // the slot table
  std::vector<std::uint32_t> freeRoutineSlots_;
  int liveRoutines_ = 0;
  std::uint64_t nextRoutineOrder_ = 1;
  std::vector<detail::RoutineWait> frameWaits_;  // NextFrame, Until, While
  std::vector<detail::RoutineWait> fixedWaits_;
  std::vector<detail::RoutineWait> endOfFrameWaits_;
  std::vector<detail::RoutineWait> gameTimeWaits_;  // min-heaps by due time, then start order
  std::vector<detail::RoutineWait> realTimeWaits_;
  std::size_t staleTimedWaits_ = 0;  // heap entries of routines that ended before their time

  std::vector<InvokeEntry> invokes_;
  std::vector<std::shared_ptr<Lifeline>> destroyQueue_;
  std::vector<DelayedDestroy> delayedDestroy_;  // min-heap by due time, then request order
  std::uint64_t nextDestroyOrder_ = 0;
  std::vector<std::vector<GameObject*>> treeScratch_;  // pools for Scratch in world.cpp
  std::vector<std::vector<Component*>> componentScratch_;
  // Objects and components freed during a sweep of callbacks; their memory goes when it ends.
  int sweepDepth_ = 0;
  std::vector<std::unique_ptr<GameObject>> deferredObjects_;
  std::vector<std::unique_ptr<Component>> deferredComponents_;
  bool destroying_ = false;
  bool inFrame_ = false;

  std::unordered_map<std::type_index, WorldSystem*> systems_;
  std::vector<std::pair<std::type_index, std::unique_ptr<WorldSystem>>> ownedSystems_;  // in creation order
  std::vector<WorldSystem*> systemOrder_;  // by Order(); walked by the hooks
  std::vector<WorldSystem*> addedSystems_;  // made during a hook's pass, join when it ends
  int systemWalks_ = 0;
  bool focused_ = true;
  bool paused_ = false;
  World* previous_ = nullptr;  // live or null: repointed when that world goes first
  World* nextLive_ = nullptr;  // the list of live worlds (world.cpp)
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
