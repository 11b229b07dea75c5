#pragma once
// What a played session leaves for the next one, read back from the store after the session
// closed it (so it shows what a new start would find): the current car, whether the player sits
// in it, coins, top speed, the car's odometer, every garage place's car and the car's dents.
#include <string>
#include <vector>

namespace drivo {

/// Reopens the store in its folder, reads the saved game and gives the summary's lines
/// ("Stored car: car_priora", ...), then closes the store again.
std::vector<std::string> StoredSummary();

}  // namespace drivo
