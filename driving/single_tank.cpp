#include "driving/single_tank.h"

#include "driving/car_part.h"
#include "engine/object/game_object.h"

void SingleTank::Awake() {
  carPart = GetComponent<CarPart>();
  const std::string missing = Missing();
  if (!missing.empty()) ReportMissing(missing.c_str());
}

std::string SingleTank::Missing() const {
  std::string missing;
  if (!carPart) missing += ", car part";
  if (!tankObjects.pistolPosition) missing += ", pistol position";
  if (!tankObjects.thumb) missing += ", thumb";
  return missing.empty() ? missing : missing.substr(2);
}

bool SingleTank::FlapOpened() const { return carPart && tankObjects.pistolPosition && carPart->IsOpened(); }

void SingleTank::CheckPistol() {
  if (carPart) tankObjects.CheckPistol();
}

engine::Transform* SingleTank::PistolPosition(const engine::Transform*) {
  return carPart ? tankObjects.pistolPosition.Get() : nullptr;
}

CarPartThumb* SingleTank::Thumb() const { return carPart ? tankObjects.Thumb() : nullptr; }

void SingleTank::Describe(engine::Fields& f) {
  Tank::Describe(f);
  f("tankObjects", tankObjects);
}
