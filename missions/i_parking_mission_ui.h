#pragma once
// What the parking mission tells its heads-up display during a run.

class IParkingMissionUI {
 public:
  virtual ~IParkingMissionUI() = default;
  /// The active place changed.
  virtual void OnPointChanged() = 0;
  /// A hit was counted.
  virtual void OnHit() = 0;
};
