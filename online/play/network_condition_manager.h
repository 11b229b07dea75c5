#pragma once
// The discrete conditions of an online car (lamps, signals, hazard, brake and reverse lights,
// horn, police flashers), on every copy. A puppet takes them from its owner's calls and imposes
// them on its vehicle controller every frame; the owner's copy sends brake and reverse changes
// and tells a joining player whether its flashers are on. Calls from anyone but the car's owner
// are dropped.
#include <vector>

#include "engine/net/room_callback_behaviour.h"
#include "engine/object/ref.h"

namespace engine::net {
class NetworkView;
}
class PoliceBlinker;
class Vexa_CarControllerV3;

class NetworkConditionManager final : public engine::net::RoomCallbackBehaviour {
 public:
  /// The controller's IndicatorsOn value: Off 0, Right 1, Left 2, All 3.
  int Indicators = 0;
  bool HeadLight = false;
  bool BackLight = false;
  bool BrakeLight = false;
  bool RunningLight = false;
  bool HornSound = false;
  bool BrakeSound = false;
  /// Looked up on first use.
  std::vector<engine::Ref<PoliceBlinker>> blinkers;
  engine::Ref<engine::net::NetworkView> nexoView;
  engine::Ref<Vexa_CarControllerV3> carController;
  /// Effective brake input above this counts as braking.
  static constexpr float BRAKE_THRESHOLD = 0.1f;

  // The receivers (the calls of the same name).
  void Lights(bool enabled);
  void LeftBlinker(bool enabled);
  void RightBlinker(bool enabled);
  void EmergencyLights(bool enabled);
  void HornSounds(bool enabled);
  void PoliceBlinkerCall(bool enabled);
  void Brake(bool enabled);
  void BackLights(bool enabled);

  void Awake() override;
  void Update() override;
  void OnPlayerEnteredRoom(const engine::net::NetPlayer& newPlayer) override;

 private:
  void FindBlinkers();
  /// The call came from the car's owner.
  bool FromOwner(const char* method) const;
  void Send(const char* method, bool value);
};
