/*
 * Holds what the tank classes share: switching one filler's thumb, and wording the warnings about
 * missing parts.
 */
#include "driving/tank.h"

#include "driving/button_thumb.h"
#include "driving/car_part_thumb.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

void Tank::TankObjects::CheckPistol() const {
  // Any child of the pistol place counts as a pistol, so parenting something else there hides the
  // thumb too.
  if (thumb && pistolPosition) thumb->gameObject().SetActive(pistolPosition->ChildCount() == 0);
}

CarPartThumb* Tank::TankObjects::Thumb() const { return dynamic_cast<CarPartThumb*>(thumb.Get()); }

void Tank::TankObjects::Describe(engine::Fields& f) {
  f("thumb", thumb);
  f("pistolPosition", pistolPosition);
}

void Tank::ReportMissing(const std::string& what, const char* consequence) const {
  engine::Debug::LogWarning("The tank {0} has no {1}; {2}", gameObject().Name(), what, consequence);
}

std::string Tank::MissingOf(const CarPart* flap, const TankObjects& filler) {
  std::string missing;
  if (!flap) missing += ", car part";
  if (!filler.pistolPosition) missing += ", pistol position";
  // Each gap starts with ", ", so dropping two characters leaves "car part, pistol position". An
  // empty string is returned first because substr(2) would throw on it.
  return missing.empty() ? missing : missing.substr(2);
}

void Tank::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("messageID", messageID);
}
