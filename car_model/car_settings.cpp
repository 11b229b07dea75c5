/*
 * Searches the car catalogue by id, availability and tier weight. Every search fetches the
 * catalogue through Instance and gives null or an empty list when there is none. Results point
 * into the catalogue's own vector, so adding or removing cars there can leave them dangling.
 */
#include "car_model/car_settings.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/assets/resources.h"

void CarSettings::Describe(engine::Fields& f) { f("cars", cars); }

CarSettings* CarSettings::Instance() { return engine::Resources::Load<CarSettings>(FILE_NAME); }

const CarState* CarSettings::FindCarById(std::string_view id) {
  if (id.empty()) return nullptr;
  CarSettings* settings = Instance();
  if (!settings) return nullptr;
  for (const CarState& car : settings->cars)
    if (car.id == id) return &car;
  return nullptr;
}

const CarState* CarSettings::FindFirstAvailable() {
  CarSettings* settings = Instance();
  if (!settings) return nullptr;
  for (const CarState& car : settings->cars)
    if (car.Available()) return &car;
  return nullptr;
}

int CarSettings::FindCloserCarTear(const CarState& car, int targetWeight) {
  int best = 0;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < car.tuningTearsWeights.size(); ++i) {
    // Widened so that extreme authored weights cannot overflow the difference.
    float distance = static_cast<float>(std::llabs(static_cast<long long>(targetWeight) - car.tuningTearsWeights[i]));
    // Strictly less, so the first of equal distances stays: weights 100, 120, 120 with target 110
    // give 10 each time and the answer is 0.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(i);
    }
  }
  return best;
}

namespace {
void AddIfClose(CarSettings::CarTears& out, const CarState& car, int targetWeight, int maxSpread) {
  // FindCloserCarTear answers 0 for an empty list too, and indexing with that would read past the
  // end.
  if (car.tuningTearsWeights.empty()) return;
  int tear = CarSettings::FindCloserCarTear(car, targetWeight);
  long long distance = std::llabs(static_cast<long long>(targetWeight) - car.tuningTearsWeights[tear]);
  // A spread of 0 therefore matches nothing, not even an exact weight.
  if (distance < maxSpread) out.emplace_back(&car, tear);
}
}  // namespace

CarSettings::CarTears CarSettings::FindCarsByCloserWeight(int targetWeight, int maxSpread) {
  CarTears out;
  if (CarSettings* settings = Instance())
    for (const CarState& car : settings->cars) AddIfClose(out, car, targetWeight, maxSpread);
  return out;
}

CarSettings::CarTears CarSettings::FindCarsByCloserWeight(std::span<const std::string> carIds, int targetWeight,
                                                          int maxSpread) {
  CarTears out;
  // Walking the catalogue, not the ids, keeps catalogue order and adds a car once even if its id
  // is repeated in carIds.
  if (CarSettings* settings = Instance())
    for (const CarState& car : settings->cars)
      if (std::find(carIds.begin(), carIds.end(), car.id) != carIds.end())
        AddIfClose(out, car, targetWeight, maxSpread);
  return out;
}
