#pragma once
// The tuning option that stands for a decal choice: its price, lock and always-locked flag live
// in the catalogue's lock data (a brush or a text category), none without data.
#include "car_model/base_config.h"
#include "car_model/paint_settings.h"

class BrushConfig : public BaseConfig {
 public:
  /// Lock data of a brush or a category in the paint catalogue, or null.
  PaintSettings::LockData* data = nullptr;

  /// data.price, or 0 without data.
  std::int32_t Price() const override { return data ? data->price : 0; }
  /// Writes data.price; nothing without data.
  void SetPrice(std::int32_t value) override {
    if (data) data->price = value;
  }
  bool LockedAlways() const override { return data && data->isLockedAlways; }
  void SetLockedAlways(bool value) override {
    if (data) data->isLockedAlways = value;
  }
  LockType PrimaryLock() const override { return data ? data->lockType : LockType::NONE; }
  void SetPrimaryLock(LockType value) override {
    if (data) data->lockType = value;
  }
};
