/*
 * Turns typed messages into bytes and back, with both directions driven by one table that spells
 * each kind's fields as a string of letters. The encoder tests each field against its letter
 * before writing it, and the decoder walks the same string to know what to read next, so they
 * share one layout. A new kind needs an entry in the schema and in the name table; a new letter
 * needs a case in both walks and in the encoder's type test.
 */
#include "engine/net/net_message.h"

#include <fmt/format.h>

#include "engine/net/wire.h"

namespace engine::net {
namespace {

// B bool, I int, T text, V value, P property table, A argument list.
const char* Schema(Op op) {
  // An empty string is a known kind without fields, sent as its kind byte alone; null means no
  // such kind. Rpc's "ITIIA" with the method "Honk" and no arguments takes 1 + 4 + (2 + 4) + 4 + 4
  // + 1 = 20 bytes.
  switch (op) {
    case Op::Hello: return "TTTTI";
    case Op::JoinLobby: return "TI";
    case Op::LeaveLobby: return "";
    case Op::GetRoomList: return "T";
    case Op::JoinRandom: return "TPI";
    case Op::CreateRoom: return "TTIBBBPA";
    case Op::JoinRoom: return "TT";
    case Op::LeaveRoom: return "B";
    case Op::SetRoomProps: return "P";
    case Op::SetPlayerProps: return "IP";
    case Op::SetNickname: return "T";
    case Op::SetMaster: return "I";
    case Op::Rpc: return "ITIIA";
    case Op::Tick: return "IA";
    case Op::Instantiate: return "TIVV";
    case Op::Destroy: return "I";
    case Op::SetRoomFlags: return "BB";
    case Op::FrameEnd: return "I";
    case Op::RequestOwnership: return "I";
    case Op::TransferOwnership: return "II";
    case Op::GetTime: return "";
    case Op::Welcome: return "I";
    case Op::Refused: return "IT";
    case Op::LobbyJoined: return "";
    case Op::LobbyLeft: return "";
    case Op::RoomInfo: return "TIIBPB";
    case Op::RoomListEnd: return "";
    case Op::PlayerInfo: return "ITTP";
    case Op::Joined: return "ITIBBIPAB";
    case Op::OpFailed: return "IIT";
    case Op::PlayerEntered: return "ITTP";
    case Op::PlayerLeft: return "I";
    case Op::RoomPropsChanged: return "IP";
    case Op::PlayerPropsChanged: return "IIP";
    case Op::NicknameChanged: return "IT";
    case Op::MasterChanged: return "I";
    case Op::RpcFrom: return "IITA";
    case Op::TickFrom: return "IIA";
    case Op::Instantiated: return "ITIVV";
    case Op::Destroyed: return "II";
    case Op::LeftRoom: return "";
    case Op::RoomFlags: return "BB";
    case Op::Moved: return "TIT";
    case Op::FrameGo: return "I";
    case Op::OwnershipRequested: return "II";
    case Op::OwnershipTransferred: return "IIIB";
    case Op::ServerTime: return "I";
  }
  // Reached for byte values that no enumerator names, such as 0 or the gap from 22 to 63. Having
  // no default label lets compilers that check enum switches point out a kind not listed.
  return nullptr;
}

bool IsTick(Op op) { return op == Op::Tick || op == Op::TickFrom; }

// The count is narrowed without a check here: an entry takes at least 3 bytes (a text length and a
// tag), so a table too big for 16 bits also breaks the caller's byte limit and is refused.
void WriteProps(wire::Writer& w, const Properties& props) {
  w.U16(static_cast<std::uint16_t>(props.Size()));
  for (const auto& [key, value] : props.Entries()) {
    w.Text(key);
    w.Value(value);
  }
}

}  // namespace

const char* OpName(Op op) {
  switch (op) {
    case Op::Hello: return "Hello";
    case Op::JoinLobby: return "JoinLobby";
    case Op::LeaveLobby: return "LeaveLobby";
    case Op::GetRoomList: return "GetRoomList";
    case Op::JoinRandom: return "JoinRandom";
    case Op::CreateRoom: return "CreateRoom";
    case Op::JoinRoom: return "JoinRoom";
    case Op::LeaveRoom: return "LeaveRoom";
    case Op::SetRoomProps: return "SetRoomProps";
    case Op::SetPlayerProps: return "SetPlayerProps";
    case Op::SetNickname: return "SetNickname";
    case Op::SetMaster: return "SetMaster";
    case Op::Rpc: return "Rpc";
    case Op::Tick: return "Tick";
    case Op::Instantiate: return "Instantiate";
    case Op::Destroy: return "Destroy";
    case Op::SetRoomFlags: return "SetRoomFlags";
    case Op::FrameEnd: return "FrameEnd";
    case Op::RequestOwnership: return "RequestOwnership";
    case Op::TransferOwnership: return "TransferOwnership";
    case Op::GetTime: return "GetTime";
    case Op::Welcome: return "Welcome";
    case Op::Refused: return "Refused";
    case Op::LobbyJoined: return "LobbyJoined";
    case Op::LobbyLeft: return "LobbyLeft";
    case Op::RoomInfo: return "RoomInfo";
    case Op::RoomListEnd: return "RoomListEnd";
    case Op::PlayerInfo: return "PlayerInfo";
    case Op::Joined: return "Joined";
    case Op::OpFailed: return "OpFailed";
    case Op::PlayerEntered: return "PlayerEntered";
    case Op::PlayerLeft: return "PlayerLeft";
    case Op::RoomPropsChanged: return "RoomPropsChanged";
    case Op::PlayerPropsChanged: return "PlayerPropsChanged";
    case Op::NicknameChanged: return "NicknameChanged";
    case Op::MasterChanged: return "MasterChanged";
    case Op::RpcFrom: return "RpcFrom";
    case Op::TickFrom: return "TickFrom";
    case Op::Instantiated: return "Instantiated";
    case Op::Destroyed: return "Destroyed";
    case Op::LeftRoom: return "LeftRoom";
    case Op::RoomFlags: return "RoomFlags";
    case Op::Moved: return "Moved";
    case Op::FrameGo: return "FrameGo";
    case Op::OwnershipRequested: return "OwnershipRequested";
    case Op::OwnershipTransferred: return "OwnershipTransferred";
    case Op::ServerTime: return "ServerTime";
  }
  return "?";
}

std::vector<std::uint8_t> EncodeNetMessage(const NetMessage& message, std::string* error) {
  // An empty vector can stand for failure because a message that encodes has at least its kind
  // byte. Bytes already written to the local writer are dropped with it.
  const auto refuse = [&](std::string why) {
    if (error) *error = std::move(why);
    return std::vector<std::uint8_t>{};
  };
  const char* schema = Schema(message.op);
  if (!schema) return refuse(fmt::format("unknown message kind {}", static_cast<int>(message.op)));
  if (message.fields.size() != std::char_traits<char>::length(schema))
    return refuse(fmt::format("{} fields for {}", message.fields.size(), OpName(message.op)));
  wire::Writer w;
  w.U8(static_cast<std::uint8_t>(message.op));
  for (std::size_t i = 0; schema[i]; ++i) {
    const Field& f = message.fields[i];
    const char kind = schema[i];
    // The variant must hold exactly the type the letter names; nothing is converted, so a bool
    // given for an 'I' is refused. It also means the std::get calls below cannot throw.
    const bool fits = (kind == 'B' && std::holds_alternative<bool>(f)) || (kind == 'I' && std::holds_alternative<std::int32_t>(f)) ||
                      (kind == 'T' && std::holds_alternative<std::string>(f)) || (kind == 'V' && std::holds_alternative<RpcValue>(f)) ||
                      (kind == 'P' && std::holds_alternative<Properties>(f)) ||
                      (kind == 'A' && std::holds_alternative<std::vector<RpcValue>>(f));
    if (!fits) return refuse(fmt::format("field {} of {} is of another kind", i, OpName(message.op)));
    switch (kind) {
      case 'B': w.U8(std::get<bool>(f) ? 1 : 0); break;
      case 'I': w.U32(static_cast<std::uint32_t>(std::get<std::int32_t>(f))); break;
      case 'T': {
        const std::string& s = std::get<std::string>(f);
        // The length prefix has 16 bits, so 65535 is the longest text it can state.
        if (s.size() > 0xFFFF) return refuse("a text over 65535 bytes");
        w.Text(s);
        break;
      }
      case 'V': w.Value(std::get<RpcValue>(f)); break;
      case 'P': {
        // Measured from before the entry count, so its 2 bytes are part of the 16384 allowed; the
        // decoder measures from the same point.
        const std::size_t start = w.out.size();
        WriteProps(w, std::get<Properties>(f));
        if (w.out.size() - start > kMaxPropertyBytes)
          return refuse(fmt::format("properties of {} bytes, at most {}", w.out.size() - start, kMaxPropertyBytes));
        break;
      }
      case 'A': {
        const auto& args = std::get<std::vector<RpcValue>>(f);
        // Tested before the count is narrowed to one byte, where 256 would become 0.
        if (args.size() > kMaxArguments) return refuse(fmt::format("{} arguments, at most {}", args.size(), kMaxArguments));
        w.U8(static_cast<std::uint8_t>(args.size()));
        for (const RpcValue& v : args) w.Value(v);
        break;
      }
    }
  }
  // The total includes the kind byte and is known only once the fields are written. A tick of 1201
  // bytes is refused, though an Rpc of that size passes.
  const std::size_t limit = IsTick(message.op) ? kMaxTickBytes : kMaxMessageBytes;
  if (w.out.size() > limit) return refuse(fmt::format("{} of {} bytes, at most {}", OpName(message.op), w.out.size(), limit));
  // The buffer is a member of the writer, not a local variable, so without the move it would be
  // copied.
  return std::move(w.out);
}

std::optional<NetMessage> DecodeNetMessage(std::span<const std::uint8_t> bytes, std::string* error) {
  const auto bad = [&](std::string why) {
    if (error) *error = std::move(why);
    return std::optional<NetMessage>{};
  };
  if (bytes.empty()) return bad("no bytes");
  if (bytes.size() > kMaxMessageBytes) return bad(fmt::format("{} bytes, at most {}", bytes.size(), kMaxMessageBytes));
  // Op has a fixed one-byte underlying type, so converting a byte that no enumerator names is
  // defined; Schema then turns it down.
  const Op op = static_cast<Op>(bytes[0]);
  const char* schema = Schema(op);
  if (!schema) return bad(fmt::format("unknown message kind {}", bytes[0]));
  if (IsTick(op) && bytes.size() > kMaxTickBytes)
    return bad(fmt::format("a tick of {} bytes, at most {}", bytes.size(), kMaxTickBytes));
  wire::Reader r(bytes.subspan(1));
  NetMessage m;
  m.op = op;
  // Meant for use right after a read that returned false, when the reader holds the reason.
  const auto failed = [&] { return bad(fmt::format("{}: {}", OpName(op), r.Error())); };
  for (std::size_t i = 0; schema[i]; ++i) {
    switch (schema[i]) {
      case 'B': {
        std::uint8_t b = 0;
        if (!r.U8(b)) return failed();
        // A 2 taken as true would encode back as 1, which would break the rule that a decoded
        // message reproduces its bytes.
        if (b > 1) return bad(fmt::format("{}: field {} is a bool of value {}", OpName(op), i, b));
        m.fields.emplace_back(b == 1);
        break;
      }
      case 'I': {
        std::int32_t n = 0;
        if (!r.I32(n)) return failed();
        m.fields.emplace_back(n);
        break;
      }
      case 'T': {
        std::string s;
        if (!r.Text(s, kMaxMessageBytes)) return failed();
        m.fields.emplace_back(std::move(s));
        break;
      }
      case 'V': {
        RpcValue v;
        if (!r.Value(v, kMaxMessageBytes)) return failed();
        m.fields.emplace_back(std::move(v));
        break;
      }
      case 'P': {
        const std::size_t start = r.At();
        std::uint16_t n = 0;
        if (!r.U16(n)) return failed();
        Properties props;
        for (int k = 0; k < n; ++k) {
          std::string key;
          RpcValue v;
          if (!r.Text(key, kMaxKeyLength) || !r.Value(v, kMaxPropertyBytes)) return failed();
          if (key.empty()) return bad(fmt::format("{}: an empty property key", OpName(op)));
          // Two entries under one key would end up as one in the table, and the message would not
          // encode back to the same bytes.
          if (props.Contains(key)) return bad(fmt::format("{}: property \"{}\" twice", OpName(op), key));
          props.Set(key, std::move(v));
          // Stops at the first entry that crosses the limit instead of reading up to 65535 of
          // them. The break leaves only the loop, so the test after it does the refusing.
          if (r.At() - start > kMaxPropertyBytes) break;
        }
        if (r.At() - start > kMaxPropertyBytes)
          return bad(fmt::format("{}: properties over {} bytes", OpName(op), kMaxPropertyBytes));
        m.fields.emplace_back(std::move(props));
        break;
      }
      case 'A': {
        std::uint8_t n = 0;
        if (!r.U8(n)) return failed();
        // The byte can state up to 255, so the count is checked before the vector is sized from
        // it.
        if (n > kMaxArguments) return bad(fmt::format("{}: {} arguments, at most {}", OpName(op), n, kMaxArguments));
        std::vector<RpcValue> args(n);
        for (RpcValue& v : args)
          if (!r.Value(v, kMaxMessageBytes)) return failed();
        m.fields.emplace_back(std::move(args));
        break;
      }
    }
  }
  // The fields must use up the input exactly: a GetTime message of 2 bytes is refused, since its
  // schema is empty and 1 byte is left.
  if (r.Left() != 0) return bad(fmt::format("{}: {} bytes after the message", OpName(op), r.Left()));
  return m;
}

}  // namespace engine::net
