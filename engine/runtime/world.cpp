#include "engine/runtime/world.h"

#include <algorithm>
#include <cmath>

#include "engine/log/debug.h"
#include "engine/log/engine_assert.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/main_thread.h"
#include "engine/runtime/random_system.h"

namespace engine {
namespace {
World* current = nullptr;
World* liveWorlds = nullptr;  // newest first, linked through nextLive_

// Makes a world current for a stretch of its callbacks and gives back the one before, so that
// what a callback binds through the static facades lands in its own world. Scopes nest; a world
// freed while a scope would give it back is replaced there by the world before it (~World).
class CurrentScope {
 public:
  explicit CurrentScope(World& world) {
    if (current == &world) return;  // the usual case inside a frame: nothing to give back
    active_ = true;
    saved_ = current;
    outer_ = innermost;
    innermost = this;
    current = &world;
  }
  ~CurrentScope() {
    if (!active_) return;
    innermost = outer_;
    current = saved_;
  }
  CurrentScope(const CurrentScope&) = delete;
  CurrentScope& operator=(const CurrentScope&) = delete;

  /// Scopes that would give back a freed world give back its replacement instead.
  static void Replace(World* gone, World* by) {
    for (CurrentScope* s = innermost; s; s = s->outer_)
      if (s->saved_ == gone) s->saved_ = by;
  }

 private:
  static inline CurrentScope* innermost = nullptr;
  CurrentScope* outer_ = nullptr;
  World* saved_ = nullptr;
  bool active_ = false;
};

// Timed waits and delayed destroys: the earliest due on top, ties in start order.
bool LaterWait(const detail::RoutineWait& a, const detail::RoutineWait& b) {
  return a.due != b.due ? a.due > b.due : a.order > b.order;
}
bool EarlierStart(const detail::RoutineWait& a, const detail::RoutineWait& b) { return a.order < b.order; }

Behaviour* AsBehaviour(Component* c) {
  return c->Kind() == ObjectKind::Behaviour ? static_cast<Behaviour*>(c) : nullptr;
}

// A vector borrowed from a pool for one call (calls nest through callbacks), so the hot paths
// of activation and destruction do not allocate.
template <class T>
class Scratch {
 public:
  explicit Scratch(std::vector<std::vector<T>>& pool) : pool_(pool) {
    if (!pool_.empty()) {
      v = std::move(pool_.back());
      pool_.pop_back();
    }
  }
  ~Scratch() {
    v.clear();
    pool_.push_back(std::move(v));
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  std::vector<T> v;

 private:
  std::vector<std::vector<T>>& pool_;
};

constexpr std::uint32_t kNoRoutine = static_cast<std::uint32_t>(-1);
constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);
}  // namespace

/// Where a tagged object keeps its place in its tag's list.
struct TagSlot {
  static std::size_t& Of(GameObject& go) { return go.tagIndex_; }
};
/// Where a component keeps its place in the list of its dynamic type.
struct TypeSlot {
  static std::size_t& Of(Component& c) { return c.typeIndex_; }
};
struct World::TypeLists {
  struct List {
    explicit List(std::type_index t) : type(t) {}
    std::type_index type;
    OrderedSlots<Component, TypeSlot> items;
  };
  std::vector<std::unique_ptr<List>> lists;
  // By the type's own type_info: a pointer hashes at once. Should a type have two type_infos
  // (shared libraries), it gets two lists, and both are asked.
  std::unordered_map<const std::type_info*, int> byType;
  // Per asked type, per list: 0 not known yet, 1 its components are of the asked type, 2 not.
  std::unordered_map<std::type_index, std::vector<std::uint8_t>> relation;
};

struct World::TagSlots {
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, OrderedSlots<GameObject, TagSlot>, Hash, std::equal_to<>> byTag;
};

// ---------------------------------------------------------------------------------------------
// Construction and the current world

World::World() : World(Settings{}) {}

World::World(Settings settings)
    : settings_(settings), tags_(std::make_unique<TagSlots>()), types_(std::make_unique<TypeLists>()) {
  time_.fixedDeltaTime = settings_.fixedDeltaTime;
  time_.maximumDeltaTime = settings_.maximumDeltaTime;
  GetSystem<RandomSystem>();  // the world's random streams, from its seed
  activeScene_ = &CreateScene("Untitled");
  previous_ = current;
  current = this;
  nextLive_ = liveWorlds;
  liveWorlds = this;
}

World::~World() {
  {
    CurrentScope scope(*this);  // destruction callbacks act on this world
    destroying_ = true;
    // Tear down roots in order so that OnDisable / OnDestroy run while everything still exists.
    // By index: a callback may add a scene.
    for (size_t i = 0; i < scenes_.size(); ++i) DestroyRoots(*scenes_[i]);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i].reset();  // made during the teardown
    objects_.clear();
    DestroySystems();
    routines_.clear();
    tags_.reset();
    types_.reset();
  }
  // No live world keeps this one as the one to go back to.
  for (World** link = &liveWorlds; *link; link = &(*link)->nextLive_)
    if (*link == this) {
      *link = nextLive_;
      break;
    }
  for (World* w = liveWorlds; w; w = w->nextLive_)
    if (w->previous_ == this) w->previous_ = previous_;
  CurrentScope::Replace(this, previous_);
  if (current == this) current = previous_;
}

void World::DestroySystems() {
  // Newest first, each out of the lookup before it goes, so a destructor that asks for a system
  // finds a live one (or makes one, which goes next).
  systemOrder_.clear();
  addedSystems_.clear();
  while (!ownedSystems_.empty()) {
    auto last = std::move(ownedSystems_.back());
    ownedSystems_.pop_back();
    systems_.erase(last.first);
    last.second.reset();
  }
}

