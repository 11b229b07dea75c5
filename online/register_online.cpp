#include "online/register_online.h"

#include "core/game_pause.h"
#include "core/scene_switch.h"
#include "engine/net/network.h"
#include "engine/reflect/type_registry.h"

void RegisterOnlineTypes(engine::TypeRegistry& registry) {
  (void)registry;
  // Core asks whether the room client is connected (pause, scene switch) through these hooks.
  GamePause::isMultiplayerConnected = &engine::net::Network::IsConnected;
  SceneSwitch::SetMultiplayerDisconnector(&engine::net::Network::Disconnect);
}
