#pragma once
// The horn of another player's car: every fifth frame it sounds or falls silent to match what
// the car's condition manager last heard from the owner.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine::net {
class NetworkView;
}
class Horn;
class NetworkConditionManager;

class NetworkHornAudio final : public engine::Behaviour {
 public:
  engine::Ref<Horn> horn;
  engine::Ref<NetworkConditionManager> networkManager;
  engine::Ref<engine::net::NetworkView> pv;

  void Awake() override;
  void Update() override;
};