World* World::TryCurrent() { return current; }

World& World::Current() {
  ENGINE_ASSERT(current, "no current world: create a World before using the engine's static facades");
  return *current;
}

void World::MakeCurrent() { current = this; }

void World::AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system) {
  WorldSystem* raw = system.get();
  systems_.emplace(type, raw);
  ownedSystems_.emplace_back(type, std::move(system));
  if (!raw->TakesHooks()) return;
  addedSystems_.push_back(raw);
  if (systemWalks_ == 0) JoinAddedSystems();
}

void World::JoinAddedSystems() {
  if (addedSystems_.empty()) return;
  systemOrder_.insert(systemOrder_.end(), addedSystems_.begin(), addedSystems_.end());
  addedSystems_.clear();
  std::stable_sort(systemOrder_.begin(), systemOrder_.end(),
                   [](WorldSystem* a, WorldSystem* b) { return a->Order() < b->Order(); });
}

template <class Fn>
void World::ForEachSystem(Fn&& fn) {
  // Systems made during the pass (WorldLocal, WorldEvents, ...) wait for its end: the list keeps
  // its order while walked, so no hook runs twice or is skipped.
  ++systemWalks_;
  for (WorldSystem* s : systemOrder_) fn(*s);
  if (--systemWalks_ == 0) JoinAddedSystems();
}

// ---------------------------------------------------------------------------------------------
// The frame loop

void World::Step() {
  {
    CurrentScope scope(*this);
    RunFrame();
  }
  if (!current) current = this;  // a frame leaves its world current when there was none
}

void World::RunFrame() {
  inFrame_ = true;
  MainThread::Drain();
  ForEachSystem([](WorldSystem& s) { s.BeginFrame(); });

  float frame = settings_.frameTime;
  time_.unscaledDeltaTime = frame;
  time_.unscaledTime += frame;
  time_.realtime += frame;
  float scaled = std::min(frame, time_.maximumDeltaTime) * time_.timeScale;
  time_.deltaTime = scaled;
  time_.time += scaled;
  time_.fixedDeltaTime = settings_.fixedDeltaTime;

  RunPendingStarts();

  // Fixed steps as many as the scaled time asks; at most the maximum delta time's worth.
  time_.accumulator += scaled;
  const double step = time_.fixedDeltaTime;
  int maxSteps = std::max(1, static_cast<int>(std::ceil(time_.maximumDeltaTime / step)));
  int steps = 0;
  while (step > 0 && time_.accumulator + 1e-9 >= step && steps < maxSteps) {
    time_.accumulator -= step;
    ++steps;
    RunFixedStep();
  }
  if (steps == maxSteps) time_.accumulator = std::min(time_.accumulator, step);

  ForEachSystem([&](WorldSystem& s) { s.PreUpdate(time_.deltaTime); });
  RunPendingStarts();
  ForEachLive(CallbackKind::Update, [](Behaviour& b) { b.Update(); });
  RunInvokes();
  ResumeRoutines(WaitRequest::Kind::NextFrame);
  ForEachLive(CallbackKind::LateUpdate, [](Behaviour& b) { b.LateUpdate(); });
  ForEachSystem([&](WorldSystem& s) { s.LateFrame(time_.deltaTime); });
  ResumeRoutines(WaitRequest::Kind::EndOfFrame);
  ProcessDestroyQueue();
  ++time_.frameCount;
  inFrame_ = false;
}

void World::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void World::StepSeconds(float seconds) {
  double end = time_.realtime + seconds - 1e-9;
  while (time_.realtime < end) Step();
}

void World::RunFixedStep() {
  time_.inFixedStep = true;
  time_.fixedTime += time_.fixedDeltaTime;
  float savedDelta = time_.deltaTime;
  double savedTime = time_.time;
  time_.deltaTime = time_.fixedDeltaTime;
  time_.time = time_.fixedTime;
  RunPendingStarts();
  ForEachLive(CallbackKind::FixedUpdate, [](Behaviour& b) { b.FixedUpdate(); });
  ForEachSystem([&](WorldSystem& s) { s.FixedStep(time_.fixedDeltaTime); });
  ResumeRoutines(WaitRequest::Kind::FixedStep);
  time_.deltaTime = savedDelta;
  time_.time = savedTime;
  time_.inFixedStep = false;
}

template <class Fn>
void World::ForEachLive(CallbackKind kind, Fn&& fn) {
  // Behaviours enabled during the pass get their first call next frame.
  lists_[static_cast<int>(kind)].ForEach([&](Behaviour& b) {
    if (b.started_ && b.enabledCalled_) fn(b);
  });
}

void World::RunPendingStarts() {
  // Starts queued by a Start run in the same call, after the earlier ones.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Behaviour* b = pendingStart_[i];
    if (!b) continue;
    pendingStart_[i] = nullptr;
    b->startIndex_ = kNotListed;
    if (b->started_ || !b->enabledCalled_) continue;
    b->started_ = true;
    b->Start();
  }
  pendingStart_.clear();
}

void World::ForgetPendingStart(Behaviour& b) {
  if (b.startIndex_ < pendingStart_.size() && pendingStart_[b.startIndex_] == &b) pendingStart_[b.startIndex_] = nullptr;
  b.startIndex_ = kNotListed;
}

// ---------------------------------------------------------------------------------------------
// Objects and activation

GameObject* World::CreateObjectForLoading(std::string name, SceneData* scene) {
  auto go = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* raw = go.get();
  auto t = std::unique_ptr<Transform>(new Transform());
  t->gameObject_ = raw;
  raw->transform_ = t.get();
  raw->components_.reserve(2);
  raw->components_.push_back(std::move(t));
  IndexComponent(*raw->transform_);
  raw->objectIndex_ = objects_.size();
  objects_.push_back(std::move(go));
  AddRoot(*raw, scene ? *scene : ActiveScene());
  return raw;
}

