/*
 * Sends the object's Euler angles when the stream writes, and applies received ones only if
 * IsSoundTick accepts the stream.
 */
#include "online/play/network_sun.h"

#include "engine/object/transform.h"
#include "online/play/network_component.h"

void NetworkSun::OnNexoSerializeView(engine::net::NetworkStream& stream) {
  if (stream.IsWriting()) {
    stream.SendNext(transform().EulerAngles());
    return;
  }
  engine::Vector3 euler;
  if (!stream.ReceiveNext(euler)) return;
  if (NetworkComponent::IsSoundTick(stream)) transform().SetEulerAngles(euler);
}
