#pragma once
// The one gateway between the game and the world's room client: it connects announcing the game
// version ("major.minor"), turns the client's callbacks into calls on one listener (the current
// online mode), keeps the local player, the room and its player list for the rest of the game,
// sends remote calls through one guarded and logged operation, and hands the master role on
// when the master's application loses focus. Its views are the current world's.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/room_callbacks.h"
#include "engine/net/room_types.h"
#include "engine/net/rpc_value.h"
#include "engine/object/behaviour.h"
#include "online/i_drivo_network.h"

namespace engine {
class Component;
}
namespace engine::net {
class NetworkView;
class RoomClient;
}  // namespace engine::net

class DrivoNetwork final : public engine::Behaviour, public engine::net::RoomCallbacks {
 public:
  /// A room player with the three properties every player publishes before joining.
  class NetworkPlayer {
   public:
    static constexpr const char* PLAYER_CAR_PROPERTY = "player_car";
    static constexpr const char* TUNING_STATE_PROPERTY = "tuning_state";
    static constexpr const char* SOCIAL_ID_PROPERTY = "social_id";

    /// What Save publishes.
    std::string carId;
    std::string tuningState;
    std::string googlePlayId;
    /// The wrapped player as last seen; the properties are read live from the client.
    engine::net::NetPlayer Player;

    /// None for none; else a record whose fields are copied from the player's properties.
    static std::optional<NetworkPlayer> With(const engine::net::NetPlayer* player);

    /// The player's properties as they stand now; empty text when absent.
    std::string Car() const { return Live().customProperties.Text(PLAYER_CAR_PROPERTY); }
    std::string TuningState() const { return Live().customProperties.Text(TUNING_STATE_PROPERTY); }
    std::string SocialID() const { return Live().customProperties.Text(SOCIAL_ID_PROPERTY); }
    /// Writing sets only the record's own field, which Save publishes.
    void SetCar(std::string value) { carId = std::move(value); }
    void SetTuningState(std::string value) { tuningState = std::move(value); }
    void SetSocialID(std::string value) { googlePlayId = std::move(value); }
    std::string Nickname() const { return Live().nickName; }
    /// Renames the player in the service (only the local player can be renamed).
    void SetNickname(const std::string& nickname);
    bool IsMasterClient() const { return Live().isMasterClient; }
    int ActorNumber() const { return Player.actorNumber; }
    bool IsLocal() const { return Player.isLocal; }
    /// Publishes GenerateProperties as the player's properties; the record itself.
    NetworkPlayer& Save();
    /// "player_car", "social_id" and "tuning_state", in that order.
    engine::net::Properties GenerateProperties() const;

   private:
    engine::net::NetPlayer Live() const;
  };

  /// The room the local player is in.
  class NetworkRoom {
   public:
    static constexpr const char* ROOM_MAP_PROPERTY = "map";
    static constexpr const char* ROOM_KEY_PROPERTY = "key";
    static constexpr const char* ROOM_LANGUAGE_PROPERTY = "language";

    /// The wrapped room as last seen; counts are read live from the client.
    std::optional<engine::net::NetRoom> NexoRoom;

    static NetworkRoom With(const engine::net::NetRoom* room);
    /// The room is full; false for none.
    bool Full() const;
    static engine::net::Properties GenerateRoomProperties(const std::string& map, const std::string& key,
                                                          const std::string& language);
    /// The options of a new room: those properties, listed in lobbies, user ids published, at
    /// most maxPlayers.
    static engine::net::RoomOptions GenerateRoomOptions(const std::string& map, int maxPlayers, const std::string& key,
                                                        const std::string& language);
  };

  /// The listener; null when nobody listens.
  IDrivoNetwork* callbacks = nullptr;

