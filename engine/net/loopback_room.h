#pragma once
// One room on an in-process server that tests and the offline build join by name at once:
// clients (Network::ConnectLoopback) and scripted peers become actors in join order (numbers
// grow from 1), the first is the master client (then the lowest actor left), and buffered calls
// are kept, the latest per view and method, for those who join later; a leaver's go with it.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/net/in_process_server.h"

namespace engine::net {

class LoopbackRoom {
 public:
  LoopbackRoom();
  LoopbackRoom(const LoopbackRoom&) = delete;
  LoopbackRoom& operator=(const LoopbackRoom&) = delete;

  /// The master client's actor number; 0 when the room is empty.
  int MasterClient() const;
  /// The actors in the room, in join order.
  std::vector<int> Actors() const;
  /// How many calls the room keeps for later joiners.
  std::size_t BufferedCount() const;

  InProcessServer& Server() { return server_; }
  const std::string& Name() const { return name_; }

 private:
  InProcessServer server_;
  std::string name_ = "loopback";
};

}  // namespace engine::net
