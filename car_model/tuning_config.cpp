/*
 * Turns a car's tuning options into a TuningState, either the stock one or a random one, and rates
 * a car's performance as a single number. The random state starts from the stock state and
 * overwrites parts of it, so a new field needs a default first. Disc size, clearance and camber
 * are stored in the state as positions within their configured ranges, not as measured values,
 * while most other choices are indices into the option lists or colours. The rating works on plain
 * numbers and needs no config object.
 */
#include "car_model/tuning_config.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "driving/vexa_car_controller_v3.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"

// The strings name the fields for the visitor and are separate from the C++ member names. Keep
// their spelling, odd ones included, when a member is renamed, so that data written under a name
// still finds its field.
void TuningConfig::Describe(engine::Fields& f) {
  f("chasisColor", chasisColor);
  f("chasisColorConfig", chasisColorConfig);
  f("defaultChasisColor", defaultChasisColor);
  f("chasisMaterial", chasisMaterial);
  f("chasisMaterialConfigs", chasisMaterialConfigs);
  f("defaultChasisMaterial", defaultChasisMaterial);
  f("wheels", wheels);
  f("wheelsConfig", wheelsConfig);
  f("defaultWheel", defaultWheel);
  f("wheelsScale", wheelsScale);
  f("isSpecialRearWheelSize", isSpecialRearWheelSize);
  f("wheelsScaleRear", wheelsScaleRear);
  f("wheelColor", wheelColor);
  f("wheelColorConfig", wheelColorConfig);
  f("defaultWheelColor", defaultWheelColor);
  f("glassColor", glassColor);
  f("glassColorConfig", glassColorConfig);
  f("defaultGlassColor", defaultGlassColor);
  f("doors", doors);
  f("doorConfigs", doorConfigs);
  f("defaultDoor", defaultDoor);
  f("wheelDiscSize", wheelDiscSize);
  f("wheelDiscSizeConfig", wheelDiscSizeConfig);
  f("defaultWheelDiscSize", defaultWheelDiscSize);
  f("clirrens", clirrens);
  f("clirrensConfig", clirrensConfig);
  f("defaultFrontClirrens", defaultFrontClirrens);
  f("defaultReartClirrens", defaultReartClirrens);
  f("wheelCamber", wheelCamber);
  f("camberConfig", camberConfig);
  f("defaultFrontCamber", defaultFrontCamber);
  f("defaultRearCamber", defaultRearCamber);
  f("carNumber", carNumber);
  f("carNumberConfig", carNumberConfig);
  f("defaultNumber", defaultNumber);
  f("spoilers", spoilers);
  f("spoilerConfigs", spoilerConfigs);
  f("defaultSpoiler", defaultSpoiler);
  f("policeFlasher", policeFlasher);
  f("policeFlasherConfigs", policeFlasherConfigs);
  f("defaultPoliceFlasher", defaultPoliceFlasher);
  f("mainStroboscope", mainStroboscope);
  f("mainStroboscopeConfigs", mainStroboscopeConfigs);
  f("defaultMainStroboscope", defaultMainStroboscope);
  f("secondaryStroboscope", secondaryStroboscope);
  f("secondaryStroboscopeConfigs", secondaryStroboscopeConfigs);
  f("defaultSecondaryStroboscope", defaultSecondaryStroboscope);
  f("rearStroboscope", rearStroboscope);
  f("rearStroboscopeConfigs", rearStroboscopeConfigs);
  f("defaultRearStroboscope", defaultRearStroboscope);
  f("subwoofer", subwoofer);
  f("subwooferConfigs", subwooferConfigs);
  f("frontTrunk", frontTrunk);
  f("showSubwooferAlways", showSubwooferAlways);
  f("defaultSubwoofer", defaultSubwoofer);
  f("subwooferColor", subwooferColor);
  f("subwooferColorConfig", subwooferColorConfig);
  f("defaultSubwooferColor", defaultSubwooferColor);
  f("paint", paint);
  f("defaultTextPaintDecals", defaultTextPaintDecals);
  f("defaultImagePaintDecals", defaultImagePaintDecals);
  f("paintConfig", paintConfig);
  f("pistons", pistons);
  f("pistonConfigs", pistonConfigs);
  f("defaultPistons", defaultPistons);
  f("cylinders", cylinders);
  f("cylinderConfigs", cylinderConfigs);
  f("defaultCylinders", defaultCylinders);
  f("clutch", clutch);
  f("clutchConfigs", clutchConfigs);
  f("defaultClutch", defaultClutch);
  f("gearbox", gearbox);
  f("gearBoxConfigs", gearBoxConfigs);
  f("defaultGearBox", defaultGearBox);
  f("exhaust", exhaust);
  f("exhaustConfigs", exhaustConfigs);
  f("defaultExhaust", defaultExhaust);
  f("fuelSystem", fuelSystem);
  f("fuelSystemConfigs", fuelSystemConfigs);
  f("defaultFuelSystem", defaultFuelSystem);
  f("airSystem", airSystem);
  f("airSystemConfigs", airSystemConfigs);
  f("defaultAirSystem", defaultAirSystem);
  f("turbo", turbo);
  f("turboConfigs", turboConfigs);
  f("defaultTurbo", defaultTurbo);
  f("brakes", brakes);
  f("brakeConfigs", brakeConfigs);
  f("defaultBrakes", defaultBrakes);
  f("weightReduction", weightReduction);
  f("weightReductionConfigs", weightReductionConfigs);
  f("defaultWeightReduction", defaultWeightReduction);
  f("engineType", engineType);
  f("stockState", stockState);
  f("topState", topState);
}

