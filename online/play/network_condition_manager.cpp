/*
 * Keeps a car's switchable conditions in a few fields that network calls and the local vehicle
 * both feed. On a puppet, the receivers store the owner's values and Update copies them to the
 * controller. On the owner's copy, Update runs the other way, comparing the controller with the
 * fields and sending the differences. Every receiver is registered in Awake behind the same check
 * of the sender.
 */
#include "online/play/network_condition_manager.h"

#include "crime_missions/police_blinker.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/log/debug.h"
#include "engine/net/network_view.h"
#include "ownership/car_manager_v2.h"
#include "online/drivo_network.h"
#include "online/play/network_component.h"

using Indicator = Vexa_CarControllerV3::IndicatorsOn;

void NetworkConditionManager::Awake() {
  nexoView.Reset(GetComponentInParent<engine::net::NetworkView>());
  carController.Reset(GetComponent<Vexa_CarControllerV3>());
  engine::net::NetworkView* view = nexoView.Get();
  if (!view) return;
  auto bind = [&](const char* name, void (NetworkConditionManager::*method)(bool)) {
    // The handler holds a Ref rather than a bare pointer, so a call arriving after this component
    // is gone does nothing. The name is kept as a pointer, so bind must be given string literals.
    view->RegisterRpc<bool>(name, [self = engine::Ref<NetworkConditionManager>(this), name, method](bool on) {
      if (self && self->FromOwner(name)) (self.Get()->*method)(on);
    });
  };
  bind("Lights", &NetworkConditionManager::Lights);
  bind("LeftBlinker", &NetworkConditionManager::LeftBlinker);
  bind("RightBlinker", &NetworkConditionManager::RightBlinker);
  bind("EmergencyLights", &NetworkConditionManager::EmergencyLights);
  bind("HornSounds", &NetworkConditionManager::HornSounds);
  bind("PoliceBlinker", &NetworkConditionManager::PoliceBlinkerCall);
  bind("Brake", &NetworkConditionManager::Brake);
  bind("BackLights", &NetworkConditionManager::BackLights);
}

bool NetworkConditionManager::FromOwner(const char* method) const {
  const int sender = nexoView ? nexoView->CurrentSender() : 0;
  // Compares with the view's present owner, so after a change of owner the former one's calls are
  // dropped.
  if (nexoView && sender == nexoView->OwnerActorNumber()) return true;
  engine::Debug::LogWarning("\"{0}\" for a car of actor {1} sent by actor {2}, ignored", method,
                            nexoView ? nexoView->OwnerActorNumber() : 0, sender);
  return false;
}

void NetworkConditionManager::Send(const char* method, bool value) {
  if (nexoView) DrivoNetwork::RPC(*nexoView, method, engine::net::RpcTarget::Others, false, {value});
}

void NetworkConditionManager::Lights(bool enabled) { HeadLight = enabled; }
// All three signal calls write the one Indicators field, so the last call wins: switching the left
// signal off also ends a right signal or the hazard lights.
void NetworkConditionManager::LeftBlinker(bool enabled) { Indicators = static_cast<int>(enabled ? Indicator::Left : Indicator::Off); }
void NetworkConditionManager::RightBlinker(bool enabled) { Indicators = static_cast<int>(enabled ? Indicator::Right : Indicator::Off); }
void NetworkConditionManager::EmergencyLights(bool enabled) { Indicators = static_cast<int>(enabled ? Indicator::All : Indicator::Off); }
void NetworkConditionManager::HornSounds(bool enabled) { HornSound = enabled; }
void NetworkConditionManager::BackLights(bool enabled) { BackLight = enabled; }

void NetworkConditionManager::Brake(bool enabled) {
  BrakeLight = BrakeSound = enabled;
  if (carController) carController->brakeInput = enabled ? 1.0f : 0.0f;
}

void NetworkConditionManager::FindBlinkers() {
  // A non-empty list is kept for good, so flashers added later are not picked up. An empty result
  // is searched for again on the next call.
  if (!blinkers.empty()) return;
  for (PoliceBlinker* b : GetComponentsInChildren<PoliceBlinker>(true)) blinkers.emplace_back(b);
}

void NetworkConditionManager::PoliceBlinkerCall(bool enabled) {
  FindBlinkers();
  std::vector<engine::Ref<IPoliceBlinker>> all;
  for (auto& b : blinkers)
    if (b) all.emplace_back(b.Get());
  CarManagerV2::SetBlinckersEnabled(all, enabled);
}

void NetworkConditionManager::Update() {
  if (!NetworkComponent::Connected() || !carController || !nexoView) return;
  Vexa_CarControllerV3& car = *carController;
  if (!nexoView->IsMine()) {
    car.cutGas = false;
    // Imposed anew every frame, so anything else that changes these controller values on a puppet
    // is overwritten.
    car.brakeInput = BrakeLight ? 1.0f : 0.0f;
    car.lowBeamHeadLightsOn = car.highBeamHeadLightsOn = HeadLight;
    car.direction = BackLight ? -1 : 1;
    car.SetIndicatorsOn(static_cast<Indicator>(Indicators));
    Vexa_CarControllerV3::SetEngineRunning(car, true);
    return;
  }
  const bool braking = car._brakeInput() > BRAKE_THRESHOLD;
  // BrakeLight doubles as the last value sent. It must be updated together with the send, or the
  // same change would go out every frame.
  if (braking != BrakeLight) {
    BrakeSound = BrakeLight = braking;
    Send("Brake", BrakeLight);
  }
  const bool reversing = car.direction == -1;
  if (reversing != BackLight) {
    BackLight = reversing;
    Send("BackLights", BackLight);
  }
}

void NetworkConditionManager::OnPlayerEnteredRoom(const engine::net::NetPlayer& newPlayer) {
  RoomCallbackBehaviour::OnPlayerEnteredRoom(newPlayer);
  if (!nexoView || !nexoView->IsMine()) return;
  FindBlinkers();
  // The first flasher speaks for the whole car, and a car without flashers reports false.
  const bool on = !blinkers.empty() && blinkers.front() && blinkers.front()->IsActive;
  Send("PoliceBlinker", on);
}
