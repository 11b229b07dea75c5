/*
 * Lists an option's stored fields by name and derives its text name and its secondary lock state.
 */
#include "car_model/base_config.h"

#include "car_model/lock_services.h"
#include "engine/widgets/sprite.h"

void BaseConfig::Describe(engine::Fields& f) {
  f("category", category);
  f("index", index);
  f("primaryLock", primaryLock);
  f("secondaryLock", secondaryLock);
  f("price", price);
  f("missionId", missionId);
  f("customLockId", customLockId);
  f("icon", icon);
  f("iconColor", iconColor);
  f("lockedAlways", lockedAlways);
}

std::string BaseConfig::configName() const { return icon ? icon->Name() : std::string(); }

// Mission completion is looked up only for a MISSION secondary lock; missionId is not read
// otherwise.
bool BaseConfig::SecondaryUnlocked() const {
  return secondaryLock != LockType::MISSION || LockServices::IsMissionCompleted(missionId);
}