  /// The current world's gateway; made on a new object "DrivoNetwork" when there is none.
  static DrivoNetwork& Instance();
  /// The room, the local player and the room's players (the local one included) of the
  /// current world; none outside a room / before a connection.
  static NetworkRoom* Room();
  static NetworkPlayer* Player();
  static std::vector<engine::net::NetPlayer>& PlayerList();

  /// Where the client connects instead of the process's settings (RoomClient::ConnectUsingSettings:
  /// drivo --rooms, else the process's in-process server); tests give each case its own server.
  static inline std::function<void(engine::net::RoomClient&)> connectUsingSettings;

  /// The text resource naming, one a line, the prefabs other players may instantiate here.
  static constexpr const char* NETWORK_PREFABS = "NetworkPrefabs";
  static std::vector<std::string> NetworkPrefabs();

  /// Makes `listener` the listener, asks the client to connect and sets the game version.
  /// Fails (logged, no version set) when the application version is not "major.minor.patch".
  static bool Connect(IDrivoNetwork* listener);
  /// The application version without its patch number; nothing (logged "Could not parse
  /// version: {0}") for a version that is not three numbers.
  static std::optional<std::string> VersionWithoutPatch();
  static std::optional<std::string> VersionWithoutPatch(const std::string& version);
  /// Clears the listener first, then disconnects: what follows reaches nobody.
  static void Disconnect();
  /// Sends a call on the view of the component's object or its nearest ancestor with one.
  static void RPC(engine::Component& component, const std::string& methodName, engine::net::RpcTarget targetPlayer,
                  bool masterOnly, const std::vector<engine::net::RpcValue>& parameters);
  /// Sends a call, logged "RPC '{0}.{1}' to {2} with args {3}"; nothing (and no line) when not
  /// connected, or master-only from a player who is not the master client.
  static void RPC(engine::net::NetworkView& view, const std::string& methodName, engine::net::RpcTarget targetPlayer,
                  bool masterOnly, const std::vector<engine::net::RpcValue>& parameters);
  /// The room's player with that actor number, else the local player when it has it, else none.
  static const engine::net::NetPlayer* FindPlayer(int playerID);
  /// The world's room client.
  static engine::net::RoomClient& Client();
  /// While a room-property change is being told: the actor who made it, as the server stamped
  /// it (0 otherwise). Shared records trust only their host's changes.
  static int PropertiesSender() { return propertiesSender_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// Losing focus as the master client in a room hands the role to another player.
  void OnApplicationFocus(bool focused) override;

  // The room client's callbacks.
  void OnConnected() override;
  void OnConnectedToMaster() override;
  void OnDisconnected(engine::net::DisconnectCause cause) override;
  void OnJoinedLobby() override;
  void OnLeftLobby() override;
  void OnRoomListUpdate(const std::vector<engine::net::RoomInfo>& rooms) override;
  void OnLobbyStatisticsUpdate() override;
  void OnCreatedRoom() override;
  void OnCreateRoomFailed(int code, const std::string& message) override;
  void OnJoinedRoom() override;
  void OnJoinRoomFailed(int code, const std::string& message) override;
  void OnJoinRandomFailed(int code, const std::string& message) override;
  void OnLeftRoom() override;
  void OnPlayerEnteredRoom(const engine::net::NetPlayer& player) override;
  void OnPlayerLeftRoom(const engine::net::NetPlayer& player) override;
  void OnRoomPropertiesUpdate(const engine::net::Properties& changed, int sender) override;
  void OnPlayerPropertiesUpdate(const engine::net::NetPlayer& player, const engine::net::Properties& changed,
                                int sender) override;
  void OnMasterClientSwitched(const engine::net::NetPlayer& newMaster) override;
  void OnOwnershipRequest(engine::net::NetworkView& view, const engine::net::NetPlayer& requester) override;
  void OnOwnershipTransfered(engine::net::NetworkView& view, const engine::net::NetPlayer& previousOwner) override;

 private:
  bool listening_ = false;
  static inline int propertiesSender_ = 0;
};
