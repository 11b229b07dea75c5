#pragma once
// The shared room directory of a drivo-rooms cluster, kept in Redis: every server's presence,
// its rooms and their match keys live under a time to live that the server refreshes every
// 2 seconds (twice within a shorter one), so a server that dies takes its rooms with it. A random join that finds nothing
// here reserves a place in a room elsewhere in one Lua script and hands the client a one-use
// ticket. Writes run on a worker thread, off the relay loop; when Redis is lost the server logs
// it once, goes on with its own rooms, and registers them again when Redis comes back.
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/net/room_server.h"

namespace drivo_rooms {

class RedisRoomDirectory : public engine::net::RoomDirectory {
 public:
  /// `redis` is "host:port"; `self` the address clients reach this server at.
  RedisRoomDirectory(std::string redisHost, int redisPort, std::string serverId, std::string selfHost, int selfPort,
                     int ttlSeconds, unsigned seed);
  ~RedisRoomDirectory() override;

  void Publish(const std::string& lobby, const engine::net::RoomInfo& room, const std::string& version,
               const std::vector<std::string>& lobbyKeys, bool removed) override;
  bool ReserveRandom(const std::string& lobby, const engine::net::Properties& expected, int maxPlayers,
                     const std::string& version, Remote& out) override;
  bool ReserveNamed(const std::string& name, Remote& out) override;
  std::vector<engine::net::RoomInfo> List(const std::string& lobby, const std::string& version) override;
  bool RedeemTicket(const std::string& room, const std::string& ticket) override;

  /// Whether the last call reached Redis.
  bool Reachable() const { return reachable_; }

 private:
  struct Entry {
    std::string lobby;
    std::string version;
    engine::net::RoomInfo info;
    std::vector<std::string> lobbyKeys;
  };
  struct Connection;
  void Run();
  void Refresh(Connection& c);
  Connection& Query();
  // Runs a reserving script; its answer names the room's server and the ticket.
  bool Reserve(const std::vector<std::string>& script, Remote& out);
  void Lost(const std::string& why);
  void Found();

  std::string host_;
  int port_;
  std::string serverId_;
  std::string selfHost_;
  int selfPort_;
  int ttl_;
  unsigned seed_;
  std::atomic<bool> reachable_{true};
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable wake_;
  std::map<std::string, Entry> rooms_;   // this server's rooms as last published
  std::vector<std::string> removed_;     // rooms to take out of the directory
  bool dirty_ = false;                   // published since the last write
  std::unique_ptr<Connection> query_;    // the relay loop's own connection
  std::thread worker_;
  unsigned long counter_ = 0;
};

/// The text form a property value takes in the directory ("s:free_ride", "i:8", "b:1", "f:0.5").
std::string DirectoryValue(const engine::net::RpcValue& value);

}  // namespace drivo_rooms