GameObject* World::CreateObject(std::string name, SceneData* scene) {
  GameObject* go = CreateObjectForLoading(std::move(name), scene);
  Activate(*go);
  return go;
}

void World::Activate(GameObject& root) {
  Transform* parent = root.transform().Parent();
  RefreshActive(root, parent ? parent->gameObject().ActiveInHierarchy() : true);
}

void World::MarkActive(GameObject& go, bool parentActive, std::vector<GameObject*>& changed) {
  bool now = parentActive && go.activeSelf_ && !go.IsDestroyRequested();
  if (now == go.activeInHierarchy_) return;  // the children keep their state too
  go.activeInHierarchy_ = now;
  changed.push_back(&go);
  if (now)
    for (auto& c : go.components_) c->OnBecameActiveInHierarchy();
  for (Transform* c : go.transform().children_)
    if (c) MarkActive(c->gameObject(), now, changed);
}

// While a guard stands, objects and components that go are only marked gone; their memory is
// freed when the outermost guard ends, so the world's loops over them never read freed memory.
struct World::SweepGuard {
  explicit SweepGuard(World& w) : world(w) { ++world.sweepDepth_; }
  ~SweepGuard() {
    if (--world.sweepDepth_ == 0) world.FreeDeferred();
  }
  SweepGuard(const SweepGuard&) = delete;
  SweepGuard& operator=(const SweepGuard&) = delete;
  World& world;
};

void World::FreeDeferred() {
  ++sweepDepth_;  // destructors that destroy more add to the lists
  while (!deferredObjects_.empty() || !deferredComponents_.empty()) {
    auto components = std::move(deferredComponents_);
    deferredComponents_.clear();
    components.clear();
    auto objects = std::move(deferredObjects_);
    deferredObjects_.clear();
    objects.clear();
  }
  --sweepDepth_;
}

void World::Activate(const std::vector<GameObject*>& roots) {
  Scratch<GameObject*> changed(treeScratch_);
  for (GameObject* root : roots) {
    Transform* parent = root->transform().Parent();
    MarkActive(*root, parent ? parent->gameObject().ActiveInHierarchy() : true, changed.v);
  }
  if (changed.v.empty()) return;
  CurrentScope scope(*this);
  SweepGuard guard(*this);
  RunActivation(changed.v);
}

void World::RefreshActive(GameObject& root, bool parentActive) {
  // The whole tree changes state first, as the engine usually does, so that a callback sees its
  // children active; then the callbacks run in hierarchy order.
  Scratch<GameObject*> changed(treeScratch_);
  MarkActive(root, parentActive, changed.v);
  if (changed.v.empty()) return;
  CurrentScope scope(*this);
  SweepGuard guard(*this);
  RunActivation(changed.v);
}

void World::RunActivation(const std::vector<GameObject*>& objects) {
  // Callers hold a SweepGuard, so what leaves during a callback stays readable until they end.
  for (GameObject* go : objects) {
    if (go->gone_) continue;
    // The components as they were: a callback may remove one at once, which must not skip the
    // next. One added meanwhile got its callbacks when it was attached. The flags make a
    // callback that already ran (through a nested SetActive) run once only.
    Scratch<Component*> comps(componentScratch_);
    for (auto& c : go->components_) comps.v.push_back(c.get());
    for (Component* c : comps.v) {
      auto* b = AsBehaviour(c);
      if (!b || b->IsDestroyRequested()) continue;
      if (go->activeInHierarchy_) {
        if (!b->awoken_) {
          b->awoken_ = true;
          b->Awake();
        }
        if (go->activeInHierarchy_ && b->enabled_ && !b->enabledCalled_ && !b->IsDestroyRequested())
          EnableBehaviour(*b);
      } else if (b->enabledCalled_) {
        DisableBehaviour(*b);
      }
    }
    if (!go->activeInHierarchy_) {
      for (auto& c : go->components_)
        if (auto* b = AsBehaviour(c.get())) CancelInvokesOf(*b, false);
    }
  }
}

void World::EnableBehaviour(Behaviour& b) {
  b.enabledCalled_ = true;
  for (int k = 0; k < static_cast<int>(CallbackKind::Count); ++k)
    if (b.TakesCallback(static_cast<CallbackKind>(k))) lists_[k].Add(b);
  if (!b.started_ && b.startIndex_ == kNotListed) {
    b.startIndex_ = pendingStart_.size();
    pendingStart_.push_back(&b);
  }
  b.OnEnable();
}

void World::DisableBehaviour(Behaviour& b) {
  b.enabledCalled_ = false;
  for (int k = 0; k < static_cast<int>(CallbackKind::Count); ++k)
    if (b.listIndex_[k] != kNotListed) lists_[k].Remove(b);
  StopAllRoutines(b);
  b.OnDisable();
}

void World::OnComponentAttached(GameObject& go, Component& component) {
  IndexComponent(component);
  auto* b = AsBehaviour(&component);
  if (!b || !go.activeInHierarchy_) return;
  CurrentScope scope(*this);
  SweepGuard guard(*this);
  b->awoken_ = true;
  b->Awake();
  if (go.activeInHierarchy_ && b->enabled_ && !b->enabledCalled_ && !b->IsDestroyRequested()) EnableBehaviour(*b);
}

void World::OnActiveSelfChanged(GameObject& go) { Activate(go); }

