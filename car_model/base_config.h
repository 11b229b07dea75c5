#pragma once
// The option record every tuning option derives from: its category and index, locks, price and
// picture. The option kinds override the virtual accessors where their data lives elsewhere.
#include <cstdint>
#include <string>

#include "car_model/lock_type.h"
#include "engine/math/color.h"
#include "engine/reflect/fields.h"

#include "engine/widgets/sprite.h"

class BaseConfig {
 public:
  std::string category;
  std::int32_t index = 0;
  LockType primaryLock = LockType::NONE;
  /// Only MISSION has an effect.
  LockType secondaryLock = LockType::NONE;
  std::int32_t price = 1000;
  std::string missionId;
  std::string customLockId;
  engine::Sprite* icon = nullptr;
  engine::Color iconColor = engine::Color::white;
  bool lockedAlways = false;
  /// Set by the car service on the car's factory choice while it lists a feature.
  bool IsDefaultConfig = false;

  BaseConfig() = default;
  BaseConfig(const BaseConfig&) = default;
  BaseConfig& operator=(const BaseConfig&) = default;
  virtual ~BaseConfig() = default;

  virtual void Describe(engine::Fields& f);

  virtual bool LockedAlways() const { return lockedAlways; }
  virtual void SetLockedAlways(bool value) { lockedAlways = value; }
  virtual std::int32_t Price() const { return price; }
  virtual void SetPrice(std::int32_t value) { price = value; }
  virtual engine::Sprite* Icon() const { return icon; }
  virtual void SetIcon(engine::Sprite* value) { icon = value; }
  virtual engine::Color IconColor() const { return iconColor; }
  virtual void SetIconColor(const engine::Color& value) { iconColor = value; }
  virtual LockType PrimaryLock() const { return primaryLock; }
  virtual void SetPrimaryLock(LockType value) { primaryLock = value; }
  /// The icon's name, or empty text.
  virtual std::string configName() const;

  /// False only while a MISSION secondary lock waits for its mission.
  bool SecondaryUnlocked() const;
};
