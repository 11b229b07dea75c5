#pragma once
// Events wired in scene files: a list of persistent calls (target object path, optional
// component type, handler name, optional constant argument) resolved through the type
// registry's handlers, plus listeners that code adds at run time.
//
//   "onClick": [{"target": "Canvas/Shop", "component": "GUIGroup", "method": "Show"}]
//   "onValueChanged": [{"target": "Canvas/Label", "method": "SetVisible", "bool": true}]
//
// A call without a constant passes the event's own argument (when it has one).
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/object/message.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/event.h"

namespace engine {

/// One call bound in a scene file.
struct PersistentCall {
  /// The object (or component, "Path:Type") the call goes to.
  Ref<Object> target;
  /// The registered type name of the component to call; empty: the first component with the handler.
  std::string component;
  std::string method;
  /// A constant argument; unset passes the event's argument.
  std::optional<MessageArg> argument;

  /// Calls the handler; false (and one log line) when the target or handler is missing.
  bool Invoke(const MessageArg& eventArg) const;
};

namespace detail {
template <class T>
concept IsComplete = requires { sizeof(T); };

template <class T>
MessageArg ToMessageArg(const T& value) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, bool> || std::is_same_v<U, int> || std::is_same_v<U, float> ||
                std::is_same_v<U, std::string> || std::is_same_v<U, Vector3>)
    return MessageArg(value);
  else if constexpr (std::is_enum_v<U>)
    return MessageArg(static_cast<int>(value));
  else if constexpr (std::is_pointer_v<U>) {
    using P = std::remove_cv_t<std::remove_pointer_t<U>>;
    static_assert(IsComplete<P>, "a scene event raised with a pointer needs its class defined there: include its header");
    if constexpr (std::is_base_of_v<Object, P>)
      return MessageArg(static_cast<Object*>(const_cast<P*>(value)));
    else
      return MessageArg{};
  } else
    return MessageArg{};
}
void LogReentrantInvoke();
void VisitPersistentCalls(Fields& f, const char* name, std::vector<PersistentCall>& calls);
}  // namespace detail

template <class... Args>
class SceneEvent {
  static_assert(sizeof...(Args) <= 1, "a scene event takes at most one argument");

 public:
  using Listener = std::function<void(Args...)>;

  /// Adds a run-time listener; returns a token for RemoveListener.
  int AddListener(Listener listener) { return listeners_.Subscribe(std::move(listener)); }
  /// A member function bound by identity, so that RemoveListener(object, method) finds it.
  template <class T, class M>
  void AddListener(T* object, M method) { listeners_.Subscribe(object, method); }
  void RemoveListener(int token) { listeners_.Unsubscribe(token); }
  template <class T, class M>
  void RemoveListener(T* object, M method) { listeners_.Unsubscribe(object, method); }
  /// Removes the run-time listeners; the scene's persistent calls stay.
  void RemoveAllListeners() { listeners_.Clear(); }
  int ListenerCount() const { return listeners_.ListenerCount(); }

  /// Persistent calls first (in file order), then run-time listeners (in order of adding).
  void Invoke(Args... args) const {
    // A call may raise this same event again (a toggle turned off by its group from its own
    // listener), but a chain that never ends (a button whose click clicks itself) is cut off.
    if (depth_ >= kMaxDepth) {
      detail::LogReentrantInvoke();
      return;
    }
    ++depth_;
    struct Leave {
      int& depth;
      ~Leave() { --depth; }
    } leave{depth_};
    if (!calls_.empty()) {
      MessageArg arg;
      if constexpr (sizeof...(Args) == 1) arg = (detail::ToMessageArg(args), ...);
      auto calls = calls_;
      for (const auto& c : calls) c.Invoke(arg);
    }
    listeners_.Raise(args...);
  }

  int GetPersistentEventCount() const { return static_cast<int>(calls_.size()); }
  const std::vector<PersistentCall>& PersistentCalls() const { return calls_; }
  void AddPersistentCall(PersistentCall call) { calls_.push_back(std::move(call)); }
  void ClearPersistentCalls() { calls_.clear(); }

  std::vector<PersistentCall>& MutablePersistentCalls() { return calls_; }

 private:
  std::vector<PersistentCall> calls_;
  Event<Args...> listeners_;
  static constexpr int kMaxDepth = 16;
  mutable int depth_ = 0;
};

template <class... Args>
struct FieldIO<SceneEvent<Args...>> {
  static void Visit(Fields& f, const char* name, SceneEvent<Args...>& e) {
    detail::VisitPersistentCalls(f, name, e.MutablePersistentCalls());
  }
};

}  // namespace engine
