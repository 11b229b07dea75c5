#include "online/register_online.h"

#include "car_model/car_number_text.h"
#include "car_model/lock_services.h"
#include "car_model/paint_decal.h"
#include "core/game_pause.h"
#include "core/scene_switch.h"
#include "engine/net/network.h"
#include "engine/reflect/type_registry.h"
#include "online/bad_words_filter_proxy.h"
#include "online/chat_message_holder.h"
#include "online/chat_ui.h"
#include "online/drivo_network.h"
#include "online/network_players_text.h"
#include "online/online_free_ride.h"
#include "online/online_free_ride_spawner.h"
#include "online/online_free_ride_ui.h"
#include "online/online_proxy.h"
#include "online/multiplayer_connection_ui_dialog.h"
#include "online/network_ui.h"
#include "online/network_utility.h"
#include "online/online_language_dropdown.h"
#include "online/profile.h"
#include "online/profile_holder.h"
#include "online/toggle_template.h"

void RegisterOnlineTypes(engine::TypeRegistry& registry) {
  registry.Register<Profile>("Profile");
  registry.Register<ProfileHolder>("ProfileHolder");
  registry.Register<NetworkUtility>("NetworkUtility");
  registry.Register<TZ::BadWordsFilter::BadWordsFilterProxy>("BadWordsFilterProxy");
  registry.Register<MultiplayerConnectionUIDialog>("MultiplayerConnectionUIDialog");
  registry.Register<OnlineLanguageDropdown>("OnlineLanguageDropdown");
  registry.Register<NetworkUI>("NetworkUI");
  registry.Register<ToggleTemplate>("ToggleTemplate");
  registry.Register<DrivoNetwork>("DrivoNetwork");
  registry.Register<OnlineProxy>("OnlineProxy");
  registry.Register<OnlineFreeRideUI>("OnlineFreeRideUI");
  registry.Register<OnlineFreeRide>("OnlineFreeRide");
  registry.Register<TZ::Online::NetworkTrigger>("NetworkTrigger");
  registry.Register<ChatUI>("ChatUI");
  registry.Register<ChatMessageHolder>("ChatMessageHolder");
  registry.Register<NetworkPlayersText>("NetworkPlayersText");

  // Core asks whether the room client is connected (pause, scene switch) through these hooks.
  GamePause::isMultiplayerConnected = &engine::net::Network::IsConnected;
  SceneSwitch::SetMultiplayerDisconnector(&engine::net::Network::Disconnect);
  // Texts a player shows to others pass the word filter where they are shown: plates and text
  // decals here, names and chat in the online screens.
  CarNumberText::SetWordFilter([](const std::string& text) { return TZ::BadWordsFilter::BadWordsFilterExtensions::ReplaceBadWords(text); });
  PaintDecal::SetTextFilter([](std::string_view text) { return TZ::BadWordsFilter::BadWordsFilterExtensions::ReplaceBadWords(text); });
  // The social lock compares the signed-in account's address.
  LockServices::SetUserEmailProvider(&NetworkUtility::GetUserEmail);
}
