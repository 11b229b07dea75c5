#pragma once
// One line on the street lights for the run log: lamps switched on and flares shining.
#include <string>

namespace drivo {

/// What the street lights show now.
struct StreetLightsState {
  int lamps = 0;
  /// Lamps whose objects are active.
  int on = 0;
  /// Lamps whose flares are on (switched on and seen).
  int flares = 0;
  /// A switch is still going through the lamps.
  bool switching = false;
};

/// The scene's street lights; nothing when it has no controller.
bool ReadStreetLights(StreetLightsState& out);
/// "Street lights: 200 of 408 lamps on, 37 flares active (switching)".
std::string StreetLightsReport(const StreetLightsState& state);

}  // namespace drivo
