#pragma once
// The fuel display of the in-car display: the fuel icon pulses while the shown tank is empty, and
// every 20th frame onGasolineChanged tells the gauge the shown level (1 without a usable tank).
// The refuel dialog refuels the shown tank through it.
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/scene_event.h"

namespace engine {
class Transform;
}
class Gasoline;

class GasolineUI final : public engine::Behaviour {
 public:
  /// The fuel icon.
  engine::Ref<engine::Transform> indicator;
  float maxScale = 1.2f;
  /// The shown level, every 20th frame.
  engine::SceneEvent<float> onGasolineChanged;
  /// The shown tank; set by the play-scene driver.
  engine::Ref<Gasoline> gasoline;

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  /// Whether a shown tank exists and is enabled, so that a refuel reaches a car.
  bool HasUsableTank() const;
  /// Fills the shown tank and raises the refuel event with CANISTER; nothing without a usable
  /// tank.
  void RefuelByCanister();
  /// Adds half a tank and raises the refuel event with AD_VIDEO; nothing without a usable tank.
  void RefuelByAdReward();
  /// Does nothing.
  void OnRefuel() {}

 private:
  engine::Vector3 originalScale{1, 1, 1};
  float timer = 0;
  bool forwardTimer = true;
};
