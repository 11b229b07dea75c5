#pragma once
// Where the car radio's sound comes from and how it sounds, one per play scene: at the
// subwoofer when the car's tuning has one, routed to the mixer group of cars with or without a
// subwoofer, and muffled (the global audio state) when the player hears it from outside with the
// trunk shut. It follows the player getting in or out, a radio starting and the trunk.
#include "engine/object/behaviour.h"

class CarPart;
class MusicPlayer;
class Vexa_EnterExitCar;

class CarMusicController final : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;

  /// Places and routes the radio's source and sets the global audio state for a player in a car
  /// (or not) and the radio's car trunk open (or not).
  static void UpdateAudioSettings(MusicPlayer& radio, bool playerInCar, bool trunkOpened);
  /// Whether the play-scene driver has the player in the current car; false without a driver.
  static bool IsPlayerInCar();

 private:
  void OnPlayerInCarStateChanged(bool playerInCar, Vexa_EnterExitCar* car);
  void OnCarMusic(MusicPlayer* radio, bool playing);
  void OnCarTrunk(CarPart* trunk, Vexa_EnterExitCar* car);
};
