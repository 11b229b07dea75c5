#pragma once
// One line on the state of city life for the run log: cars and pedestrians owned, cars held at a
// red light, pedestrians waiting at or walking over a crossing, and one junction's phase; and
// one on the limits it spawns up to.
#include <string>

namespace drivo {

/// The line, e.g. "City: 23 cars (4 at red), 41 pedestrians (3 waiting, 2 crossing), junction
/// North phase 1"; empty when the scene has no city life controller. The junction is the one
/// named "North", else the first found; without one the line ends after the pedestrians.
std::string CityReport();

/// The most cars and pedestrians city life keeps, e.g. "City limits: 2 cars, 2 pedestrians";
/// empty without a city life controller.
std::string CityLimitsReport();

}  // namespace drivo
