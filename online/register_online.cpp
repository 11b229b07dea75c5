#include "online/register_online.h"

#include "core/game_pause.h"
#include "core/scene_switch.h"
#include "engine/net/network.h"
#include "engine/reflect/type_registry.h"
#include "online/network_utility.h"
#include "online/profile.h"
#include "online/profile_holder.h"

void RegisterOnlineTypes(engine::TypeRegistry& registry) {
  registry.Register<Profile>("Profile");
  registry.Register<ProfileHolder>("ProfileHolder");
  registry.Register<NetworkUtility>("NetworkUtility");
  // Core asks whether the room client is connected (pause, scene switch) through these hooks.
  GamePause::isMultiplayerConnected = &engine::net::Network::IsConnected;
  SceneSwitch::SetMultiplayerDisconnector(&engine::net::Network::Disconnect);
}
