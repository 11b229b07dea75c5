#pragma once
// What the free-ride stay asks of the online scene's mission manager, which lives above the
// online module: screens, activation, the races' first records, the repair pass and the
// connection's events.
#include "engine/net/room_types.h"

namespace engine {
class GameObject;
}

class IOnlineMissions {
 public:
  virtual ~IOnlineMissions() = default;
  /// Links every mission to its screen among those under `screens`, inactive ones included.
  virtual void SetUIFrom(engine::GameObject& screens) = 0;
  virtual void SetMissionsActive(bool isActive) = 0;
  virtual void ShowMissions() = 0;
  virtual void SetObjectsActive(bool isActive) = 0;
  /// The room was just created here: the first record of every active race under `root`.
  virtual void InitializeRacesUnder(engine::GameObject& root) = 0;
  /// Starts the repair pass over the races' shared records.
  virtual void StartRaceCheck() = 0;
  virtual void OnPlayerDisconnected(const engine::net::NetPlayer& player) = 0;
  virtual void OnNexoMasterClientSwitched(const engine::net::NetPlayer& newMasterClient) = 0;
  virtual void OnCustomNexoRoomPropertiesChanged(const engine::net::Properties& changed, int sender) = 0;
  virtual void OnNexoDisconnected() = 0;
};
