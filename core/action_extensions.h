#pragma once
// Calls a callback only when one is set.
#include <utility>

class ActionExtensions {
 public:
  /// Calls callback with the arguments when it is set (a non-empty std::function or a non-null
  /// pointer); does nothing otherwise.
  template <class Callback, class... Args>
  static void CallIfNotNull(const Callback& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
  }
};
