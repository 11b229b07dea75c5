#pragma once
// The common service station: wheels and rims, suspension height and camber, the number plate,
// doors, spoilers, police lights, the ten performance parts, and the way to car repair.
#include <string>

#include "car_model/i_car_service_common.h"
#include "car_model/tuning_config.h"
#include "car_model/tuning_state.h"
#include "ownership/car_service_base.h"

class CarServiceCommon : public CarServiceBase, public ICarServiceCommon {
 public:
  /// The setters preview on the car's current tuning and select the item to pay for.
  void SetWheel(int index) override;
  void SetWheelDiscSize(int index, float discSize) override;
  void SetFrontClirrens(float value) override;
  void SetRearClirrens(float value) override;
  void SetFrontCamber(float value) override;
  void SetRearCamber(float value) override;
  void SetCarNumber(const std::string& text) override;
  void SetDoors(int index) override;
  void SetSpoiler(int index) override;
  void SetPoliceFlasher(int index) override;
  void SetMainStroboscope(int index) override;
  void SetSecondaryStroboscope(int index) override;
  void SetRearStroboscope(int index) override;
  void SetRepair() override {}
  void SetPistonsTear(int tier) override;
  void SetCylindersTear(int tier) override;
  void SetClutchTear(int tier) override;
  void SetGearBoxTear(int tier) override;
  void SetExhaustTear(int tier) override;
  void SetFuelSystemTear(int tier) override;
  void SetAirSystemTear(int tier) override;
  void SetTurboTear(int tier) override;
  void SetBrakesTear(int tier) override;
  void SetWeightReduction(int tier) override;

 private:
  /// A performance tier: earlier previews of any category are dropped first.
  void SetPerformance(void (TuningController::*setter)(int), int tier, std::int32_t TuningState::*stored,
                      const BaseConfig* (*item)(const TuningConfig&, int));
};
