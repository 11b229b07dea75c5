#pragma once
// Counts how long the player stays under water, on foot or in a car, from the reports of the
// water volumes; after drowningTime seconds without surfacing shows the death screen and
// raises GlobalEvents::onPlayerDrowned. Deactivating its object resets it.
#include "core/gui_group.h"
#include "engine/object/behaviour.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/world_event.h"

namespace engine {
class Collider;
}

class GameController;

class DrowningController : public engine::Behaviour {
 public:
  /// Raised on every state update with whether the player is drowning.
  static inline engine::WorldEvent<bool, DrowningController*> onPlayerDrowningStateChanged;

  engine::LayerMask playerLayer;
  engine::LayerMask carLayer;
  /// The death screen.
  engine::Ref<GUIGroup> drownedUI;
  /// Seconds under water until the player drowns.
  float drowningTime = 5;

  bool IsPlayerAboveWater = false;
  bool IsPlayerUnderWater = false;
  bool IsPlayerDrowned = false;
  /// Seconds of drowning so far.
  float DrowningTimer = 0;
  /// The scene's driver, looked up when enabled.
  engine::Ref<GameController> gameController;

  bool IsPlayerDrowning() const { return IsPlayerUnderWater && !IsPlayerAboveWater; }
  float DrowningProgress() const { return DrowningTimer / drowningTime; }

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// The under-water volume's report.
  void OnPlayerUnderWater(bool isUnderWater, engine::Collider& c);
  /// The surface volume's report.
  void OnPlayerAboveWater(bool isAboveWater, engine::Collider& c);

 private:
  bool Counts(const engine::Collider& c) const;
  void UpdateState();
  engine::Routine DrownLater();
  void Drown();
};
