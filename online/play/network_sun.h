#pragma once
// The sun of the online scene, turned by the view's owner and followed at once by every copy.
#include "engine/net/network_stream.h"
#include "online/play/network_object.h"

class NetworkSun final : public NetworkObject, public engine::net::NetworkObserved {
 public:
  void OnNexoSerializeView(engine::net::NetworkStream& stream) override;
};
