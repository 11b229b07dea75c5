#pragma once
// The game events a listener component hears, bound as one table. The listeners live here so
// that lower folders can name them; their tables need the types of the upper folders and are
// installed by the play module above them. A table binds its handlers in the current world and
// returns what unbinds them all.
#include <functional>
#include <utility>
#include <vector>

class EventBindings {
 public:
  /// Binds `handler` to `event` (a WorldEvent) and remembers how to unbind it.
  template <class Event, class Handler>
  void Bind(Event& event, Handler handler) {
    const int token = event.Subscribe(std::move(handler));
    unbinds_.push_back([&event, token] { event.Unsubscribe(token); });
  }
  /// Unbinds everything bound so far.
  void UnbindAll() {
    for (auto& unbind : unbinds_) unbind();
    unbinds_.clear();
  }
  int Count() const { return static_cast<int>(unbinds_.size()); }

 private:
  std::vector<std::function<void()>> unbinds_;
};

/// A listener's table: binds the handlers of `Listener` into `bindings`.
template <class Listener>
using EventTable = std::function<void(Listener& listener, EventBindings& bindings)>;
