#pragma once
// One line on the radio of the player's current car for the run log: the track on its source and
// whether it plays, and the global car-music audio state.
#include <string>

namespace drivo {

/// The line, e.g. "Radio: city_cruise playing, audio state WITH_SUB"; empty without a current car
/// with a radio.
std::string RadioReport();

}  // namespace drivo
