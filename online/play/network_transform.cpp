/*
 * Sends position and then Euler angles, and reads them in that order; neither is applied unless
 * both arrive and IsSoundTick accepts the stream.
 */
#include "online/play/network_transform.h"

#include "engine/object/transform.h"
#include "online/play/network_component.h"

void NetworkTransform::OnNexoSerializeView(engine::net::NetworkStream& stream) {
  if (stream.IsWriting()) {
    stream.SendNext(transform().Position());
    stream.SendNext(transform().EulerAngles());
    return;
  }
  engine::Vector3 position, euler;
  if (!stream.ReceiveNext(position) || !stream.ReceiveNext(euler)) return;
  if (!NetworkComponent::IsSoundTick(stream)) return;
  transform().SetPosition(position);
  transform().SetEulerAngles(euler);
}
