#pragma once
// A class-wide (static) event whose listeners belong to a world, so two worlds in one process
// never hear each other: a callable binds in the current world (a component's callbacks run with
// its own world current), an object or component bound by identity in its own world. Declared where an engine::Event would be,
//   static inline engine::WorldEvent<int> onQualityLevelChanged;
// and used with the same calls (Subscribe, Unsubscribe, Raise). The facade object holds nothing:
// its address names the event in the world's WorldEvents system, created on first subscription.
#include <memory>
#include <type_traits>
#include <unordered_map>

#include "engine/runtime/event.h"
#include "engine/runtime/world.h"

namespace engine {

/// Every WorldEvent's listeners in one world, by the facade that names them.
class WorldEvents : public WorldSystem {
 public:
  explicit WorldEvents(World&) {}
  bool TakesHooks() const override { return false; }

  /// The event named by key, made on first use.
  template <class... Args>
  Event<Args...>& Get(const void* key) {
    auto& slot = events_[key];
    if (!slot) slot = std::make_unique<Typed<Args...>>();
    return static_cast<Typed<Args...>&>(*slot).event;
  }
  /// The event named by key, or null when nothing ever subscribed to it in this world.
  template <class... Args>
  Event<Args...>* Find(const void* key) const {
    auto it = events_.find(key);
    return it == events_.end() ? nullptr : &static_cast<Typed<Args...>&>(*it->second).event;
  }

 private:
  struct Slot {
    virtual ~Slot() = default;
  };
  template <class... Args>
  struct Typed : Slot {
    Event<Args...> event;
  };
  std::unordered_map<const void*, std::unique_ptr<Slot>> events_;
};

template <class... Args>
class WorldEvent {
 public:
  using Handler = typename Event<Args...>::Handler;

  WorldEvent() = default;
  WorldEvent(const WorldEvent&) = delete;
  WorldEvent& operator=(const WorldEvent&) = delete;

  /// Binds a callable in the current world; returns a token for Unsubscribe.
  int Subscribe(Handler handler) { return In(World::Current()).Subscribe(std::move(handler)); }
  /// Binds a member function by identity: in the object's own world when it is a game object or
  /// an attached component, else in the current world.
  template <class T, class M>
  void Subscribe(T* object, M method) {
    World* own = OwnWorld(object);
    In(own ? *own : World::Current()).Subscribe(object, method);
  }
  /// Unbinding with no current world, or in a world where nothing was bound, does nothing.
  void Unsubscribe(int token) {
    if (auto* e = Existing(World::TryCurrent())) e->Unsubscribe(token);
  }
  /// Unbinds from the world Subscribe(object, method) bound in.
  template <class T, class M>
  void Unsubscribe(T* object, M method) {
    World* own = OwnWorld(object);
    if (auto* e = Existing(own ? own : World::TryCurrent())) e->Unsubscribe(object, method);
  }
  /// Calls the current world's listeners.
  void Raise(Args... args) const {
    if (auto* e = Existing(World::TryCurrent())) e->Raise(args...);
  }
  void operator()(Args... args) const { Raise(args...); }

  bool HasListeners() const { return ListenerCount() > 0; }
  int ListenerCount() const {
    auto* e = Existing(World::TryCurrent());
    return e ? e->ListenerCount() : 0;
  }
  void Clear() {
    if (auto* e = Existing(World::TryCurrent())) e->Clear();
  }

  /// This event in a given world, for code that holds a world other than the current one.
  Event<Args...>& In(World& world) { return world.GetSystem<WorldEvents>().template Get<Args...>(this); }

 private:
  template <class T>
  static World* OwnWorld(T* object) {
    if constexpr (std::is_base_of_v<GameObject, T>)
      return object ? &object->world() : nullptr;
    else if constexpr (std::is_base_of_v<Component, T>)
      return object && object->IsAttached() ? &object->gameObject().world() : nullptr;
    else
      return nullptr;
  }
  Event<Args...>* Existing(World* world) const {
    WorldEvents* events = world ? world->FindSystem<WorldEvents>() : nullptr;
    return events ? events->template Find<Args...>(this) : nullptr;
  }
};

}  // namespace engine
