/*
 * Rewrites a Text component in every LateUpdate with the room's player count and limit, such as "3
 * / 8".
 */
#include "online/network_players_text.h"

#include "engine/log/format.h"
#include "engine/net/room_client.h"
#include "engine/object/game_object.h"
#include "engine/widgets/text.h"
#include "online/drivo_network.h"

void NetworkPlayersText::Awake() { text.Reset(GetComponent<engine::Text>()); }

void NetworkPlayersText::LateUpdate() {
  if (!text) return;
  engine::net::RoomClient& client = DrivoNetwork::Client();
  // The room is asked for only while connected; otherwise the dash is shown.
  const engine::net::NetRoom* room = client.IsConnected() ? client.CurrentRoom() : nullptr;
  text->text = room ? engine::Format("{0} / {1}", room->playerCount, static_cast<int>(room->maxPlayers)) : "-";
}
