#pragma once
// A rare event: in some scene loads an abandoned police car stands at one of the event's zones.
// When the player comes near, the car is there; getting in offers the mission, and once started
// the car may go to the mafia (the mission place) or back to the police (policeEndTrigger), each
// with its own reward. At the end the player sits in the own car where the abandoned one stood.
// Runs with moveMissionPlaceFirst off: it sets both targets itself.
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "missions/event_mission.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine
class ForsakenPoliceCarEventZone;
class Vexa_EnterExitCar;

class ForsakenPoliceCarEvent : public EventMission {
 public:
  /// Where the car was delivered.
  enum class MissionState { NONE = 0, MAFIA = 1, POLICE = 2 };

  static constexpr float POLICE_TARGET_DELAY = 3;

  int mafiaReward = 50000;
  int policeReward = 50000;
  /// The police place; a finish trigger stands there and another at missionPlace (the mafia).
  engine::Ref<engine::Transform> policeEndTrigger;
  std::string policeTargetTextId;
  /// Optional: not interactive while the player sits in the car before the start.
  engine::Ref<engine::Button> onlineButton;

  // Run-time state.
  MissionState missionState = MissionState::NONE;
  /// The abandoned car, once created.
  engine::Ref<Vexa_EnterExitCar> car;
  /// The zones below the event that were active at creation.
  std::vector<engine::Ref<ForsakenPoliceCarEventZone>> zones;

  ForsakenPoliceCarEvent() { chance = 1; }

  /// Shown in this load: drawn by chance, and never without a zone.
  bool Shown() const { return EventShown() && !zones.empty(); }

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPlayerInMissionTrigger(MissionTrigger& trigger, bool inTrigger) override;
  int GetReward() override { return policeReward; }
  int GetFinalReward() override;

  /// A zone heard the player come (true) or go.
  void OnPlayerInCarZone(bool inZone, ForsakenPoliceCarEventZone* zone);
  void OnPlayerEnterForsakenCar(bool inCar);

 protected:
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  /// One random zone active (none when the event is not shown).
  void OnMissionReset() override;
  void OnMissionDisable() override;

 private:
  void OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* changed);
  void CreateCar(engine::Transform& spawn);
  void SetZonesActive(int activeIndex);
};