void World::OnEnabledChanged(Behaviour& b) {
  if (!b.gameObject().activeInHierarchy_ || b.IsDestroyRequested()) return;
  CurrentScope scope(*this);
  SweepGuard guard(*this);
  if (b.enabled_ && !b.enabledCalled_) {
    if (!b.awoken_) {
      b.awoken_ = true;
      b.Awake();
    }
    if (!b.IsDestroyRequested() && b.enabled_ && !b.enabledCalled_) EnableBehaviour(b);
  } else if (!b.enabled_ && b.enabledCalled_) {
    DisableBehaviour(b);
  }
}

void World::OnParentChanged(GameObject& go, Transform* oldParent) {
  if (!oldParent) RemoveRoot(go);
  if (!go.transform().Parent()) AddRoot(go, oldParent && oldParent->Root().gameObject().scene_ ? *oldParent->Root().gameObject().scene_ : ActiveScene());
  Activate(go);
}

void World::AddRoot(GameObject& go, SceneData& scene) {
  go.scene_ = &scene;
  scene.roots.Add(&go);
}

void World::RemoveRoot(GameObject& go) {
  if (go.scene_) go.scene_->roots.Remove(&go);
}

int World::RootIndexOf(const GameObject& go) const {
  if (!go.scene_) return 0;
  return static_cast<int>(go.scene_->roots.PositionOf(const_cast<GameObject*>(&go)));
}

void World::SetRootIndex(GameObject& go, int index) {
  if (!go.scene_ || !go.scene_->roots.Contains(&go)) return;
  go.scene_->roots.Remove(&go);
  go.scene_->roots.Insert(static_cast<size_t>(std::max(index, 0)), &go);
}

// ---------------------------------------------------------------------------------------------
// Tags

void World::IndexTag(GameObject& go) {
  if (go.tag_ != "Untagged") tags_->byTag[go.tag_].Add(&go);
}

void World::UnindexTag(GameObject& go, const std::string& tag) {
  if (tag == "Untagged") return;
  if (auto it = tags_->byTag.find(tag); it != tags_->byTag.end()) it->second.Remove(&go);
}

void World::OnTagChanged(GameObject& go, const std::string& oldTag) {
  UnindexTag(go, oldTag);
  IndexTag(go);
}

GameObject* World::FindWithTag(std::string_view tag) const {
  // A tag's list is in tagging order; the first in creation order has the lowest instance id.
  GameObject* best = nullptr;
  auto consider = [&](GameObject* go) {
    if (go && go->ActiveInHierarchy() && !go->IsDestroyRequested() &&
        (!best || go->GetInstanceID() < best->GetInstanceID()))
      best = go;
  };
  if (tag == "Untagged") {
    for (auto& go : objects_)
      if (go && go->ActiveInHierarchy() && !go->IsDestroyRequested() && go->Tag() == tag) return go.get();
    return nullptr;
  }
  if (auto it = tags_->byTag.find(tag); it != tags_->byTag.end())
    for (GameObject* go : it->second) consider(go);
  return best;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  auto wanted = [](const GameObject* go) { return go && go->ActiveInHierarchy() && !go->IsDestroyRequested(); };
  if (tag == "Untagged") {
    for (auto& go : objects_)
      if (wanted(go.get()) && go->Tag() == tag) out.push_back(go.get());
    return out;
  }
  if (auto it = tags_->byTag.find(tag); it != tags_->byTag.end())
    for (GameObject* go : it->second)
      if (wanted(go)) out.push_back(go);
  std::sort(out.begin(), out.end(),
            [](const GameObject* a, const GameObject* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  return out;
}

// ---------------------------------------------------------------------------------------------
// Components by type

void World::IndexComponent(Component& c) {
  auto [it, added] = types_->byType.try_emplace(&typeid(c), static_cast<int>(types_->lists.size()));
  if (added) types_->lists.push_back(std::make_unique<TypeLists::List>(typeid(c)));
  c.typeList_ = it->second;
  types_->lists[static_cast<size_t>(it->second)]->items.Add(&c);
}

void World::UnindexComponent(Component& c) {
  if (c.typeList_ < 0) return;
  types_->lists[static_cast<size_t>(c.typeList_)]->items.Remove(&c);
  c.typeList_ = -1;
}

template <class Fn>
void World::ForEachOfType(std::type_index type, TypeTest isA, bool includeInactive, Fn&& fn) const {
  // Whether a list holds T is learnt from its first live member, once per asked type.
  auto& relation = types_->relation[type];
  relation.resize(types_->lists.size(), 0);
  for (size_t i = 0; i < types_->lists.size(); ++i) {
    auto& items = types_->lists[i]->items;
    if (items.empty() || relation[i] == 2) continue;
    if (relation[i] == 0) relation[i] = isA(*items[0]) ? 1 : 2;
    if (relation[i] == 2) continue;
    for (Component* c : items) {
      GameObject& go = c->gameObject();
      if (c->IsDestroyRequested() || go.IsDestroyRequested() || (!includeInactive && !go.ActiveInHierarchy())) continue;
      fn(c);
    }
  }
}

namespace {
// Creation order of the objects, then the order of the components on one object.
bool EarlierComponent(const Component* a, const Component* b) {
  const GameObject& ga = a->gameObject();
  const GameObject& gb = b->gameObject();
  if (&ga != &gb) return ga.GetInstanceID() < gb.GetInstanceID();
  for (auto& c : ga.Components()) {
    if (c.get() == a) return true;
    if (c.get() == b) return false;
  }
  return false;
}
}  // namespace

Component* World::FirstOfType(std::type_index type, TypeTest isA, bool includeInactive) const {
  Component* best = nullptr;
  ForEachOfType(type, isA, includeInactive, [&](Component* c) {
    if (!best || EarlierComponent(c, best)) best = c;
  });
  return best;
}

void World::AllOfType(std::type_index type, TypeTest isA, bool includeInactive, std::vector<Component*>& out) const {
  ForEachOfType(type, isA, includeInactive, [&](Component* c) { out.push_back(c); });
  std::sort(out.begin(), out.end(), EarlierComponent);
}

// ---------------------------------------------------------------------------------------------
// Destruction

void World::Destroy(Object* object, float delay) {
  if (!object) return;
  if (delay > 0) {
    delayedDestroy_.push_back({object->Life(), time_.time + delay, nextDestroyOrder_++});
    std::push_heap(delayedDestroy_.begin(), delayedDestroy_.end(), [](const DelayedDestroy& a, const DelayedDestroy& b) {
      return a.due != b.due ? a.due > b.due : a.order > b.order;
    });
    return;
  }
  if (object->destroyRequested_) return;
  if (object->Kind() == ObjectKind::Transform) {
    Debug::LogError("Destroying the transform component is not allowed: {0}", object->Name());
    return;
  }
  object->destroyRequested_ = true;
  destroyQueue_.push_back(object->Life());
}

void World::DestroyImmediate(Object* object) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyObjectNow(*go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c)) return;
    DestroyComponentNow(*c);
  }
}

