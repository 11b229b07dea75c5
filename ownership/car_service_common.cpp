/*
 * Turns each choice on the service screen into a preview on the car. A setter returns at once
 * without a car or its config, then changes the car's current tuning, selects the item that stands
 * for the change, and in most cases plays a sound. Nothing is paid here: the base's ApplyChanges
 * later charges for whatever item was selected last. The performance parts share one path,
 * SetPerformance, which first drops other previews.
 */
#include "ownership/car_service_common.h"

#include "car_model/tuning_controller.h"

namespace {

/// The item at the index, or none outside the list.
template <class T>
const BaseConfig* At(const std::vector<T>& list, int index) {
  // With three items, 0 to 2 give a pointer into the list and -1 or 3 gives none, which leaves
  // nothing waiting for payment. The pointer is good only while the list keeps its elements in
  // place.
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

void CarServiceCommon::SetWheel(int index) {
  if (!car_ || !car_->config) return;
  car_->RevertDiscSizes();
  car_->SetWheel(index);
  // The item is looked up by the wheel now in currentState, not by the argument, so this must
  // follow the car's SetWheel.
  Select(At(car_->config->wheelConfigs(), car_->currentState.wheel));
  PlayClip(defaultClip, defaultVolume);
}

void CarServiceCommon::SetWheelDiscSize(int index, float discSize) {
  if (!car_ || !car_->config) return;
  car_->SetWheelDiscSize(index, discSize);
  const TuningConfig& config = *car_->config;
  const BaseConfig* selected = selectedConfig();
  // A locked wheel under preview stays the item to pay for, even when its disc size is changed.
  // With nothing selected, or a wheel already unlocked, the disc size item takes over. A selected
  // item of another category is left as it is.
  const bool wheelItem = selected && selected->category == TuningConfig::ID_WHEEL;
  if (!selected || (wheelItem && car_->IsConfigUnlocked(*selected))) Select(&config.wheelDiscSizeConfig);
  PlayClip(defaultClip, defaultVolume);
}

void CarServiceCommon::SetFrontClirrens(float value) {
  if (!car_ || !car_->config) return;
  car_->SetFrontClirrens(value);
  // Front and rear share one item, so changing both still leaves a single item waiting. Camber
  // works the same way.
  Select(&car_->config->clirrensConfig);
  PlayClip(suspensionClip, suspensionVolume);
}

void CarServiceCommon::SetRearClirrens(float value) {
  if (!car_ || !car_->config) return;
  car_->SetRearClirrens(value);
  Select(&car_->config->clirrensConfig);
  PlayClip(suspensionClip, suspensionVolume);
}

void CarServiceCommon::SetFrontCamber(float value) {
  if (!car_ || !car_->config) return;
  car_->SetFrontCamber(value);
  Select(&car_->config->camberConfig);
}

void CarServiceCommon::SetRearCamber(float value) {
  if (!car_ || !car_->config) return;
  car_->SetRearCamber(value);
  Select(&car_->config->camberConfig);
}

void CarServiceCommon::SetCarNumber(const std::string& text) {
  if (!car_ || !car_->config) return;
  car_->SetCarNumber(text);
  Select(&car_->config->carNumberConfig);
}

void CarServiceCommon::SetDoors(int index) {
  if (!car_ || !car_->config) return;
  car_->SetDoors(index);
  Select(At(car_->config->doorConfigs, car_->currentState.door));
  // Opens the fixed doorParts set, whatever parts the active category lists.
  SetPartsOpen(doorParts, true);
  PlayClip(defaultClip, defaultVolume);
}

void CarServiceCommon::SetSpoiler(int index) {
  if (!car_ || !car_->config) return;
  car_->SetSpoiler(index);
  // Here, and for the flasher and stroboscopes below, the item comes from the argument itself; an
  // index outside the list still reaches the car but selects nothing.
  Select(At(car_->config->spoilerConfigs, index));
  PlayClip(defaultClip, defaultVolume);
}

void CarServiceCommon::SetPoliceFlasher(int index) {
  if (!car_ || !car_->config) return;
  car_->SetPoliceFlasher(index);
  Select(At(car_->config->policeFlasherConfigs, index));
  PlayClip(defaultClip, defaultVolume);
}

void CarServiceCommon::SetMainStroboscope(int index) {
  if (!car_ || !car_->config) return;
  car_->SetMainStroboscope(index);
  Select(At(car_->config->mainStroboscopeConfigs, index));
  PlayClip(defaultClip, defaultVolume);
}

void CarServiceCommon::SetSecondaryStroboscope(int index) {
  if (!car_ || !car_->config) return;
  car_->SetSecondaryStroboscope(index);
  Select(At(car_->config->secondaryStroboscopeConfigs, index));
  PlayClip(defaultClip, defaultVolume);
}

void CarServiceCommon::SetRearStroboscope(int index) {
  if (!car_ || !car_->config) return;
  car_->SetRearStroboscope(index);
  Select(At(car_->config->rearStroboscopeConfigs, index));
  PlayClip(defaultClip, defaultVolume);
}

void CarServiceCommon::SetPerformance(void (TuningController::*setter)(int), int tier,
                                      std::int32_t TuningState::*stored,
                                      const BaseConfig* (*item)(const TuningConfig&, int)) {
  if (!car_ || !car_->config) return;
  // Reverting must come before the setter, or it would undo the new tier too. A turbo preview
  // followed by a brakes preview leaves just the brakes.
  car_->Revert();
  (car_.Get()->*setter)(tier);
  // Read after the setter, so the item matches the tier the car now holds.
  Select(item(*car_->config, car_->currentState.*stored));
  car_->RecalculateControllerValues();
  PlayClip(perfornamseClip, performanceVolume);
}

// Name must be a setter on both this class and TuningController. SetTurboTear(2) calls the car's
// SetTurboTear(2), then picks from turboConfigs by the resulting turboTear. The lambda captures
// nothing, which lets it pass as a plain function pointer.
#define DRIVO_PERFORMANCE_SETTER(Name, list, stored)                                                       \
  void CarServiceCommon::Name(int tier) {                                                                 \
    SetPerformance(&TuningController::Name, tier, &TuningState::stored,                                   \
                   [](const TuningConfig& c, int i) { return At(c.list, i); });                           \
  }
DRIVO_PERFORMANCE_SETTER(SetPistonsTear, pistonConfigs, pistonsTear)
DRIVO_PERFORMANCE_SETTER(SetCylindersTear, cylinderConfigs, cylindersTear)
DRIVO_PERFORMANCE_SETTER(SetClutchTear, clutchConfigs, clutchTear)
DRIVO_PERFORMANCE_SETTER(SetGearBoxTear, gearBoxConfigs, gearBoxTear)
DRIVO_PERFORMANCE_SETTER(SetExhaustTear, exhaustConfigs, exhaustTear)
DRIVO_PERFORMANCE_SETTER(SetFuelSystemTear, fuelSystemConfigs, fuelSystemTear)
DRIVO_PERFORMANCE_SETTER(SetAirSystemTear, airSystemConfigs, airSystemTear)
DRIVO_PERFORMANCE_SETTER(SetTurboTear, turboConfigs, turboTear)
DRIVO_PERFORMANCE_SETTER(SetBrakesTear, brakeConfigs, brakesTear)
DRIVO_PERFORMANCE_SETTER(SetWeightReduction, weightReductionConfigs, weightReduction)
#undef DRIVO_PERFORMANCE_SETTER
