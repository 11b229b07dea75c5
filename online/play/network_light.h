#pragma once
// A lamp of an online car: the owner's copy sends its brightness; on a puppet the received value
// is shown after the lamp's own update, so it wins over what the lamp worked out.
#include "online/play/network_component.h"

class Vexa_Light;

class NetworkLight final : public NetworkComponent {
 public:
  engine::Ref<Vexa_Light> light;
  float intensity = 0;

  void Awake() override;
  void LateUpdate() override;
  void OnNexoSerializeView(engine::net::NetworkStream& stream) override;
};