void World::ProcessDestroyQueue() {
  // Delayed destroys that are due, in the order they were asked for.
  auto later = [](const DelayedDestroy& a, const DelayedDestroy& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
  };
  std::vector<DelayedDestroy> due;
  while (!delayedDestroy_.empty() && delayedDestroy_.front().due <= time_.time + 1e-9) {
    std::pop_heap(delayedDestroy_.begin(), delayedDestroy_.end(), later);
    due.push_back(std::move(delayedDestroy_.back()));
    delayedDestroy_.pop_back();
  }
  std::sort(due.begin(), due.end(), [](const DelayedDestroy& a, const DelayedDestroy& b) { return a.order < b.order; });
  for (auto& d : due)
    if (d.target->object) Destroy(d.target->object, 0);

  // One sweep: each object's callbacks, then it leaves its lists by its own indices (O(1)); the
  // memory of everything destroyed goes at the end.
  SweepGuard guard(*this);
  while (!destroyQueue_.empty()) {
    auto batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& life : batch) {
      Object* o = life->object;
      if (!o) continue;  // went with its parent
      if (o->Kind() == ObjectKind::GameObject)
        DestroyObjectNow(*static_cast<GameObject*>(o));
      else if (auto* c = dynamic_cast<Component*>(o))
        DestroyComponentNow(*c);
    }
  }
  CompactObjects();
}

void World::CompactObjects() {
  // Holes close once they are as many as the objects, so the cost per destroy stays constant.
  if (objectHoles_ * 2 <= objects_.size() + 64) return;
  size_t out = 0;
  for (auto& go : objects_)
    if (go) {
      go->objectIndex_ = out;
      objects_[out++] = std::move(go);
    }
  objects_.resize(out);
  objectHoles_ = 0;
}

void World::CollectTree(GameObject& go, std::vector<GameObject*>& out) {
  out.push_back(&go);
  for (Transform* c : go.transform().children_)
    if (c) CollectTree(c->gameObject(), out);
}

void World::CancelInvokesOf(Behaviour& b, bool ownerGone) {
  if (b.invokeCount_ == 0) return;
  for (auto& inv : invokes_)
    if (inv.owner == &b) {
      inv.cancelled = true;
      if (ownerGone) inv.owner = nullptr;
    }
  if (ownerGone) b.invokeCount_ = 0;
}

void World::DestroyObjectNow(GameObject& go) {
  if (go.gone_) return;
  CurrentScope scope(*this);
  SweepGuard guard(*this);
  go.destroyRequested_ = true;
  Scratch<GameObject*> tree(treeScratch_);
  CollectTree(go, tree.v);
  // Disable callbacks for the whole tree first (every object leaves the hierarchy's active
  // state before any callback), then OnDestroy, parents before children.
  if (go.activeInHierarchy_) {
    go.activeSelf_ = false;
    Scratch<GameObject*> changed(treeScratch_);
    for (GameObject* g : tree.v)
      if (g->activeInHierarchy_) {
        g->activeInHierarchy_ = false;
        changed.v.push_back(g);
      }
    RunActivation(changed.v);
    // An OnDisable may have taken an object out (a car putting its camera rig back at the root:
    // it lives on, active where it went) or put one in (made inactive under the dying root): what
    // goes is the tree as it stands now, and from here on its shape is fixed.
    tree.v.clear();
    CollectTree(go, tree.v);
  }
  for (GameObject* g : tree.v) g->beingDestroyed_ = true;
  for (GameObject* g : tree.v) {
    if (g->gone_) continue;
    g->destroyRequested_ = true;
    // As they were: an OnDestroy that removes a component at once must not skip the next one.
    Scratch<Component*> comps(componentScratch_);
    for (auto& c : g->components_) comps.v.push_back(c.get());
    for (Component* c : comps.v) {
      if (c->gone_) continue;
      if (auto* b = AsBehaviour(c)) {
        StopAllRoutines(*b);
        if (b->awoken_) {
          b->awoken_ = false;
          b->OnDestroy();
        }
      }
    }
    for (auto& c : g->components_)
      if (auto* b = AsBehaviour(c.get())) {
        CancelInvokesOf(*b, true);
        ForgetPendingStart(*b);
      }
  }
  // Detach the top of the tree from the hierarchy, then free parents before children.
  Transform& t = go.transform();
  if (t.parent_)
    t.parent_->RemoveChild(&t);
  else
    RemoveRoot(go);
  for (GameObject* g : tree.v)
    if (!g->gone_) FreeObject(*g);
}

