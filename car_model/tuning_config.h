#pragma once
// A car's tuning options: a switch per feature, its option lists, the factory defaults and what
// every option costs. From it come the default and a random tuning record.
#include <string>
#include <vector>

#include "car_model/base_config.h"
#include "car_model/body_kit_config.h"
#include "car_model/clirrens_config.h"
#include "car_model/config_state.h"
#include "car_model/doors_config.h"
#include "car_model/gear_box_config.h"
#include "car_model/material_config.h"
#include "car_model/paint_config.h"
#include "car_model/performance_config.h"
#include "car_model/tuning_state.h"
#include "car_model/turbo_config.h"
#include "car_model/weight_reduction_config.h"
#include "car_model/wheel_camber_config.h"
#include "car_model/wheels_config.h"
#include "driving/engine_type.h"
#include "engine/assets/asset.h"

class Vexa_CarControllerV3;

class TuningConfig final : public engine::Asset {
 public:
  // Category ids: an option's category, and the keys of a car's unlocked options.
  static constexpr const char* ID_CHASIS_MAT = "chasis_mat";
  static constexpr const char* ID_WHEEL = "wheel";
  static constexpr const char* ID_DOORS = "doors";
  static constexpr const char* ID_PISTONS = "pistons";
  static constexpr const char* ID_CYLINDERS = "cylinders";
  static constexpr const char* ID_CLUTCH = "clutch";
  static constexpr const char* ID_GEAR_BOX = "gear_box";
  static constexpr const char* ID_EXHAUST = "exhaust";
  static constexpr const char* ID_FUEL_SYSTEM = "fuel_system";
  static constexpr const char* ID_AIR_SYSTEM = "air_system";
  static constexpr const char* ID_TURBO = "turbo";
  static constexpr const char* ID_BRAKES = "brakes";
  static constexpr const char* ID_WEIGHT_REDUCTION = "weight_reduction";
  static constexpr const char* ID_POLICE_FLASHER = "police_flasher";
  static constexpr const char* ID_STROBOSCOPE_MAIN = "stroboscope_main";
  static constexpr const char* ID_STROBOSCOPE_SECONDARY = "stroboscope_secondary";
  static constexpr const char* ID_STROBOSCOPE_REAR = "stroboscope_rear";
  static constexpr const char* ID_SUBWOOFER = "subwoofer";
  static constexpr const char* ID_SUBWOOFER_COLOR = "subwoofer_color";
  static constexpr const char* ID_PAINT = "paint";

