#pragma once
// A scene object whose position and rotation the view's owner sets and every copy takes at once.
#include "engine/net/network_stream.h"
#include "online/play/network_object.h"

class NetworkTransform final : public NetworkObject, public engine::net::NetworkObserved {
 public:
  void OnNexoSerializeView(engine::net::NetworkStream& stream) override;
};
