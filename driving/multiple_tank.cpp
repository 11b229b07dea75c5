/*
 * Treats several fillers as one tank by asking each for its own flap and pistol place. Awake only
 * reports incomplete fillers; they stay in the list, so the queries have to cope with missing
 * references themselves.
 */
#include "driving/multiple_tank.h"

#include <limits>

#include "driving/car_part.h"
#include "engine/object/transform.h"

void MultipleTank::AdditionalTankObjects::Describe(engine::Fields& f) {
  TankObjects::Describe(f);
  f("carPart", carPart);
}

bool MultipleTank::AdditionalTankObjects::Opened() const { return carPart && pistolPosition && carPart->IsOpened(); }

void MultipleTank::Awake() {
  if (tankObjects.empty()) ReportMissing("fillers", kReadsClosed);
  for (size_t i = 0; i < tankObjects.size(); ++i) {
    const std::string missing = MissingOf(tankObjects[i].carPart.Get(), tankObjects[i]);
    if (!missing.empty())
      ReportMissing(missing + " in tankObjects[" + std::to_string(i) + "]", "that filler reads closed");
  }
}

bool MultipleTank::IsOpened() const {
  for (const auto& filler : tankObjects)
    if (filler.Opened()) return true;
  return false;
}

void MultipleTank::CheckPistol() {
  for (const auto& filler : tankObjects) filler.CheckPistol();
}

engine::Transform* MultipleTank::PistolPosition(const engine::Transform* pistol) {
  if (tankObjects.empty()) return nullptr;
  engine::Transform* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const auto& filler : tankObjects) {
    if (!filler.Opened()) continue;
    // Without a pistol each open filler is at distance 0, and the strict comparison below keeps
    // the first of them. Squared distances give the same order as real ones, without a root.
    const float d = pistol ? (filler.pistolPosition->Position() - pistol->Position()).sqrMagnitude() : 0;
    if (d < bestDistance) {
      bestDistance = d;
      best = filler.pistolPosition.Get();
    }
  }
  // The fallback takes the first filler unchecked, so the result is null when that filler has no
  // pistol place.
  return best ? best : tankObjects.front().pistolPosition.Get();
}

CarPartThumb* MultipleTank::Thumb() const { return tankObjects.empty() ? nullptr : tankObjects.front().Thumb(); }

void MultipleTank::Describe(engine::Fields& f) {
  Tank::Describe(f);
  f("tankObjects", tankObjects);
}
