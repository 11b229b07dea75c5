#pragma once
// One car's tuning: every choice made for it, as one JSON record. The same text is stored per car
// in the saved-game record and sent to the other players of a room. Indexes refer to the option
// lists of the car's TuningConfig; clearance, camber and rim sizes are fractions 0..1 of their
// ranges. The field order is the order of the JSON keys.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "car_model/image_decal_data.h"
#include "car_model/text_decal_data.h"
#include "core/limited_list.h"
#include "engine/math/color.h"
#include "engine/reflect/fields.h"

class WheelConfig;

class TuningState {
 public:
  static constexpr int TEXT_DECALS_LIMIT = 5;
  static constexpr int IMAGE_DECALS_LIMIT = 25;
  /// A plate text read from a save or received from a peer is cut to this many characters.
  static constexpr int MAX_CAR_NUMBER_LENGTH = 20;
  /// Every colour of a new record, so that a key missing from a stored text tints nothing.
  static constexpr engine::Color NO_COLOR{0, 0, 0, 0};

  engine::Color chasisColor = NO_COLOR;
  std::int32_t chasisMaterial = 0;
  std::int32_t wheel = 0;
  engine::Color wheelColor = NO_COLOR;
  float frontClirrens = 0;
  float rearClirrens = 0;
  float frontCamber = 0;
  float rearCamber = 0;
  engine::Color glassColor = NO_COLOR;
  std::int32_t door = 0;
  std::string carNumber;
  std::int32_t spoiler = 0;
  /// Element w: the rim-size fraction of wheel option w.
  std::vector<float> wheelDiscSizes;
  std::int32_t policeFlasher = 0;
  std::int32_t mainStroboscope = 0;
  std::int32_t secondaryStroboscope = 0;
  std::int32_t rearStroboscope = 0;
  std::int32_t subwoofer = 0;
  engine::Color subwoowerColor = NO_COLOR;
  LimitedList<TextDecalData> textDecals;
  LimitedList<ImageDecalData> imageDecals;
  std::int32_t pistonsTear = 0;
  std::int32_t cylindersTear = 0;
  std::int32_t clutchTear = 0;
  std::int32_t gearBoxTear = 0;
  std::int32_t exhaustTear = 0;
  std::int32_t fuelSystemTear = 0;
  std::int32_t airSystemTear = 0;
  std::int32_t turboTear = 0;
  std::int32_t brakesTear = 0;
  std::int32_t weightReduction = 0;

  void Describe(engine::Fields& f);

  /// The compact JSON text, every key in field order.
  std::string Serialize() const;
  /// A record from text: decal lists brought to their limits, texts cut, numbers that are not
  /// finite reset. None, with "Cannot parse tuning config {0}", when the text is not a record or
  /// lacks a decal list.
  [[nodiscard]] static std::optional<TuningState> FromJson(std::string_view json);
  /// A deep copy through the JSON form (lists normalised, texts cut).
  TuningState Clone() const;
  /// The JSON form without braces, for log lines.
  std::string ToString() const;

  /// The rim-size fraction of a wheel option; first completes the list with the fraction of
  /// defaultValue in each further wheel's range. The index is clamped to the wheel list.
  float GetDiskSize(int index, const std::vector<WheelConfig>& wheels, float defaultValue);
  /// Completes the list as GetDiskSize does, then stores value at index (ignored outside the list).
  void SetDiskSize(int index, const std::vector<WheelConfig>& wheels, float value, float defaultValue);
  /// The mean of the ten performance tiers, summed wide and kept within what truncates to a
  /// 32-bit integer.
  float AverageTear() const;

 private:
  void CompleteDiscSizes(const std::vector<WheelConfig>& wheels, float defaultValue);
  void SanitizeNumbers();
};
