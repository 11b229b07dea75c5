#pragma once
// The stopping place of a gas station: tells the station when the player's car stands on it and
// when it has left (first body collider in, last out; wheels and zones do not count).
#include <vector>

#include "core/collider_trigger.h"
#include "engine/object/ref.h"

namespace engine {
class Collider;
class Renderer;
}  // namespace engine
class GasStation;

class GasStationTrigger final : public TZ::Global::ColliderTrigger {
 public:
  engine::Ref<GasStation> gasStation;
  engine::Ref<engine::Renderer> meshRenderer;

  void Awake() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  bool Counts(engine::Collider& other) const;
  std::vector<engine::Ref<engine::Collider>> inside_;
};