void World::FreeObject(GameObject& go) {
  UnindexTag(go, go.tag_);
  for (auto& c : go.components_) UnindexComponent(*c);
  size_t at = go.objectIndex_;
  ENGINE_ASSERT(at < objects_.size() && objects_[at].get() == &go, "freeing an object the world does not hold");
  go.MarkGone();
  for (auto& c : go.components_) c->MarkGone();
  ++objectHoles_;
  deferredObjects_.push_back(std::move(objects_[at]));  // freed when the sweep ends
}

void World::DestroyComponentNow(Component& c) {
  if (c.gone_) return;
  CurrentScope scope(*this);
  SweepGuard guard(*this);
  c.destroyRequested_ = true;
  if (auto* b = AsBehaviour(&c)) {
    if (b->enabledCalled_) DisableBehaviour(*b);
    StopAllRoutines(*b);
    if (b->awoken_) {
      b->awoken_ = false;
      b->OnDestroy();
    }
    CancelInvokesOf(*b, true);
    ForgetPendingStart(*b);
  }
  if (c.gone_) return;  // its object went in a callback above
  UnindexComponent(c);
  c.MarkGone();
  auto& comps = c.gameObject().components_;
  for (auto it = comps.begin(); it != comps.end(); ++it)
    if (it->get() == &c) {
      deferredComponents_.push_back(std::move(*it));
      comps.erase(it);
      break;
    }
}

void World::DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.transform().Root().gameObject();
  if (&root != &object) {
    Debug::LogWarning("DontDestroyOnLoad only works for root objects: {0}", object.Name());
    return;
  }
  SceneData& keep = DontDestroyOnLoadScene();
  if (root.scene_ == &keep) return;
  RemoveRoot(root);
  AddRoot(root, keep);
}

// ---------------------------------------------------------------------------------------------
// Scenes

SceneData& World::CreateScene(std::string name) {
  auto s = std::make_unique<SceneData>();
  s->handle = nextSceneHandle_++;
  s->name = std::move(name);
  scenes_.push_back(std::move(s));
  return *scenes_.back();
}

SceneData& World::ActiveScene() { return *activeScene_; }

void World::SetActiveScene(SceneData& scene) { activeScene_ = &scene; }

SceneData& World::DontDestroyOnLoadScene() {
  if (!ddolScene_) {
    ddolScene_ = &CreateScene("DontDestroyOnLoad");
    ddolScene_->dontDestroyOnLoad = true;
  }
  return *ddolScene_;
}

// Rounds of a scene's teardown before what its callbacks keep putting at its root is left.
constexpr int kMaxTeardownRounds = 16;

void World::DestroyRoots(SceneData& scene) {
  // Through lifelines: a root's OnDestroy may destroy a later root. A root's OnDisable may put an
  // object of its tree at the scene's root (a camera rig leaving its car): rounds until none is
  // left (a bounded number, as callbacks that spawn a root each time would never end).
  std::vector<std::shared_ptr<Lifeline>> roots;
  for (int round = 0; round < kMaxTeardownRounds && !scene.roots.empty(); ++round) {
    roots.clear();
    for (GameObject* go : scene.roots) roots.push_back(go->Life());
    for (auto& life : roots)
      if (life->object) DestroyObjectNow(*static_cast<GameObject*>(life->object));
  }
}

void World::UnloadScene(SceneData& scene) {
  DestroyRoots(scene);
  scene.isLoaded = false;
  bool wasActive = activeScene_ == &scene;
  std::erase_if(scenes_, [&](const std::unique_ptr<SceneData>& s) { return s.get() == &scene; });
  if (wasActive) {
    activeScene_ = nullptr;
    for (auto& s : scenes_)
      if (!s->dontDestroyOnLoad) {
        activeScene_ = s.get();
        break;
      }
    if (!activeScene_) activeScene_ = &CreateScene("Untitled");
  }
}

void World::NotifySceneLoaded(SceneData& scene) {
  time_.levelLoadTime = time_.time;
  CurrentScope scope(*this);
  ForEachSystem([&](WorldSystem& s) { s.SceneLoaded(scene); });
}

// ---------------------------------------------------------------------------------------------
// Application focus and pause

void World::SetApplicationFocus(bool focused) {
  CurrentScope scope(*this);
  focused_ = focused;
  lists_[static_cast<int>(CallbackKind::ApplicationFocus)].ForEach([&](Behaviour& b) {
    if (b.enabledCalled_) b.OnApplicationFocus(focused);
  });
}

void World::SetApplicationPause(bool paused) {
  CurrentScope scope(*this);
  paused_ = paused;
  lists_[static_cast<int>(CallbackKind::ApplicationPause)].ForEach([&](Behaviour& b) {
    if (b.enabledCalled_) b.OnApplicationPause(paused);
  });
}

// ---------------------------------------------------------------------------------------------
// Routines

RoutineHandle World::StartRoutine(Behaviour& owner, Routine routine) {
  if (!routine.Valid()) return {};
  if (!owner.gameObject().ActiveInHierarchy() || owner.IsDestroyRequested()) {
    Debug::LogError("Routine couldn't be started because the game object '{0}' is inactive!", owner.Name());
    return {};
  }
  CurrentScope scope(*this);  // the routine runs to its first wait here
  std::uint32_t slot;
  if (!freeRoutineSlots_.empty()) {
    slot = freeRoutineSlots_.back();
    freeRoutineSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(routines_.size());
    routines_.push_back(std::make_unique<detail::RoutineState>());
    routines_.back()->slot = slot;
  }
  detail::RoutineState& st = *routines_[slot];
  st.used = true;
  st.running = st.done = st.stopped = false;
  st.order = nextRoutineOrder_++;
  st.owner = &owner;
  st.wait = {};
  // Newest first in the owner's list.
  st.prevOfOwner = kNoRoutine;
  st.nextOfOwner = owner.firstRoutine_;
  if (owner.firstRoutine_ != kNoRoutine) routines_[owner.firstRoutine_]->prevOfOwner = slot;
  owner.firstRoutine_ = slot;
  st.root = std::move(routine);
  st.root.GetHandle().promise().root = &st;
  st.current = st.root.GetHandle();
  ++liveRoutines_;
  RoutineHandle handle{slot, st.generation};
  Resume(st);
  return RoutineAt(handle) ? handle : RoutineHandle{};
}

