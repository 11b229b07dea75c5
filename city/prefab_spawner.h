#pragma once
// Shows a pooled copy of a template while the active camera is within spawnDistance, and gives
// it back to the pool once the camera is farther, so detailed scenery exists only near the player.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

class PrefabSpawner final : public engine::Behaviour {
 public:
  /// Real seconds a hidden copy waits in the pool.
  static constexpr float POOL_CACHE_TIME = 10;

  /// Metres: the copy exists while the camera is at most this far.
  float spawnDistance = 500;
  engine::Prefab* prefab = nullptr;
  /// The copy shown, or none.
  engine::Ref<engine::GameObject> instantiatedPrefab;

  /// The distance the latest spawner computed in its latest step (shared by all spawners).
  static inline float distance = 0;

  /// A copy is alive (one destroyed by someone else counts as not shown).
  bool IsShown() const { return static_cast<bool>(instantiatedPrefab); }
  /// Places a pooled copy at the spawner's pose, under it.
  void Show();
  /// Gives the copy back to the pool.
  void Hide();

  void Describe(engine::Fields& f) override;
  void FixedUpdate() override;
};
