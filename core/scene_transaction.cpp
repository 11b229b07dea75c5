/*
 * Keeps one bag of values per engine world; the mutators return the bag itself so that calls can
 * be chained.
 */
#include "core/scene_transaction.h"

#include "engine/runtime/world_local.h"

namespace {
struct Bag {
  SceneTransaction transaction;
};
}  // namespace

SceneTransaction& SceneTransaction::Instance() { return engine::WorldLocal<Bag>().transaction; }

SceneTransaction& SceneTransaction::Remove(std::string_view key) {
  // The transparent comparison finds a string_view without building a std::string; a missing key
  // changes nothing.
  if (auto it = data.find(key); it != data.end()) data.erase(it);
  return *this;
}

SceneTransaction& SceneTransaction::Clear() {
  data.clear();
  return *this;
}
