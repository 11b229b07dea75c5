/*
 * Ties one filler to the car part on its own object. Queries and the pistol check pass through
 * HasParts first, so an incomplete tank answers closed or null instead of following a missing
 * reference.
 */
#include "driving/single_tank.h"

#include "driving/car_part.h"
#include "engine/object/game_object.h"

void SingleTank::Awake() {
  carPart = GetComponent<CarPart>();
  const std::string parts = MissingParts();
  // Logs at most once: a missing thumb joins the other gaps, as in "car part, thumb", and only
  // when it is the sole gap does the tank stay usable.
  if (!parts.empty())
    ReportMissing(tankObjects.thumb ? parts : parts + ", thumb", kReadsClosed);
  else if (!tankObjects.thumb)
    ReportMissing("thumb", "it opens with its flap, without a thumb");
}

bool SingleTank::HasParts() const { return carPart && tankObjects.pistolPosition; }

std::string SingleTank::MissingParts() const { return MissingOf(carPart.Get(), tankObjects); }

bool SingleTank::FlapOpened() const { return HasParts() && carPart->IsOpened(); }

void SingleTank::CheckPistol() {
  if (HasParts()) tankObjects.CheckPistol();
}

engine::Transform* SingleTank::PistolPosition(const engine::Transform*) {
  return HasParts() ? tankObjects.pistolPosition.Get() : nullptr;
}

CarPartThumb* SingleTank::Thumb() const { return HasParts() ? tankObjects.Thumb() : nullptr; }

void SingleTank::Describe(engine::Fields& f) {
  Tank::Describe(f);
  f("tankObjects", tankObjects);
}
