#pragma once
// What a room client tells the game, at the start of a frame, in the order things happened.
// Every method does nothing by default; a listener overrides what it needs.
#include <string>
#include <vector>

#include "engine/net/room_types.h"

namespace engine::net {

class NetworkView;

/// Who made a network-instantiated object, and when (server milliseconds).
struct InstantiationInfo {
  int sender = 0;
  NetworkView* view = nullptr;
  int timestamp = 0;
};

/// A component of a network-instantiated object that wants to know who made it; told once the
/// object stands, on every copy.
class NetworkInstantiated {
 public:
  virtual ~NetworkInstantiated() = default;
  virtual void OnNetworkInstantiate(const InstantiationInfo& info) = 0;
};

class RoomCallbacks {
 public:
  virtual ~RoomCallbacks() = default;
  /// The link to the server is up and the handshake passed.
  virtual void OnConnected() {}
  /// The client can match, create and list rooms (after connecting and after leaving a room).
  virtual void OnConnectedToMaster() {}
  virtual void OnDisconnected(DisconnectCause /*cause*/) {}
  virtual void OnJoinedLobby() {}
  virtual void OnLeftLobby() {}
  virtual void OnRoomListUpdate(const std::vector<RoomInfo>& /*rooms*/) {}
  virtual void OnLobbyStatisticsUpdate() {}
  virtual void OnCreatedRoom() {}
  virtual void OnCreateRoomFailed(int /*code*/, const std::string& /*message*/) {}
  virtual void OnJoinedRoom() {}
  virtual void OnJoinRoomFailed(int /*code*/, const std::string& /*message*/) {}
  virtual void OnJoinRandomFailed(int /*code*/, const std::string& /*message*/) {}
  virtual void OnLeftRoom() {}
  virtual void OnPlayerEnteredRoom(const NetPlayer& /*player*/) {}
  virtual void OnPlayerLeftRoom(const NetPlayer& /*player*/) {}
  /// `sender` is the actor that changed them, as the server stamped it.
  virtual void OnRoomPropertiesUpdate(const Properties& /*changed*/, int /*sender*/) {}
  virtual void OnPlayerPropertiesUpdate(const NetPlayer& /*player*/, const Properties& /*changed*/, int /*sender*/) {}
  virtual void OnMasterClientSwitched(const NetPlayer& /*newMaster*/) {}
  virtual void OnOwnershipRequest(NetworkView& /*view*/, const NetPlayer& /*requester*/) {}
  virtual void OnOwnershipTransfered(NetworkView& /*view*/, const NetPlayer& /*previousOwner*/) {}
};

}  // namespace engine::net
