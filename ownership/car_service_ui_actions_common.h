#pragma once
// The common station's category actions: what each category shows, and the setters the screen
// calls, which preview through the station and refresh the apply button, the grid and the stats.
#include <string>

#include "car_model/i_car_service_common.h"
#include "ownership/car_service_ui_actions_base.h"

class CarStatsUI;
struct PerformancePart;

class CarServiceUIActionsCommon : public CarServiceUIActionsBase {
 public:
  engine::Ref<CarStatsUI> statsUI;
  /// The station seen as a common one; none for another kind.
  ICarServiceCommon* commonService = nullptr;

  void Describe(engine::Fields& f) override;
  void Start() override;

  // Show operations.
  void ShowWheels();
  void ShowClirrens();
  void ShowCamber();
  void ShowCarNumber();
  void ShowDoors();
  void ShowSpoilers();
  void ShowPoliceFlasher();
  void ShowMainStroboscope();
  void ShowSecondaryStroboscope();
  void ShowRearStroboscope();
  void ShowRepair() {}
  void ShowPerformance(const PerformancePart& part);

  // Click targets.
  virtual void SetWheel(int index);
  virtual void SetWheelDiscSize(int index, float discSize);
  virtual void SetFrontClirrens(float value);
  virtual void SetRearClirrens(float value);
  virtual void SetFrontCamber(float value);
  virtual void SetRearCamber(float value);
  virtual void SetCarNumber(const std::string& text);
  virtual void SetDoors(int index);
  virtual void SetSpoiler(int index);
  virtual void SetPoliceFlasher(int index);
  virtual void SetMainStroboscope(int index);
  virtual void SetSecondaryStroboscope(int index);
  virtual void SetRearStroboscope(int index);
  virtual void SetRepair();
  virtual void SetPistonsTear(int tier);
  virtual void SetCylindersTear(int tier);
  virtual void SetClutchTear(int tier);
  virtual void SetGearBoxTear(int tier);
  virtual void SetExhaustTear(int tier);
  virtual void SetFuelSystemTear(int tier);
  virtual void SetAirSystemTear(int tier);
  virtual void SetTurboTear(int tier);
  virtual void SetBrakesTear(int tier);
  virtual void SetWeightReduction(int tier);
  /// The ten performance setters share this, by their row of the performance table.
  void SetPerformance(const PerformancePart& part, int tier);

 protected:
  void ConfigureUpdateCategoryActions() override;
  void ConfigureCategoriesUIButtons() override;

 private:
  ICarServiceCommon* Common();
  /// A grid of a kit list with its default item, no lock chain, no slider.
  template <class T>
  void ShowKits(std::vector<T>& list, int selected, int fitted, int defaultIndex, void (CarServiceUIActionsCommon::*set)(int));
};
