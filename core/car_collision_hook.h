#pragma once
// Car contacts for listeners in core. The player's vehicle controller and the traffic cars live
// above core, so each installs at registration a way to bind to its class-wide collision event;
// a listener here binds to every installed source at once and unbinds the same way.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Collision;
class GameObject;
}  // namespace engine

class CarCollisionHook {
 public:
  /// Hears one contact of a car (the car's object, the contact as the car saw it).
  using Listener = std::function<void(engine::GameObject* car, const engine::Collision& collision)>;
  /// One car event: binds a listener in the current world (returning its token) and unbinds it.
  struct Source {
    std::function<int(Listener)> subscribe;
    std::function<void(int)> unsubscribe;
  };
  /// The tokens of one listener, one per source in installation order.
  using Tokens = std::vector<std::pair<std::string, int>>;

  /// Installs (or replaces) the source of that name; called once per process at registration.
  static void Install(const std::string& name, Source source);
  /// Binds the listener to every installed source.
  static Tokens SubscribeAll(const Listener& listener);
  /// Unbinds what SubscribeAll bound and empties the tokens.
  static void UnsubscribeAll(Tokens& tokens);
  /// The names of the installed sources.
  static std::vector<std::string> Sources();
};
