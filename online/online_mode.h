#pragma once
// The base of a stay in the online world (free ride is the one kind). It is the connection's
// listener: it turns the player's settings into a room request, connects, joins a matching room
// (equal "map", "key", "language" and size) or creates one, retries after reaching the master
// server or leaving a room, publishes the local player, and ends the stay when the connection
// drops. It is started once and ended once; the play-scene driver ends it on the
// disconnect-online event.
#include <optional>
#include <string>

#include "engine/object/behaviour.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/routine.h"
#include "online/drivo_network.h"
#include "online/i_drivo_network.h"

namespace engine::net {
class NetworkView;
}

class OnlineMode : public engine::Behaviour, public IDrivoNetwork {
 public:
  /// One room request, logged as JSON of its four fields.
  struct RoomState {
    std::string map;
    std::string key;
    std::string language;
    int maxPlayers = 0;
    RoomState() = default;
    RoomState(std::string map_, std::string key_, std::string language_, int maxPlayers_)
        : map(std::move(map_)), key(std::move(key_)), language(std::move(language_)), maxPlayers(maxPlayers_) {}
    void Describe(engine::Fields& f) {
      f("map", map);
      f("key", key);
      f("language", language);
      f("maxPlayers", maxPlayers);
    }
  };

  /// The maximum-players value that means no limit.
  static constexpr int MAX_PLAYERS_NO_LIMIT = 0;
  /// How long the notice of a dropped connection stays, and its fade.
  static constexpr float DISCONNECTED_POPUP_TIME = 8;
  static constexpr float DISCONNECTED_POPUP_FADE = 0.2f;

  /// The request in progress; none when nothing is pending.
  std::optional<RoomState> tempRoom;

  /// Whether the stay has been started and not yet ended.
  bool IsStarted() const { return isStarted; }
  /// When not started: marks it started and runs the start sequence as a routine; else nothing.
  void StartOnline();
  /// When started: stops every routine of the component, runs the end sequence as a new routine
  /// and marks it not started; else nothing.
  void ExitOnline();

  /// Remembers the request and connects, leaves the current room, or joins a random matching
  /// room, whichever comes next.
  void JoinOrCreateRoom(const std::string& map, const std::string& key, const std::string& language, int maxPlayers);
  /// Remembers the request and creates a room named by the server in the lobby "lobby".
  void CreateRoom(const std::string& map, const std::string& key, const std::string& language, int maxPlayers);
  void Disconnect();
  /// The local player's car, cleaned nickname, game-services id and tuning, published.
  virtual void InitializePlayer();

  /// The connection's local player and room (DrivoNetwork's views), or null.
  static DrivoNetwork::NetworkPlayer* CurrentPlayer() { return DrivoNetwork::Player(); }
  static DrivoNetwork::NetworkRoom* CurrentRoom() { return DrivoNetwork::Room(); }
  /// The network view on this object, or null.
  engine::net::NetworkView* nexoView() const;

  // IDrivoNetwork: the retry chain and the log lines; kinds add their steps after the base's.
  void OnNexoConnectedToMaster() override;
  void OnNexoConnected() override;
  void OnNexoConnectionFail(DisconnectCause cause) override;
  void OnNexoCreatedRoom() override;
  void OnNexoCustomAuthenticationFailed(const std::string& debugMessage) override;
  void OnNexoCustomAuthenticationResponse(const std::map<std::string, engine::net::RpcValue>& data) override;
  void OnNexoDisconnected() override;
  void OnNexoFailedToConnect(DisconnectCause cause) override;
  void OnNexoJoinedLobby() override;
  void OnNexoJoinedRoom() override;
  void OnNexoLeftLobby() override;
  void OnNexoLeftRoom() override;
  void OnNexoLobbyStatisticsUpdate() override;
  void OnNexoMasterClientSwitched(const Player& newMasterClient) override;
  void OnNexoOwnershipRequest(engine::net::NetworkView& view, const Player& requestingPlayer) override;
  void OnNexoOwnershipTransfered(engine::net::NetworkView& view, const Player& previousOwner) override;
  void OnCreateNexoRoomFailed(int returnCode, const std::string& message) override;
  void OnCustomNexoRoomPropertiesChanged(const Properties& changed) override;
  void OnInstantiateNexoObject(const engine::net::InstantiationInfo& info) override;
  void OnJoinNexoRoomFailed(int returnCode, const std::string& message) override;
  void OnMaxCccuReached() override;
  void OnPlayerActivityChanged(const Player& player) override;
  void OnPlayerConnected(const Player& player) override;
  void OnPlayerDisconnected(const Player& player) override;
  void OnPlayerPropertiesChanged(const Player& player, const Properties& changed) override;
  void OnRandomRoomJoinFailed(int returnCode, const std::string& message) override;
  void OnNexoRoomListUpdate(const std::vector<engine::net::RoomInfo>& rooms) override;
  void OnUpdatedNexoFriendList(const std::vector<FriendInfo>& friends) override;
  void OnNexoWebRpcResponse(const OperationResponse& response) override;
  /// A failed creation or join: the request is dropped and the stay ends (a stay left without a
  /// room would wait behind its loading screen for ever), with the disconnected notice.
  virtual void OnFailedToJoinRoom();

 protected:
  /// The kind's start sequence (connect, join, spawn the car).
  virtual engine::Routine StartProcessRoutine() = 0;
  /// The kind's end sequence (remove the car, leave the room).
  virtual engine::Routine EndRoutine() = 0;
  /// Every message of the stay goes to the log through here.
  void Log(const std::string& message) const;
  void ShowDisconnectedPopup() const;

  bool isStarted = false;
};