  // Body colour and material.
  bool chasisColor = false;
  BaseConfig chasisColorConfig;
  engine::Color defaultChasisColor = engine::Color::white;
  bool chasisMaterial = false;
  std::vector<MaterialConfig> chasisMaterialConfigs;
  int defaultChasisMaterial = 0;
  // Wheels.
  bool wheels = false;
  WheelsConfig* wheelsConfig = nullptr;
  int defaultWheel = 0;
  float wheelsScale = 1;
  bool isSpecialRearWheelSize = false;
  float wheelsScaleRear = 1;
  bool wheelColor = false;
  BaseConfig wheelColorConfig;
  engine::Color defaultWheelColor = engine::Color::white;
  // Windows and doors.
  bool glassColor = false;
  BaseConfig glassColorConfig;
  engine::Color defaultGlassColor = engine::Color::clear;
  bool doors = false;
  std::vector<DoorsConfig> doorConfigs;
  int defaultDoor = 0;
  // Rims, clearance, camber.
  bool wheelDiscSize = false;
  BaseConfig wheelDiscSizeConfig;
  float defaultWheelDiscSize = 1;
  bool clirrens = false;
  ClirrensConfig clirrensConfig;
  float defaultFrontClirrens = 0.2f;
  float defaultReartClirrens = 0.2f;
  bool wheelCamber = false;
  WheelCamberConfig camberConfig;
  float defaultFrontCamber = 0;
  float defaultRearCamber = 0;
  // Plate.
  bool carNumber = false;
  BaseConfig carNumberConfig;
  std::string defaultNumber = "PLAYER";
  // Body kits.
  bool spoilers = false;
  std::vector<BodyKitConfig> spoilerConfigs;
  int defaultSpoiler = 0;
  bool policeFlasher = false;
  std::vector<BodyKitConfig> policeFlasherConfigs;
  int defaultPoliceFlasher = 0;
  bool mainStroboscope = false;
  std::vector<SymmetricBodyKitConfig> mainStroboscopeConfigs;
  int defaultMainStroboscope = 0;
  bool secondaryStroboscope = false;
  std::vector<SymmetricBodyKitConfig> secondaryStroboscopeConfigs;
  int defaultSecondaryStroboscope = 0;
  bool rearStroboscope = false;
  std::vector<SymmetricBodyKitConfig> rearStroboscopeConfigs;
  int defaultRearStroboscope = 0;
  bool subwoofer = false;
  std::vector<SubwooferBodyKitConfig> subwooferConfigs;
  /// The subwoofer sits in a front trunk.
  bool frontTrunk = false;
  /// Shown even with the trunk closed.
  bool showSubwooferAlways = false;
  int defaultSubwoofer = 0;
  bool subwooferColor = false;
  BaseConfig subwooferColorConfig;
  engine::Color defaultSubwooferColor = engine::Color::clear;
  // Paint.
  bool paint = false;
  std::vector<TextDecalData> defaultTextPaintDecals;
  std::vector<ImageDecalData> defaultImagePaintDecals;
  PaintConfig paintConfig;
  // Performance, by tier (index 0 is the stock part).
  bool pistons = false;
  std::vector<PerformanceConfig> pistonConfigs;
  int defaultPistons = 0;
  bool cylinders = false;
  std::vector<PerformanceConfig> cylinderConfigs;
  int defaultCylinders = 0;
  bool clutch = false;
  std::vector<PerformanceConfig> clutchConfigs;
  int defaultClutch = 0;
  bool gearbox = false;
  std::vector<GearBoxConfig> gearBoxConfigs;
  int defaultGearBox = 0;
  bool exhaust = false;
  std::vector<PerformanceConfig> exhaustConfigs;
  int defaultExhaust = 0;
  bool fuelSystem = false;
  std::vector<PerformanceConfig> fuelSystemConfigs;
  int defaultFuelSystem = 0;
  bool airSystem = false;
  std::vector<PerformanceConfig> airSystemConfigs;
  int defaultAirSystem = 0;
  bool turbo = false;
  std::vector<TurboConfig> turboConfigs;
  int defaultTurbo = 0;
  bool brakes = false;
  std::vector<PerformanceConfig> brakeConfigs;
  int defaultBrakes = 0;
  bool weightReduction = false;
  std::vector<WeightReductionConfig> weightReductionConfigs;
  int defaultWeightReduction = 0;
  // Authored, not read.
  EngineType engineType = EngineType::Petrol;
  ConfigState stockState;
  ConfigState topState;

  void Describe(engine::Fields& f) override;

  /// The wheels of wheelsConfig; empty without one.
  const std::vector<WheelConfig>& wheelConfigs() const;
  /// A new record of the factory defaults.
  TuningState DefaultState() const;
  /// The fraction of defaultWheelDiscSize in each wheel's rim range, in wheel order.
  std::vector<float> CreateDiscSizes() const;
  /// A random look on the default record, every performance tier at performanceTear (clamped).
  TuningState GenerateRandomState(int performanceTear = 0, bool transparentWindowColor = false,
                                  bool usePoliceLights = false) const;
  /// The rating of a live car from its controller's engine values and a mass.
  static int CalculateRating(const Vexa_CarControllerV3& controller, float mass);
  /// The same from the values themselves.
  static int CalculateRating(float engineTorque, float brakeTorque, float maxspeed, float gearShiftingDelay,
                             float mass);
};