// Returns a reference, so the fallback is a static empty list that outlives the call. Callers can
// loop over the result or take its size without testing wheelsConfig themselves.
const std::vector<WheelConfig>& TuningConfig::wheelConfigs() const {
  static const std::vector<WheelConfig> none;
  return wheelsConfig ? wheelsConfig->wheels : none;
}

std::vector<float> TuningConfig::CreateDiscSizes() const {
  std::vector<float> sizes;
  for (const WheelConfig& w : wheelConfigs())
    sizes.push_back(engine::Mathf::InverseLerp(w.minDiscSize, w.maxDiscSize, defaultWheelDiscSize));
  return sizes;
}

TuningState TuningConfig::DefaultState() const {
  TuningState s;
  s.chasisColor = defaultChasisColor;
  s.chasisMaterial = defaultChasisMaterial;
  s.wheel = defaultWheel;
  s.wheelColor = defaultWheelColor;
  s.glassColor = defaultGlassColor;
  s.door = defaultDoor;
  s.carNumber = defaultNumber;
  s.spoiler = defaultSpoiler;
  s.policeFlasher = defaultPoliceFlasher;
  s.mainStroboscope = defaultMainStroboscope;
  s.secondaryStroboscope = defaultSecondaryStroboscope;
  s.rearStroboscope = defaultRearStroboscope;
  s.subwoofer = defaultSubwoofer;
  s.subwoowerColor = defaultSubwooferColor;
  s.wheelDiscSizes = CreateDiscSizes();
  using engine::Mathf;
  // The defaults are measured values and the state wants positions in the range. With a range of
  // 0.1 to 0.3, a default of 0.2 is stored as 0.5.
  s.frontClirrens = Mathf::InverseLerp(clirrensConfig.min, clirrensConfig.max, defaultFrontClirrens);
  s.rearClirrens = Mathf::InverseLerp(clirrensConfig.min, clirrensConfig.max, defaultReartClirrens);
  s.frontCamber = Mathf::InverseLerp(camberConfig.min, camberConfig.max, defaultFrontCamber);
  s.rearCamber = Mathf::InverseLerp(camberConfig.min, camberConfig.max, defaultRearCamber);
  s.textDecals = LimitedList<TextDecalData>(defaultTextPaintDecals, TuningState::TEXT_DECALS_LIMIT);
  s.imageDecals = LimitedList<ImageDecalData>(defaultImagePaintDecals, TuningState::IMAGE_DECALS_LIMIT);
  s.pistonsTear = defaultPistons;
  s.cylindersTear = defaultCylinders;
  s.clutchTear = defaultClutch;
  s.gearBoxTear = defaultGearBox;
  s.exhaustTear = defaultExhaust;
  s.fuelSystemTear = defaultFuelSystem;
  s.airSystemTear = defaultAirSystem;
  s.turboTear = defaultTurbo;
  s.brakesTear = defaultBrakes;
  s.weightReduction = defaultWeightReduction;
  return s;
}

namespace {
// An index among count options; 0 for an empty list (which draws nothing).
int DrawIndex(std::size_t count) {
  // The upper bound is left out of the draw, so three options give 0, 1 or 2. The result 0 for an
  // empty list is not a valid index into it, so code that indexes with it has to check the size
  // first.
  return count == 0 ? 0 : engine::Random::Range(0, static_cast<int>(count));
}
float Draw() { return engine::Random::Range(0.0f, 1.0f); }
// The channels are drawn into locals because C++ does not fix the order in which function
// arguments are evaluated. Drawing inside the constructor call could swap channels between
// compilers for the same random sequence.
engine::Color DrawColor(bool drawAlpha) {
  float r = Draw();
  float g = Draw();
  float b = Draw();
  float a = drawAlpha ? Draw() : 1.0f;
  return engine::Color(r, g, b, a);
}
// The empty list is handled first because std::clamp must not be given an upper bound below the
// lower one, and count - 1 would be -1. With four configs, tear 5 becomes 3 and tear -1 becomes 0.
int ClampTear(int tear, std::size_t count) {
  return count == 0 ? 0 : std::clamp(tear, 0, static_cast<int>(count) - 1);
}
}  // namespace

