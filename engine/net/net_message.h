#pragma once
// The typed messages between room clients and servers. Each kind has a fixed list of fields
// (bools, ints, texts, tagged values, property tables, argument lists); the decoder checks every
// length, type, count and text against the limits below and refuses the whole message, with the
// reason, when one fails. What decodes encodes back to exactly the same bytes.
//
// Layout: u8 kind, then the kind's fields in order: bool u8 (0 or 1), int i32, text u16 length +
// UTF-8, value u8 tag + payload, table u16 count + (text key, value) pairs, arguments u8 count +
// values.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/net/room_types.h"
#include "engine/net/rpc_value.h"

namespace engine::net {

/// Limits of the format.
inline constexpr std::size_t kMaxMessageBytes = 32 * 1024;
inline constexpr std::size_t kMaxTickBytes = 1200;
inline constexpr std::size_t kMaxPropertyBytes = 16 * 1024;
inline constexpr std::size_t kMaxArguments = 128;
inline constexpr std::size_t kMaxKeyLength = 64;
inline constexpr std::size_t kMaxNameLength = 128;

/// Message kinds; below 64 a client sends them, from 64 the server does.
enum class Op : std::uint8_t {
  Hello = 1,         // version, nickname, user id, ticket, lockstep slot (-1: none)
  JoinLobby,         // lobby name, lobby type
  LeaveLobby,        //
  GetRoomList,       // lobby name
  JoinRandom,        // lobby name, expected lobby properties, max players
  CreateRoom,        // name, lobby, max players, visible, open, publish user ids, properties, lobby keys
  JoinRoom,          // name, ticket
  LeaveRoom,         // become inactive
  SetRoomProps,      // changes
  SetPlayerProps,    // actor, changes
  SetNickname,       // nickname
  SetMaster,         // actor
  Rpc,               // view, method, target, target actor, arguments
  Tick,              // view, values
  Instantiate,       // prefab, view, position, rotation
  Destroy,           // view
  SetRoomFlags,      // open, visible
  FrameEnd,          // frame
  RequestOwnership,  // view
  TransferOwnership,  // view, new owner
  GetTime,           //
  Welcome = 64,      // server time
  Refused,           // cause, message
  LobbyJoined,       //
  LobbyLeft,         //
  RoomInfo,          // name, players, max players, open, lobby properties, removed
  RoomListEnd,       //
  PlayerInfo,        // actor, nickname, user id, properties
  Joined,            // own actor, name, max players, open, visible, master, properties, lobby keys, created
  OpFailed,          // operation, code, message
  PlayerEntered,     // actor, nickname, user id, properties
  PlayerLeft,        // actor
  RoomPropsChanged,  // sender, changes
  PlayerPropsChanged,  // sender, actor, changes
  NicknameChanged,   // actor, nickname
  MasterChanged,     // actor
  RpcFrom,           // sender, view, method, arguments
  TickFrom,          // sender, view, values
  Instantiated,      // owner, prefab, view, position, rotation
  Destroyed,         // sender, view
  LeftRoom,          //
  RoomFlags,         // open, visible
  Moved,             // host, port, ticket: the room lives on another server
  FrameGo,           // frame
  OwnershipRequested,   // requester, view
  OwnershipTransferred,  // view, new owner, previous owner, news (false: a joiner's replay)
  ServerTime,        // server milliseconds
};

/// The name of a kind ("Hello", ...), for log lines.
const char* OpName(Op op);

/// One field of a message.
using Field = std::variant<bool, std::int32_t, std::string, RpcValue, Properties, std::vector<RpcValue>>;

struct NetMessage {
  Op op = Op::Hello;
  std::vector<Field> fields;

  NetMessage() = default;
  NetMessage(Op kind, std::vector<Field> f) : op(kind), fields(std::move(f)) {}
  /// Field accessors; the decoder has checked the kinds.
  bool Bool(std::size_t i) const { return std::get<bool>(fields[i]); }
  std::int32_t Int(std::size_t i) const { return std::get<std::int32_t>(fields[i]); }
  const std::string& Text(std::size_t i) const { return std::get<std::string>(fields[i]); }
  const RpcValue& Value(std::size_t i) const { return std::get<RpcValue>(fields[i]); }
  const Properties& Props(std::size_t i) const { return std::get<Properties>(fields[i]); }
  const std::vector<RpcValue>& Args(std::size_t i) const { return std::get<std::vector<RpcValue>>(fields[i]); }
  std::vector<RpcValue>& Args(std::size_t i) { return std::get<std::vector<RpcValue>>(fields[i]); }
};

/// The message's bytes; empty (with the reason) when a field is of the wrong kind or a limit
/// is broken.
std::vector<std::uint8_t> EncodeNetMessage(const NetMessage& message, std::string* error = nullptr);

/// The message in the bytes, or none with the reason (oversize, truncated, trailing bytes,
/// unknown kind or tag, a bool other than 0 or 1, bad UTF-8, a limit broken).
[[nodiscard]] std::optional<NetMessage> DecodeNetMessage(std::span<const std::uint8_t> bytes,
                                                         std::string* error = nullptr);

}  // namespace engine::net