detail::RoutineState* World::RoutineAt(RoutineHandle handle) const {
  if (!handle || handle.slot >= routines_.size()) return nullptr;
  detail::RoutineState* st = routines_[handle.slot].get();
  return st->used && st->generation == handle.generation && !st->done && !st->stopped ? st : nullptr;
}

void World::Resume(detail::RoutineState& st) {
  st.running = true;
  st.wait = {};
  ++st.ticket;
  st.current.resume();
  st.running = false;
  if (st.done || st.stopped)
    FreeRoutine(st);
  else
    Enqueue(st);
}

void World::Suspend(detail::RoutineState& st, std::coroutine_handle<> current, WaitRequest request) {
  st.current = current;
  if (request.kind == WaitRequest::Kind::Seconds) request.duration += time_.time;
  if (request.kind == WaitRequest::Kind::Realtime) request.duration += time_.realtime;
  st.wait = std::move(request);
}

void World::Enqueue(detail::RoutineState& st) {
  detail::RoutineWait w{st.wait.duration, st.order, st.slot, st.generation, st.ticket};
  switch (st.wait.kind) {
    case WaitRequest::Kind::Seconds:
      gameTimeWaits_.push_back(w);
      std::push_heap(gameTimeWaits_.begin(), gameTimeWaits_.end(), LaterWait);
      break;
    case WaitRequest::Kind::Realtime:
      realTimeWaits_.push_back(w);
      std::push_heap(realTimeWaits_.begin(), realTimeWaits_.end(), LaterWait);
      break;
    case WaitRequest::Kind::FixedStep: fixedWaits_.push_back(w); break;
    case WaitRequest::Kind::EndOfFrame: endOfFrameWaits_.push_back(w); break;
    default: frameWaits_.push_back(w); break;
  }
}

void World::FreeRoutine(detail::RoutineState& st) {
  if (st.wait.kind == WaitRequest::Kind::Seconds || st.wait.kind == WaitRequest::Kind::Realtime) {
    // Its heap entry stays until it is due or the heap is pruned.
    if (++staleTimedWaits_ > 64 + (gameTimeWaits_.size() + realTimeWaits_.size()) / 2) {
      PruneTimed(gameTimeWaits_);
      PruneTimed(realTimeWaits_);
      staleTimedWaits_ = 0;
    }
  }
  if (Behaviour* owner = st.owner) {
    if (st.prevOfOwner != kNoRoutine)
      routines_[st.prevOfOwner]->nextOfOwner = st.nextOfOwner;
    else
      owner->firstRoutine_ = st.nextOfOwner;
    if (st.nextOfOwner != kNoRoutine) routines_[st.nextOfOwner]->prevOfOwner = st.prevOfOwner;
  }
  st.owner = nullptr;
  st.used = false;
  st.wait = {};
  ++st.generation;
  if (st.generation == 0) st.generation = 1;  // 0 is the empty handle
  --liveRoutines_;
  freeRoutineSlots_.push_back(st.slot);
  Routine ended = std::move(st.root);  // its frame goes last: destructors there may stop routines
}

void World::PruneTimed(std::vector<detail::RoutineWait>& heap) {
  std::erase_if(heap, [&](const detail::RoutineWait& w) { return !IsCurrentWait(w); });
  std::make_heap(heap.begin(), heap.end(), LaterWait);
}

bool World::IsCurrentWait(const detail::RoutineWait& w) const {
  const detail::RoutineState& st = *routines_[w.slot];
  return st.used && st.generation == w.generation && st.ticket == w.ticket && !st.running && !st.stopped &&
         !st.done;
}

void World::ResumeRoutines(WaitRequest::Kind phase) {
  if (phase == WaitRequest::Kind::FixedStep)
    ResumeListed(fixedWaits_);
  else if (phase == WaitRequest::Kind::EndOfFrame)
    ResumeListed(endOfFrameWaits_);
  else
    ResumeFrameRoutines();
}

void World::ResumeListed(std::vector<detail::RoutineWait>& queue) {
  // Resume in start order; routines that begin to wait during this pass wait for the next one.
  if (queue.empty()) return;
  std::vector<detail::RoutineWait> ready;
  ready.swap(queue);
  if (!std::is_sorted(ready.begin(), ready.end(), EarlierStart)) std::sort(ready.begin(), ready.end(), EarlierStart);
  for (const auto& w : ready)
    if (IsCurrentWait(w)) Resume(*routines_[w.slot]);
}

