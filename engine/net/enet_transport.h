#pragma once
// The room protocol over ENet: a client link to a drivo-rooms server, and the server's host
// that feeds a RoomServer. Channel 0 is reliable and ordered (every room message but ticks),
// channel 1 unreliable and sequenced (ticks). Only this file pair includes ENet.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/client_transport.h"
#include "engine/net/room_server.h"

namespace engine::net {

/// A link to `host:port`; null (logged) when the address does not resolve or ENet fails.
std::unique_ptr<ClientTransport> ConnectEnet(const std::string& host, int port);

/// A RoomServer behind an ENet host: Service() runs the host for up to `timeoutMs`, handing
/// what arrived to the core and sending its answers.
class EnetServerHost {
 public:
  /// Binds `address:port` (port 0 picks a free one); Ok() is false (logged) when that fails.
  EnetServerHost(const std::string& address, int port, int maxPeers, RoomServerOptions options);
  ~EnetServerHost();
  EnetServerHost(const EnetServerHost&) = delete;
  EnetServerHost& operator=(const EnetServerHost&) = delete;

  bool Ok() const { return host_ != nullptr; }
  /// The port bound.
  int Port() const { return port_; }
  RoomServer& Core() { return *core_; }
  /// Runs the host once, waiting up to `timeoutMs` for the first event.
  void Service(int timeoutMs);

 private:
  struct Impl;
  void* host_ = nullptr;
  int port_ = 0;
  std::unique_ptr<RoomServer> core_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::net
