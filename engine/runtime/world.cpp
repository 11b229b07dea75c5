#include "engine/runtime/world.h"

#include <algorithm>
#include <cmath>

#include "engine/log/debug.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/main_thread.h"
#include "engine/runtime/random_system.h"

namespace engine {
namespace {
World* current = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Construction and the current world

World::World() : World(Settings{}) {}

World::World(Settings settings) : settings_(settings) {
  time_.fixedDeltaTime = settings_.fixedDeltaTime;
  time_.maximumDeltaTime = settings_.maximumDeltaTime;
  GetSystem<RandomSystem>();  // the world's random streams, from its seed
  activeScene_ = &CreateScene("Untitled");
  previous_ = current;
  current = this;
}

World::~World() {
  World* self = current;
  current = this;  // destruction callbacks act on this world
  destroying_ = true;
  // Tear down roots in order so that OnDisable / OnDestroy run while everything still exists.
  for (auto& scene : scenes_) {
    auto roots = scene->roots;
    for (GameObject* go : roots) DestroyObjectNow(*go);
  }
  objects_.clear();
  systemOrder_.clear();
  systems_.clear();
  routines_.clear();
  current = self == this ? previous_ : self;
}

World* World::TryCurrent() { return current; }

World& World::Current() {
  if (!current) {
    // Static facades with no world: make one so that callers never crash.
    static World fallback;
    return fallback;
  }
  return *current;
}

void World::MakeCurrent() { current = this; }

void World::AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system) {
  WorldSystem* raw = system.get();
  systems_.emplace(type, std::move(system));
  systemOrder_.push_back(raw);
  std::stable_sort(systemOrder_.begin(), systemOrder_.end(),
                   [](WorldSystem* a, WorldSystem* b) { return a->Order() < b->Order(); });
}

// ---------------------------------------------------------------------------------------------
// The frame loop

void World::Step() {
  World* prev = current;
  current = this;
  inFrame_ = true;
  MainThread::Drain();
  for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->BeginFrame();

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

  for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->PreUpdate(time_.deltaTime);
  RunPendingStarts();
  ForEachLive([](Behaviour& b) { b.Update(); });
  RunInvokes();
  ResumeRoutines(WaitRequest::Kind::NextFrame);
  ForEachLive([](Behaviour& b) { b.LateUpdate(); });
  for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->LateFrame(time_.deltaTime);
  ResumeRoutines(WaitRequest::Kind::EndOfFrame);
  ProcessDestroyQueue();
  ++time_.frameCount;
  inFrame_ = false;
  current = prev ? prev : this;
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
  ForEachLive([](Behaviour& b) { b.FixedUpdate(); });
  for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->FixedStep(time_.fixedDeltaTime);
  ResumeRoutines(WaitRequest::Kind::FixedStep);
  time_.deltaTime = savedDelta;
  time_.time = savedTime;
  time_.inFixedStep = false;
}

template <class Fn>
void World::ForEachLive(Fn&& fn) {
  // Behaviours enabled during the pass get their first call next frame.
  size_t n = live_.size();
  for (size_t i = 0; i < n && i < live_.size(); ++i) {
    Behaviour* b = live_[i];
    if (b && b->started_ && b->enabledCalled_) fn(*b);
  }
  CompactLive();
}

void World::CompactLive() {
  if (!liveHoles_) return;
  size_t out = 0;
  for (size_t i = 0; i < live_.size(); ++i)
    if (Behaviour* b = live_[i]) {
      b->liveIndex_ = out;
      live_[out++] = b;
    }
  live_.resize(out);
  liveHoles_ = false;
}

void World::RunPendingStarts() {
  while (!pendingStart_.empty()) {
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (Behaviour* b : batch) {
      if (!b || b->started_ || !b->enabledCalled_) continue;
      b->started_ = true;
      b->Start();
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Objects and activation

GameObject* World::CreateObjectForLoading(std::string name, SceneData* scene) {
  auto go = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* raw = go.get();
  auto t = std::unique_ptr<Transform>(new Transform());
  t->gameObject_ = raw;
  raw->transform_ = t.get();
  raw->components_.push_back(std::move(t));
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
  for (Transform* c : go.transform().children_) MarkActive(c->gameObject(), now, changed);
}

void World::RefreshActive(GameObject& root, bool parentActive) {
  // The whole tree changes state first, as the engine usually does, so that a callback sees its
  // children active; then the callbacks run in hierarchy order.
  std::vector<GameObject*> changed;
  MarkActive(root, parentActive, changed);
  if (changed.empty()) return;
  std::vector<std::shared_ptr<Lifeline>> lives;
  lives.reserve(changed.size());
  for (GameObject* g : changed) lives.push_back(g->Life());
  for (auto& life : lives) {
    auto* go = static_cast<GameObject*>(life->object);
    if (!go) continue;
    // Index loops: callbacks may add components. The flags make a callback that already ran
    // (through a nested SetActive) run once only.
    for (size_t i = 0; i < go->components_.size(); ++i) {
      auto* b = dynamic_cast<Behaviour*>(go->components_[i].get());
      if (!b || b->IsDestroyRequested()) continue;
      if (go->activeInHierarchy_) {
        if (!b->awoken_) {
          b->awoken_ = true;
          b->Awake();
        }
        if (go->activeInHierarchy_ && b->enabled_ && !b->enabledCalled_) EnableBehaviour(*b);
      } else if (b->enabledCalled_) {
        DisableBehaviour(*b);
      }
    }
    if (!go->activeInHierarchy_) {
      for (size_t i = 0; i < invokes_.size(); ++i)
        if (invokes_[i].owner && &invokes_[i].owner->gameObject() == go) invokes_[i].cancelled = true;
    }
  }
}

void World::EnableBehaviour(Behaviour& b) {
  b.enabledCalled_ = true;
  b.liveIndex_ = live_.size();
  live_.push_back(&b);
  if (!b.started_) pendingStart_.push_back(&b);
  b.OnEnable();
}

void World::DisableBehaviour(Behaviour& b) {
  b.enabledCalled_ = false;
  if (b.liveIndex_ < live_.size() && live_[b.liveIndex_] == &b) {
    live_[b.liveIndex_] = nullptr;
    liveHoles_ = true;
  }
  StopAllRoutines(b);
  b.OnDisable();
}

void World::OnComponentAttached(GameObject& go, Component& component) {
  auto* b = dynamic_cast<Behaviour*>(&component);
  if (!b || !go.activeInHierarchy_) return;
  b->awoken_ = true;
  b->Awake();
  if (go.activeInHierarchy_ && b->enabled_ && !b->enabledCalled_ && !b->IsDestroyRequested()) EnableBehaviour(*b);
}

void World::OnActiveSelfChanged(GameObject& go) { Activate(go); }

void World::OnEnabledChanged(Behaviour& b) {
  if (!b.gameObject().activeInHierarchy_ || b.IsDestroyRequested()) return;
  if (b.enabled_ && !b.enabledCalled_) {
    if (!b.awoken_) {
      b.awoken_ = true;
      b.Awake();
    }
    EnableBehaviour(b);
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
  scene.roots.push_back(&go);
}

void World::RemoveRoot(GameObject& go) {
  if (!go.scene_) return;
  auto& r = go.scene_->roots;
  r.erase(std::remove(r.begin(), r.end(), &go), r.end());
}

int World::RootIndexOf(const GameObject& go) const {
  if (!go.scene_) return 0;
  auto& r = go.scene_->roots;
  return static_cast<int>(std::find(r.begin(), r.end(), &go) - r.begin());
}

void World::SetRootIndex(GameObject& go, int index) {
  if (!go.scene_) return;
  auto& r = go.scene_->roots;
  r.erase(std::remove(r.begin(), r.end(), &go), r.end());
  index = std::clamp(index, 0, static_cast<int>(r.size()));
  r.insert(r.begin() + index, &go);
}

// ---------------------------------------------------------------------------------------------
// Destruction

void World::Destroy(Object* object, float delay) {
  if (!object) return;
  if (delay > 0) {
    delayedDestroy_.push_back({object->Life(), time_.time + delay});
    return;
  }
  if (object->destroyRequested_) return;
  if (auto* t = dynamic_cast<Transform*>(object)) {
    Debug::LogError("Destroying the transform component is not allowed: {0}", t->Name());
    return;
  }
  object->destroyRequested_ = true;
  destroyQueue_.push_back(object);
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
  for (auto& d : delayedDestroy_)
    if (d.target && d.target->object && d.due <= time_.time + 1e-9) {
      Destroy(d.target->object, 0);
      d.target.reset();
    }
  std::erase_if(delayedDestroy_, [](const DelayedDestroy& d) { return !d.target || !d.target->object; });

  while (!destroyQueue_.empty()) {
    auto batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    std::vector<std::shared_ptr<Lifeline>> lives;
    for (Object* o : batch) lives.push_back(o->Life());
    for (auto& life : lives) {
      Object* o = life->object;
      if (!o) continue;  // went with its parent
      if (auto* go = dynamic_cast<GameObject*>(o))
        DestroyObjectNow(*go);
      else if (auto* c = dynamic_cast<Component*>(o))
        DestroyComponentNow(*c);
    }
  }
}

void World::CollectTree(GameObject& go, std::vector<GameObject*>& out) {
  out.push_back(&go);
  for (Transform* c : go.transform().children_) CollectTree(c->gameObject(), out);
}

void World::DestroyObjectNow(GameObject& go) {
  if (!go.Life()->object) return;
  go.destroyRequested_ = true;
  // Disable callbacks for the whole tree first, then OnDestroy, parents before children.
  if (go.activeInHierarchy_) {
    go.activeSelf_ = false;
    RefreshActive(go, false);
  }
  std::vector<GameObject*> tree;
  CollectTree(go, tree);
  std::vector<std::shared_ptr<Lifeline>> lives;
  for (GameObject* g : tree) lives.push_back(g->Life());
  for (auto& life : lives) {
    auto* g = static_cast<GameObject*>(life->object);
    if (!g) continue;
    g->destroyRequested_ = true;
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (auto* b = dynamic_cast<Behaviour*>(c)) {
        StopAllRoutines(*b);
        if (b->awoken_) {
          b->awoken_ = false;
          b->OnDestroy();
        }
      }
    }
    for (auto& inv : invokes_)
      if (inv.owner && &inv.owner->gameObject() == g) inv.cancelled = true;
    std::erase_if(pendingStart_, [g](Behaviour* b) { return b && &b->gameObject() == g; });
  }
  // Detach from the hierarchy, then free.
  Transform& t = go.transform();
  if (t.parent_)
    t.parent_->RemoveChild(&t);
  else
    RemoveRoot(go);
  for (auto& life : lives)
    if (life->object) static_cast<GameObject*>(life->object)->freeing_ = true;
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& p) { return p->freeing_; });
}

void World::DestroyComponentNow(Component& c) {
  if (!c.Life()->object) return;
  c.destroyRequested_ = true;
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    if (b->enabledCalled_) DisableBehaviour(*b);
    StopAllRoutines(*b);
    if (b->awoken_) {
      b->awoken_ = false;
      b->OnDestroy();
    }
    for (auto& inv : invokes_)
      if (inv.owner == b) inv.cancelled = true;
    std::erase(pendingStart_, b);
  }
  auto& comps = c.gameObject().components_;
  std::erase_if(comps, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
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

void World::UnloadScene(SceneData& scene) {
  auto roots = scene.roots;
  for (GameObject* go : roots) DestroyObjectNow(*go);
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
  for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->SceneLoaded(scene);
}

// ---------------------------------------------------------------------------------------------
// Application focus and pause

void World::SetApplicationFocus(bool focused) {
  focused_ = focused;
  auto live = live_;
  for (Behaviour* b : live)
    if (b && b->enabledCalled_) b->OnApplicationFocus(focused);
}

void World::SetApplicationPause(bool paused) {
  paused_ = paused;
  auto live = live_;
  for (Behaviour* b : live)
    if (b && b->enabledCalled_) b->OnApplicationPause(paused);
}

// ---------------------------------------------------------------------------------------------
// Routines

RoutineHandle World::StartRoutine(Behaviour& owner, Routine routine) {
  if (!routine.Valid()) return {};
  if (!owner.gameObject().ActiveInHierarchy() || owner.IsDestroyRequested()) {
    Debug::LogError("Routine couldn't be started because the game object '{0}' is inactive!", owner.Name());
    return {};
  }
  auto st = std::make_unique<detail::RoutineState>();
  st->id = nextRoutineId_++;
  st->owner = &owner;
  st->root = std::move(routine);
  st->root.GetHandle().promise().root = st.get();
  st->current = st->root.GetHandle();
  detail::RoutineState* raw = st.get();
  routines_.push_back(std::move(st));
  int id = raw->id;
  Resume(*raw);
  // Resume may have ended it (and the vector may have grown): look it up again.
  for (auto& r : routines_)
    if (r->id == id) return r->done || r->stopped ? RoutineHandle{} : RoutineHandle{id};
  return {};
}

void World::Resume(detail::RoutineState& st) {
  st.running = true;
  st.wait = {};
  st.current.resume();
  st.running = false;
  if (st.done || st.stopped) {
    int id = st.id;
    std::erase_if(routines_, [id](const std::unique_ptr<detail::RoutineState>& r) { return r->id == id; });
  }
}

void World::Suspend(detail::RoutineState& st, std::coroutine_handle<> current, WaitRequest request) {
  st.current = current;
  if (request.kind == WaitRequest::Kind::Seconds) request.duration += time_.time;
  if (request.kind == WaitRequest::Kind::Realtime) request.duration += time_.realtime;
  st.wait = std::move(request);
}

void World::ResumeRoutines(WaitRequest::Kind phase) {
  // Resume in start order; routines started during this pass wait for the next one.
  std::vector<int> ids;
  ids.reserve(routines_.size());
  for (auto& r : routines_) ids.push_back(r->id);
  for (int id : ids) {
    detail::RoutineState* st = nullptr;
    for (auto& r : routines_)
      if (r->id == id) {
        st = r.get();
        break;
      }
    if (!st || st->running || st->stopped || st->done) continue;
    const WaitRequest& w = st->wait;
    bool ready = false;
    if (phase == WaitRequest::Kind::FixedStep) {
      ready = w.kind == WaitRequest::Kind::FixedStep;
    } else if (phase == WaitRequest::Kind::EndOfFrame) {
      ready = w.kind == WaitRequest::Kind::EndOfFrame;
    } else {
      switch (w.kind) {
        case WaitRequest::Kind::NextFrame: ready = true; break;
        case WaitRequest::Kind::Seconds: ready = time_.time + 1e-7 >= w.duration; break;
        case WaitRequest::Kind::Realtime: ready = time_.realtime + 1e-7 >= w.duration; break;
        case WaitRequest::Kind::Until: ready = !w.predicate || w.predicate(); break;
        case WaitRequest::Kind::While: ready = !w.predicate || !w.predicate(); break;
        default: break;
      }
    }
    if (ready) Resume(*st);
  }
}

void World::StopRoutine(Behaviour& owner, RoutineHandle handle) {
  for (auto& r : routines_)
    if (r->id == handle.id && r->owner == &owner) {
      r->stopped = true;
      break;
    }
  std::erase_if(routines_, [](const std::unique_ptr<detail::RoutineState>& r) { return r->stopped && !r->running; });
}

void World::StopAllRoutines(Behaviour& owner) {
  bool any = false;
  for (auto& r : routines_)
    if (r->owner == &owner) {
      r->stopped = true;
      any = true;
    }
  if (any)
    std::erase_if(routines_, [](const std::unique_ptr<detail::RoutineState>& r) { return r->stopped && !r->running; });
}

int World::RoutineCount() const { return static_cast<int>(routines_.size()); }

// ---------------------------------------------------------------------------------------------
// Delayed calls

void World::AddInvoke(Behaviour& owner, std::string_view handler, float delay, float repeatRate, bool repeating) {
  if (!owner.gameObject().ActiveInHierarchy()) return;
  if (repeating && repeatRate <= 0) {
    Debug::LogError("InvokeRepeating: repeat rate must be above 0 ({0})", std::string(handler));
    return;
  }
  invokes_.push_back({&owner, std::string(handler), time_.time + std::max(0.0f, delay), repeatRate, repeating});
}

void World::CancelInvoke(Behaviour& owner, std::string_view handler) {
  for (auto& i : invokes_)
    if (i.owner == &owner && (handler.empty() || i.handler == handler)) i.cancelled = true;
}

bool World::IsInvoking(const Behaviour& owner, std::string_view handler) const {
  for (auto& i : invokes_)
    if (!i.cancelled && i.owner == &owner && (handler.empty() || i.handler == handler)) return true;
  return false;
}

void World::RunInvokes() {
  size_t n = invokes_.size();
  for (size_t i = 0; i < n && i < invokes_.size(); ++i) {
    if (invokes_[i].cancelled || invokes_[i].due > time_.time + 1e-7) continue;
    Behaviour* owner = invokes_[i].owner;
    std::string handler = invokes_[i].handler;
    if (invokes_[i].repeating)
      invokes_[i].due += invokes_[i].repeatRate;
    else
      invokes_[i].cancelled = true;
    if (!CallHandler(*owner, handler, {}))
      Debug::LogError("Trying to Invoke method: {0}.{1} couldn't be called.", owner->Name(), handler);
  }
  std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

// ---------------------------------------------------------------------------------------------
// Free functions

void Destroy(Object* object, float delay) { World::Current().Destroy(object, delay); }
void DestroyImmediate(Object* object) { World::Current().DestroyImmediate(object); }
void DontDestroyOnLoad(GameObject& object) { object.world().DontDestroyOnLoad(object); }

// Routine plumbing that needs the world.
void detail::Suspend(Routine::Handle h, WaitRequest request) {
  RoutineState* st = h.promise().root;
  World::Current().Suspend(*st, h, std::move(request));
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
