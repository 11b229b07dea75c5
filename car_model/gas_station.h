#pragma once
// A refuelling station of the city. So far what missions use of it: its refuelling place, its
// events, and the scene-wide online mode in which refuelling runs from inside the car without
// handling the pistol (a mission that keeps the player in the car turns it on while it runs).
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/event.h"

namespace engine {
class Transform;
}

class GasStation : public engine::Behaviour {
 public:
  /// Where a car must stand to refuel.
  engine::Ref<engine::Transform> trigger;
  /// The station shows its own objectives.
  bool showHelpTargets = true;

  /// A car entered (true) or left (false) the refuelling place.
  engine::Event<bool> onCarInPlaceStateChanged;
  /// The pistol was put into the car (true) or taken out (false).
  engine::Event<bool> onPistolStateChanged;

  /// Sets every gas station of the scene to online mode (or back); stations made later follow it.
  static void SetOnlineMode(bool online);
  /// Whether the scene's stations are in online mode.
  static bool OnlineMode();

  void Describe(engine::Fields& f) override;
};