void World::ResumeFrameRoutines() {
  // What is due: the timed waits whose time has come (from the tops of the heaps) and every
  // routine that waits for the next frame or on a predicate. They resume in start order; a
  // predicate is asked at its routine's turn, so it sees what earlier routines did.
  std::vector<detail::RoutineWait> timed;
  auto takeDue = [&](std::vector<detail::RoutineWait>& heap, double now) {
    while (!heap.empty() && heap.front().due <= now + 1e-7) {
      std::pop_heap(heap.begin(), heap.end(), LaterWait);
      if (IsCurrentWait(heap.back()))
        timed.push_back(heap.back());
      else if (staleTimedWaits_ > 0)
        --staleTimedWaits_;
      heap.pop_back();
    }
  };
  takeDue(gameTimeWaits_, time_.time);
  takeDue(realTimeWaits_, time_.realtime);
  if (timed.empty() && frameWaits_.empty()) return;
  std::sort(timed.begin(), timed.end(), EarlierStart);
  std::vector<detail::RoutineWait> frame;
  frame.swap(frameWaits_);
  if (!std::is_sorted(frame.begin(), frame.end(), EarlierStart)) std::sort(frame.begin(), frame.end(), EarlierStart);

  size_t i = 0, j = 0;
  while (i < timed.size() || j < frame.size()) {
    bool takeTimed = j == frame.size() || (i < timed.size() && timed[i].order < frame[j].order);
    const detail::RoutineWait& w = takeTimed ? timed[i++] : frame[j++];
    if (!IsCurrentWait(w)) continue;
    detail::RoutineState& st = *routines_[w.slot];
    bool ready = true;
    if (st.wait.kind == WaitRequest::Kind::Until || st.wait.kind == WaitRequest::Kind::While) {
      // Marked running while its predicate runs, so a stop from inside keeps the predicate alive.
      st.running = true;
      bool value = !st.wait.predicate || st.wait.predicate();
      st.running = false;
      ready = st.wait.kind == WaitRequest::Kind::Until ? value : !st.wait.predicate || !value;
      if (st.stopped) {
        FreeRoutine(st);
        continue;
      }
    }
    if (ready)
      Resume(st);
    else
      frameWaits_.push_back(w);
  }
}

void World::StopRoutine(Behaviour& owner, RoutineHandle handle) {
  detail::RoutineState* st = RoutineAt(handle);
  if (!st || st->owner != &owner) return;
  st->stopped = true;
  if (!st->running) FreeRoutine(*st);
}

void World::StopAllRoutines(Behaviour& owner) {
  // A running routine (one that stops its own owner's routines) is freed once it suspends. A
  // freed routine's frame may stop routines of this owner itself, so after each free the walk
  // starts again from the owner's list (past the running ones, a few at most).
  for (std::uint32_t slot = owner.firstRoutine_; slot != kNoRoutine;) {
    detail::RoutineState& st = *routines_[slot];
    st.stopped = true;
    if (st.running) {
      slot = st.nextOfOwner;
      continue;
    }
    FreeRoutine(st);
    slot = owner.firstRoutine_;
  }
}

int World::RoutineCount() const { return liveRoutines_; }

// ---------------------------------------------------------------------------------------------
// Delayed calls

void World::AddInvoke(Behaviour& owner, std::string_view handler, float delay, float repeatRate, bool repeating) {
  if (!owner.gameObject().ActiveInHierarchy()) return;
  if (repeating && repeatRate <= 0) {
    Debug::LogError("InvokeRepeating: repeat rate must be above 0 ({0})", std::string(handler));
    return;
  }
  invokes_.push_back({&owner, std::string(handler), time_.time + std::max(0.0f, delay), repeatRate, repeating});
  ++owner.invokeCount_;
}

void World::CancelInvoke(Behaviour& owner, std::string_view handler) {
  if (owner.invokeCount_ == 0) return;
  for (auto& i : invokes_)
    if (i.owner == &owner && (handler.empty() || i.handler == handler)) i.cancelled = true;
}

bool World::IsInvoking(const Behaviour& owner, std::string_view handler) const {
  if (owner.invokeCount_ == 0) return false;
  for (auto& i : invokes_)
    if (!i.cancelled && i.owner == &owner && (handler.empty() || i.handler == handler)) return true;
  return false;
}

void World::RunInvokes() {
  size_t n = invokes_.size();
  for (size_t i = 0; i < n && i < invokes_.size(); ++i) {
    if (invokes_[i].cancelled || invokes_[i].due > time_.time + 1e-7) continue;
    Behaviour* owner = invokes_[i].owner;
    if (!owner) continue;
    std::string handler = invokes_[i].handler;
    if (invokes_[i].repeating)
      invokes_[i].due += invokes_[i].repeatRate;
    else
      invokes_[i].cancelled = true;
    if (!CallHandler(*owner, handler, {}))
      Debug::LogError("Trying to Invoke method: {0}.{1} couldn't be called.", owner->Name(), handler);
  }
  std::erase_if(invokes_, [](const InvokeEntry& e) {
    if (e.cancelled && e.owner) --e.owner->invokeCount_;
    return e.cancelled;
  });
}

// ---------------------------------------------------------------------------------------------
// Free functions

void Destroy(Object* object, float delay) { World::Current().Destroy(object, delay); }
void DestroyImmediate(Object* object) { World::Current().DestroyImmediate(object); }
void DontDestroyOnLoad(GameObject& object) { object.world().DontDestroyOnLoad(object); }

// Routine plumbing that needs the world.
void detail::Suspend(Routine::Handle h, WaitRequest request) {
  RoutineState* st = h.promise().root;
  ENGINE_ASSERT(st && st->owner, "a routine waits without having been started on a behaviour");
  st->owner->gameObject().world().Suspend(*st, h, std::move(request));
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.root && p.root->stopped) return std::noop_coroutine();  // an error ends the whole chain
  if (p.continuation) return p.continuation;
  if (p.root) p.root->done = true;
  return std::noop_coroutine();
}

Routine::FinalAwaiter Routine::promise_type::final_suspend() noexcept { return {}; }

void Routine::promise_type::unhandled_exception() noexcept {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogError("Routine stopped by an error: {0}", e.what());
  } catch (...) {
    Debug::LogError("Routine stopped by an error");
  }
  if (root) root->stopped = true;
}

}  // namespace engine