// The looks are random, but the performance parts are not: each takes the requested tear, limited
// to the length of its own list, so parts with fewer tiers stop at their last one. The order and
// number of draws decide what a given random sequence produces, so adding or moving a draw changes
// the later results.
TuningState TuningConfig::GenerateRandomState(int tear, bool transparentWindowColor, bool usePoliceLights) const {
  using engine::Mathf;
  TuningState s = DefaultState();
  // About three cars in ten get material 0 outright, and the others draw from the whole list,
  // which includes 0. With four materials, index 0 therefore comes up in about 47.5% of cases: 0.3
  // + 0.7 / 4.
  s.chasisMaterial = Draw() > 0.3f ? DrawIndex(chasisMaterialConfigs.size()) : 0;
  s.chasisColor = DrawColor(false);
  s.wheel = DrawIndex(wheelConfigs().size());
  s.wheelColor = DrawColor(false);
  s.wheelDiscSizes = CreateDiscSizes();
  {
    float size = Draw();
    // Only the chosen wheel gets the random size, and the others keep their default position. With
    // no wheels, s.wheel is 0 and the list is empty, so the check prevents a write past its end.
    if (s.wheel < static_cast<int>(s.wheelDiscSizes.size())) s.wheelDiscSizes[static_cast<std::size_t>(s.wheel)] = size;
  }
  // The draw is a clearance in the config's own units, converted to a position afterwards: with a
  // range of 0.1 to 0.5, a draw of 0.3 gives 0.5. Front and rear share the one result, while the
  // cambers below are drawn separately.
  float clearance = Mathf::InverseLerp(clirrensConfig.min, clirrensConfig.max, engine::Random::Range(0.0f, 0.5f));
  s.frontClirrens = clearance;
  s.rearClirrens = clearance;
  s.frontCamber = Mathf::InverseLerp(camberConfig.min, camberConfig.max, Draw());
  s.rearCamber = Mathf::InverseLerp(camberConfig.min, camberConfig.max, Draw());
  // Without transparentWindowColor the alpha is fixed at 1, so the glass colour is opaque.
  s.glassColor = DrawColor(transparentWindowColor);
  s.spoiler = DrawIndex(spoilerConfigs.size());
  // When this is off, the four light choices keep the defaults set by DefaultState and no random
  // numbers are used up for them.
  if (usePoliceLights) {
    s.policeFlasher = DrawIndex(policeFlasherConfigs.size());
    s.mainStroboscope = DrawIndex(mainStroboscopeConfigs.size());
    s.secondaryStroboscope = DrawIndex(secondaryStroboscopeConfigs.size());
    s.rearStroboscope = DrawIndex(rearStroboscopeConfigs.size());
  }
  // Subwoofer, its colour and the decals keep the defaults.
  s.pistonsTear = ClampTear(tear, pistonConfigs.size());
  s.cylindersTear = ClampTear(tear, cylinderConfigs.size());
  s.clutchTear = ClampTear(tear, clutchConfigs.size());
  s.gearBoxTear = ClampTear(tear, gearBoxConfigs.size());
  s.exhaustTear = ClampTear(tear, exhaustConfigs.size());
  s.fuelSystemTear = ClampTear(tear, fuelSystemConfigs.size());
  s.airSystemTear = ClampTear(tear, airSystemConfigs.size());
  s.turboTear = ClampTear(tear, turboConfigs.size());
  s.brakesTear = ClampTear(tear, brakeConfigs.size());
  s.weightReduction = ClampTear(tear, weightReductionConfigs.size());
  return s;
}

// Torque per unit of mass scales a weighted sum of braking, top speed and shift speed. Torque 300
// and mass 1200 give 0.25; brake torque 2000, speed 200 and a delay of 0.5 give 100 + 100 + 10 =
// 210; the product 52.5 is returned as 52. A delay above 1 lowers the sum.
int TuningConfig::CalculateRating(float engineTorque, float brakeTorque, float maxspeed, float gearShiftingDelay,
                                  float mass) {
  float rating = engineTorque / mass * (brakeTorque * 0.05f + maxspeed * 0.5f + (1.0f - gearShiftingDelay) * 20.0f);
  // A mass of zero makes the division infinite or not a number, and such a result is rated 0.
  if (!std::isfinite(rating)) return 0;
  // Converting a float outside the int range is undefined behaviour, so large values are caught
  // before the cast. The bound is the largest float below 2 to the power of 31, as floats of that
  // size are 128 apart.
  if (rating >= 2147483520.0f) return std::numeric_limits<int>::max();
  if (rating <= -2147483520.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(rating);
}

// Uses the controller's current values with the same formula, so a live car and a set of plain
// numbers are rated alike. The mass is passed in separately and is not read from the controller.
int TuningConfig::CalculateRating(const Vexa_CarControllerV3& controller, float mass) {
  return CalculateRating(controller.engineTorque, controller.brakeTorque, controller.maxspeed,
                         controller.gearShiftingDelay, mass);
}
