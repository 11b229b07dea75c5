#pragma once
// Switches every street lamp of the city on or off together, a hundred a frame so that dusk costs
// no spike: the lamps' objects are activated (when faders are on) or deactivated, and each flare
// is refreshed at once. Reached from scene bindings (the day and night cycle's lights event).
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"

class StreetLightFlare;

class StreetLightsController final : public engine::Behaviour {
 public:
  /// Lamps handled per frame while switching.
  static constexpr int FLARES_PER_FRAME = 100;
  /// Room reserved for the city's lamps.
  static constexpr int RESERVED_FLARES = 2708;

  /// Whether switched-on lamps show their flares at all.
  bool enableFaders = true;

  /// The lamps it switches, in switching order.
  std::vector<engine::Ref<StreetLightFlare>> streetFlares;

  StreetLightsController();

  /// Stops a running switch and, when its object is active, switches every lamp on or off over
  /// the next frames (the last call wins; lamps already switched stay as they are).
  void SetLightsEnabled(bool enabled);
  /// Appends a lamp unless it is listed already.
  void AddLight(StreetLightFlare* flare);
  void RemoveLight(StreetLightFlare* flare);
  /// Whether a switch is still running.
  bool IsSwitching() const { return static_cast<bool>(routine_); }

  static void Handlers(engine::HandlerTable& h);
  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnDisable() override;

 private:
  engine::Routine Switch(bool on);
  void SwitchOne(StreetLightFlare& flare, bool on) const;

  engine::RoutineHandle routine_;
};
