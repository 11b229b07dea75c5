#pragma once
// A room client's link to a server: messages out on the reliable ordered channel or the
// unreliable sequenced one, and what came back, in order. The in-process server and ENet give
// one each.
#include <cstdint>
#include <vector>

#include "engine/net/room_types.h"

namespace engine::net {

/// One thing that happened on a link.
struct LinkEvent {
  enum class Kind : std::uint8_t { Opened, Message, Closed };
  Kind kind = Kind::Message;
  std::vector<std::uint8_t> bytes;
  DisconnectCause cause = DisconnectCause::None;
};

class ClientTransport {
 public:
  virtual ~ClientTransport() = default;
  /// Queues a message; nothing once the link is closed.
  virtual void Send(std::vector<std::uint8_t> bytes, bool reliable) = 0;
  /// Moves what arrived since the last poll into `out`, in order (and sends what is queued).
  virtual void Poll(std::vector<LinkEvent>& out) = 0;
  /// Sends what is queued now (between polls).
  virtual void Flush() {}
  /// Closes the link; no Closed event follows for a link the client closed itself.
  virtual void Close() = 0;
};

}  // namespace engine::net
