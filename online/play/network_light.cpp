/*
 * Carries one brightness value per lamp from the owner to its puppets.
 */
#include "online/play/network_light.h"

#include "driving/vexa_light.h"

void NetworkLight::Awake() {
  NetworkComponent::Awake();
  light.Reset(GetComponent<Vexa_Light>());
}

void NetworkLight::OnNexoSerializeView(engine::net::NetworkStream& stream) {
  if (stream.IsWriting()) {
    stream.SendNext(light ? light->LightIntencity : 0.0f);
    return;
  }
  float received = 0;
  // The value is taken before the tick is judged, so the next reader starts at its own block even
  // when this one is refused.
  if (!stream.ReceiveNext(received)) return;
  if (IsSoundTick(stream)) intensity = received;
}

void NetworkLight::LateUpdate() {
  if (!light || !IsPuppet()) return;
  light->LightIntencity = intensity;
  light->Lighting(intensity);
}
