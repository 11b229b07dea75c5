#pragma once
// A room server inside the process: clients of any world connect to it through in-process links
// that can be made to behave like a network (latency, loss, reordering and duplication of the
// unreliable channel; the reliable one is only delayed). With the defaults a message is handled
// at once, so tests run in step with the frames.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/net/client_transport.h"
#include "engine/net/room_server.h"

namespace engine::net {

/// How an in-process link misbehaves.
struct LinkConditions {
  /// One-way delay in seconds.
  double latency = 0;
  /// Chances (0..1) that an unreliable message is lost, swapped with the next, or sent twice.
  double loss = 0;
  double reorder = 0;
  double duplication = 0;
};

class InProcessServer {
 public:
  explicit InProcessServer(RoomServerOptions options = {});
  ~InProcessServer();
  InProcessServer(const InProcessServer&) = delete;
  InProcessServer& operator=(const InProcessServer&) = delete;

  /// A new link to the server (the link opens on the first poll).
  std::unique_ptr<ClientTransport> Connect();
  RoomServer& Core() { return *core_; }
  const RoomServer& Core() const { return *core_; }
  /// Applies to links made afterwards and to messages sent from now on.
  void SetConditions(const LinkConditions& conditions) { conditions_ = conditions; }
  /// The clock in seconds (default: the steady clock); tests steer it.
  void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }
  double Now() const;
  /// Delivers whatever is due.
  void Pump();
  /// Cuts every link at once, as a crashed server would (clients see the link close).
  void Crash();

 private:
  class Link;
  struct InFlight {
    double due;
    int peer;
    std::vector<std::uint8_t> bytes;
    bool toServer;
    bool reliable;
  };
  void Queue(int peer, std::vector<std::uint8_t> bytes, bool toServer, bool reliable);
  void DeliverToClient(int peer, std::vector<std::uint8_t> bytes);
  void Unlink(int peer);

  std::unique_ptr<RoomServer> core_;
  std::function<double()> clock_;
  LinkConditions conditions_;
  std::mt19937 rng_{7};
  std::deque<InFlight> inFlight_;
  std::vector<Link*> links_;
  int nextPeer_ = 1;
  bool pumping_ = false;
  friend class Link;
};

}  // namespace engine::net
