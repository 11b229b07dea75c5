/*
 * Separates the gateway from the online modes: the gateway holds a pointer to this interface and a
 * mode implements it. All operations are pure virtual, so an implementer has to define even those
 * for events it ignores. The small structs carry data for two of the operations.
 */
#pragma once
// The one listener of the online connection: the current online mode hears every room-client
// callback through these operations, in the order things happened.
#include <map>
#include <string>
#include <vector>

#include "engine/net/room_callbacks.h"
#include "engine/net/room_types.h"
#include "engine/net/rpc_value.h"

namespace engine::net {
// Declared only, which is enough for references; an implementer that uses a view has to include
// its header.
class NetworkView;
}

/// One entry of a friend list (the room service keeps none; the operation exists for listeners).
struct FriendInfo {
  std::string userId;
  bool isOnline = false;
  std::string room;
};

/// The answer to a web remote call (the room service makes none).
struct OperationResponse {
  int returnCode = 0;
  std::string message;
};

// Most arguments arrive by reference. Copy whatever is needed after the handler returns, as
// nothing here extends its lifetime.
class IDrivoNetwork {
 public:
  using Player = engine::net::NetPlayer;
  using Properties = engine::net::Properties;
  using DisconnectCause = engine::net::DisconnectCause;

  // Lets a mode be destroyed correctly through a pointer to this interface.
  virtual ~IDrivoNetwork() = default;
  virtual void OnNexoConnectedToMaster() = 0;
  virtual void OnNexoConnected() = 0;
  virtual void OnNexoConnectionFail(DisconnectCause cause) = 0;
  virtual void OnNexoCreatedRoom() = 0;
  virtual void OnNexoCustomAuthenticationFailed(const std::string& debugMessage) = 0;
  virtual void OnNexoCustomAuthenticationResponse(const std::map<std::string, engine::net::RpcValue>& data) = 0;
  // The gateway follows this with OnNexoFailedToConnect, which brings the cause, so cleanup done
  // in both must tolerate running twice.
  virtual void OnNexoDisconnected() = 0;
  virtual void OnNexoFailedToConnect(DisconnectCause cause) = 0;
  virtual void OnNexoJoinedLobby() = 0;
  virtual void OnNexoJoinedRoom() = 0;
  virtual void OnNexoLeftLobby() = 0;
  // The gateway's room and player list are still filled during this call and emptied right after
  // it.
  virtual void OnNexoLeftRoom() = 0;
  virtual void OnNexoLobbyStatisticsUpdate() = 0;
  virtual void OnNexoMasterClientSwitched(const Player& newMasterClient) = 0;
  virtual void OnNexoOwnershipRequest(engine::net::NetworkView& view, const Player& requestingPlayer) = 0;
  virtual void OnNexoOwnershipTransfered(engine::net::NetworkView& view, const Player& previousOwner) = 0;
  virtual void OnCreateNexoRoomFailed(int returnCode, const std::string& message) = 0;
  // During this call DrivoNetwork::PropertiesSender gives the actor who made the change.
  virtual void OnCustomNexoRoomPropertiesChanged(const Properties& changed) = 0;
  virtual void OnInstantiateNexoObject(const engine::net::InstantiationInfo& info) = 0;
  virtual void OnJoinNexoRoomFailed(int returnCode, const std::string& message) = 0;
  virtual void OnMaxCccuReached() = 0;
  // Follows both OnPlayerConnected and OnPlayerDisconnected, for work that is the same either way.
  virtual void OnPlayerActivityChanged(const Player& player) = 0;
  virtual void OnPlayerConnected(const Player& player) = 0;
  virtual void OnPlayerDisconnected(const Player& player) = 0;
  virtual void OnPlayerPropertiesChanged(const Player& player, const Properties& changed) = 0;
  virtual void OnRandomRoomJoinFailed(int returnCode, const std::string& message) = 0;
  virtual void OnNexoRoomListUpdate(const std::vector<engine::net::RoomInfo>& rooms) = 0;
  virtual void OnUpdatedNexoFriendList(const std::vector<FriendInfo>& friends) = 0;
  virtual void OnNexoWebRpcResponse(const OperationResponse& response) = 0;
};
