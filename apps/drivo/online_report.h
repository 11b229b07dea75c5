#pragma once
// One line per other player's car in an online room for the run log: its plate and the signals,
// horn and brake lamps its owner's calls have set, so a two-player run shows what reached it.
#include <string>

namespace drivo {

/// "Online: car_priora(Clone)_Ann[1] plate "Ann", signals All, horn on, brake off; ..." for the
/// puppets of this world; empty when there are none.
std::string OnlineReport();

}  // namespace drivo
