#pragma once
// A component that hears its world's room client while it is enabled: the base of the game's
// online components (the connection gateway, the online modes). Components of a network-
// instantiated object are also told who made it (NetworkInstantiated).
#include "engine/net/room_callbacks.h"
#include "engine/object/behaviour.h"

namespace engine::net {

class RoomCallbackBehaviour : public Behaviour, public RoomCallbacks {
 public:
  /// Derived classes that override these call the base first.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::net
