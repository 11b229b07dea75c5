#pragma once
// The base of a mission of the online scene whose progress every player of the room shares: the
// shared record travels as JSON text in one room property named by the mission's id, and the
// connection's events reach the mission through four hooks.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/room_types.h"
#include "engine/reflect/fields.h"
#include "missions/base_mission.h"

class MissionUI;

class OnlineMission : public BaseMission {
 public:
  /// Who is registered (in registration order, each with its ready flag and start place), who
  /// hosts, and whether the race has started or been decided.
  class State {
   public:
    bool started = false;
    bool finished = false;
    /// Actor number of the host; -1 for none.
    int host = -1;
    /// Run-time view: actor number and ready flag, in registration order.
    std::vector<std::pair<int, bool>> players;
    /// Run-time view: actor number and start place, in the order of `players`.
    std::vector<std::pair<int, int>> spawns;
    /// The JSON view of the two maps, parallel arrays in the order of `players`.
    std::vector<int> keys;
    std::vector<int> valsSpawn;
    std::vector<bool> valsReady;

    int RegisteredCount() const { return static_cast<int>(players.size()); }
    bool ContainsPlayer(int userId) const;
    /// Registers a player (an error for one already listed); the first becomes host.
    void AddPlayer(int userId, bool ready, int spawn);
    /// Unregisters a player; the host stays as it was.
    void RemovePlayer(int userId);
    void RemoveAllPlayers();
    void ResetReadyStateForAllPlayers();
    /// The ready flag of a player; false when not listed.
    bool Ready(int userId) const;
    void SetReady(int userId, bool ready);
    /// The start place of a player; -1 when not listed.
    int Spawn(int userId) const;

    /// The compact JSON text: started, finished, host, keys, valsSpawn, valsReady.
    std::string ToJson();
    /// A record read from text; none (with the reason) when the text is not a record, its three
    /// arrays differ in length or an actor number repeats.
    static std::optional<State> FromJson(const std::string& text, std::string* error = nullptr);

    void Describe(engine::Fields& f);
  };

  /// When the local player's run started, received its result, and last left before a start.
  float lastStarted = 0;
  float lastFinished = 0;
  float lastLeft = 0;
  State state;

  float raceTime() const { return lastFinished - lastStarted; }
  float timeSinceRaceStarted() const;

  void StopCar() override {}
  /// The exact screen type the mission wants among those SetUI is given.
  virtual bool WantsUI(const MissionUI& ui) const;
  virtual void OnPlayerDisconnected(const engine::net::NetPlayer& /*player*/) {}
  virtual void OnNexoMasterClientSwitched(const engine::net::NetPlayer& /*newMasterClient*/) {}
  virtual void OnNexoDisconnected() {}
  /// `sender`: the actor that published the change, as the server stamped it.
  virtual void OnCustomNexoRoomPropertiesChanged(const engine::net::Properties& /*changed*/, int /*sender*/) {}
};
