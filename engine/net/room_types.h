#pragma once
// The records a room client hands the game: property tables, players, rooms and the room list,
// the options of a new room, lobbies, and why a connection ended or an operation failed.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/rpc_value.h"

namespace engine::net {

/// A table of custom properties (of a room or a player), kept in the order keys were added.
class Properties {
 public:
  Properties() = default;
  Properties(std::initializer_list<std::pair<std::string, RpcValue>> entries);

  /// Sets or replaces `key` (a replaced key keeps its place).
  void Set(const std::string& key, RpcValue value);
  /// The value under `key`, or null.
  const RpcValue* Find(const std::string& key) const;
  /// The text under `key`; empty when absent or not text.
  std::string Text(const std::string& key) const;
  bool Contains(const std::string& key) const { return Find(key) != nullptr; }
  /// Removes `key`; false when absent.
  bool Remove(const std::string& key);
  /// Sets every entry of `changes` (in their order).
  void Merge(const Properties& changes);
  /// Whether every entry of `expected` is here with an equal value (an empty table matches all).
  bool Matches(const Properties& expected) const;
  bool Empty() const { return entries_.empty(); }
  std::size_t Size() const { return entries_.size(); }
  const std::vector<std::pair<std::string, RpcValue>>& Entries() const { return entries_; }
  /// A short text form for log lines: {map=3, key="free_ride"}.
  std::string ToText() const;

  friend bool operator==(const Properties& a, const Properties& b) { return a.entries_ == b.entries_; }

 private:
  std::vector<std::pair<std::string, RpcValue>> entries_;
};

/// One player of the current room as the client knows it.
struct NetPlayer {
  /// Unique in a room; from 1; 0 before the player is in a room.
  int actorNumber = 0;
  std::string nickName;
  /// The player's game-services id, published when the room was created to publish user ids.
  std::string userId;
  Properties customProperties;
  bool isLocal = false;
  bool isMasterClient = false;
};

/// The room the client is in.
struct NetRoom {
  /// Given by the server when the creator named none.
  std::string name;
  int playerCount = 0;
  /// 0: no limit.
  std::uint8_t maxPlayers = 0;
  bool isOpen = true;
  /// A room not visible is never listed and never joined at random.
  bool isVisible = true;
  Properties customProperties;
  /// The property keys matchmaking and room lists see.
  std::vector<std::string> propertiesListedInLobby;
  int masterClientId = 0;
};

/// One entry of a room list: what a lobby shows of a room (possibly on another server).
struct RoomInfo {
  std::string name;
  int playerCount = 0;
  std::uint8_t maxPlayers = 0;
  bool isOpen = true;
  /// The lobby-listed properties only.
  Properties customProperties;
  /// The entry tells that the room is gone.
  bool removedFromList = false;
};

/// What a created room is like.
struct RoomOptions {
  std::uint8_t maxPlayers = 0;
  bool isVisible = true;
  bool isOpen = true;
  Properties customRoomProperties;
  std::vector<std::string> customRoomPropertiesForLobby;
  bool publishUserId = false;
};

/// The lobby kinds the server knows; matching and listing are the same for both.
enum class LobbyType : std::uint8_t { Default, AsyncRandomLobby };

/// A named lobby of rooms.
struct TypedLobby {
  std::string name;
  LobbyType type = LobbyType::Default;
};

/// Why the client is no longer connected.
enum class DisconnectCause : std::uint8_t {
  None,
  DisconnectByClientLogic,
  ExceptionOnConnect,
  ClientTimeout,
  ServerTimeout,
  DisconnectByServerLogic,
  InvalidVersion,
  MaxCcuReached,
  InvalidTicket,
};
/// The cause's name ("DisconnectByClientLogic", ...), for log lines.
const char* DisconnectCauseName(DisconnectCause cause);

/// Return codes of failed room operations.
namespace ErrorCode {
inline constexpr int NoRandomMatchFound = 1;
inline constexpr int GameFull = 2;
inline constexpr int GameClosed = 3;
inline constexpr int GameDoesNotExist = 4;
inline constexpr int GameIdAlreadyExists = 5;
inline constexpr int ServerFull = 6;
inline constexpr int OperationNotAllowedInCurrentState = 7;
inline constexpr int InvalidOperation = 8;
}  // namespace ErrorCode

/// Where a client is in its connection.
enum class ClientState : std::uint8_t {
  Disconnected,
  Connecting,
  ConnectedToMaster,
  Joining,
  Joined,
  Leaving,
};

}  // namespace engine::net
