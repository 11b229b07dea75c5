#pragma once
// A sound of an online car: the owner's copy sends whether it plays, its volume and pitch; a
// puppet starts or pauses it at once (never rewinding it) and eases volume and pitch.
#include "online/play/network_component.h"

namespace engine {
class AudioSource;
}

class NetworkAudioSource final : public NetworkComponent {
 public:
  static constexpr float INTERPOLATION_SPEED = 10;
  engine::Ref<engine::AudioSource> source;
  float volume = 1;
  float pitch = 1;

  void OnEnable() override;
  void Update() override;
  void OnNexoSerializeView(engine::net::NetworkStream& stream) override;
};
