#pragma once
// Static events of the game: subscribe, unsubscribe, raise.
// A raise calls the handlers bound when it began, in binding order; a handler bound or unbound
// during a raise takes effect from the next raise. Raising with no handler does nothing.
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
/// Tokens are unique in the process, so a token unbound from the wrong event (a class-wide event
/// of another world) never removes someone else's handler.
inline int NextEventToken() {
  static std::atomic<int> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}
}  // namespace detail

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  /// Binds a callable; returns a token for Unsubscribe.
  int Subscribe(Handler handler) {
    auto l = std::make_shared<Listener>();
    l->token = detail::NextEventToken();
    l->fn = std::move(handler);
    const int token = l->token;
    listeners_.push_back(std::move(l));
    return token;
  }

  /// Binds a member function by identity (object and operation), so that unbinding matches binding.
  template <class T, class M>
  void Subscribe(T* object, M method) {
    auto l = std::make_shared<Listener>();
    l->token = detail::NextEventToken();
    l->object = object;
    l->key = KeyOf(method);
    l->fn = [object, method](Args... args) { (object->*method)(args...); };
    listeners_.push_back(std::move(l));
  }

  void Unsubscribe(int token) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if ((*it)->token == token) {
        listeners_.erase(it);
        return;
      }
  }

  /// Removes the last binding of that object and operation, as a delegate removal does.
  template <class T, class M>
  void Unsubscribe(T* object, M method) {
    auto key = KeyOf(method);
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
      if ((*it)->object == object && (*it)->key == key) {
        listeners_.erase(std::next(it).base());
        return;
      }
  }

  void Raise(Args... args) const {
    if (listeners_.empty()) return;
    auto snapshot = listeners_;
    for (auto& l : snapshot) l->fn(args...);
  }
  void operator()(Args... args) const { Raise(args...); }

  bool HasListeners() const { return !listeners_.empty(); }
  int ListenerCount() const { return static_cast<int>(listeners_.size()); }
  void Clear() { listeners_.clear(); }

 private:
  using Key = std::vector<unsigned char>;
  template <class M>
  static Key KeyOf(M method) {
    Key k(sizeof(M));
    std::memcpy(k.data(), &method, sizeof(M));
    return k;
  }
  struct Listener {
    int token = 0;
    const void* object = nullptr;
    Key key;
    Handler fn;
  };
  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace engine
