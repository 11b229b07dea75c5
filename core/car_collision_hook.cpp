/*
 * Keeps a process-wide list of named sources and passes subscribe and unsubscribe calls on to
 * them. A source installed after SubscribeAll is not bound for earlier listeners.
 */
#include "core/car_collision_hook.h"

#include <utility>

namespace {

std::vector<std::pair<std::string, CarCollisionHook::Source>>& Installed() {
  // Built on first use, so Install works even from another file's static initialization.
  static std::vector<std::pair<std::string, CarCollisionHook::Source>> sources;
  return sources;
}

}  // namespace

void CarCollisionHook::Install(const std::string& name, Source source) {
  for (auto& entry : Installed())
    if (entry.first == name) {
      entry.second = std::move(source);
      return;
    }
  Installed().emplace_back(name, std::move(source));
}

CarCollisionHook::Tokens CarCollisionHook::SubscribeAll(const Listener& listener) {
  Tokens tokens;
  for (auto& [name, source] : Installed())
    if (source.subscribe) tokens.emplace_back(name, source.subscribe(listener));
  return tokens;
}

void CarCollisionHook::UnsubscribeAll(Tokens& tokens) {
  // Matched by name, not position: a source without a subscribe call yields no token, so the two
  // lists can differ in length.
  for (auto& [name, token] : tokens)
    for (auto& entry : Installed())
      if (entry.first == name && entry.second.unsubscribe) entry.second.unsubscribe(token);
  tokens.clear();
}

std::vector<std::string> CarCollisionHook::Sources() {
  std::vector<std::string> names;
  for (auto& entry : Installed()) names.push_back(entry.first);
  return names;
}
