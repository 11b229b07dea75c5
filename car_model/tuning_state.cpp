/*
 * Turns one car's tuning choices into JSON text and back, and answers questions about rim sizes
 * and performance tiers from the same record. Describe supplies the key-to-field mapping;
 * Serialize writes the text, and FromJson checks its shape, converts it and then repairs the
 * values. Clone and ToString are built on that text form, so a change to the mapping or the
 * repairs reaches them too. The rim-size list is filled lazily: both disc-size accessors extend it
 * to match the wheel options before touching an element.
 */
#include "car_model/tuning_state.h"

#include <algorithm>
#include <cmath>

#include "car_model/wheel_config.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/reflect/json.h"
#include "engine/store/json_utility.h"

// The quoted keys are the stored and transmitted format, misspellings included, so renaming one
// stops existing texts from matching its field.
void TuningState::Describe(engine::Fields& f) {
  f("chasisColor", chasisColor);
  f("chasisMaterial", chasisMaterial);
  f("wheel", wheel);
  f("wheelColor", wheelColor);
  f("frontClirrens", frontClirrens);
  f("rearClirrens", rearClirrens);
  f("frontCamber", frontCamber);
  f("rearCamber", rearCamber);
  f("glassColor", glassColor);
  f("door", door);
  f("carNumber", carNumber);
  f("spoiler", spoiler);
  f("wheelDiscSizes", wheelDiscSizes);
  f("policeFlasher", policeFlasher);
  f("mainStroboscope", mainStroboscope);
  f("secondaryStroboscope", secondaryStroboscope);
  f("rearStroboscope", rearStroboscope);
  f("subwoofer", subwoofer);
  f("subwoowerColor", subwoowerColor);
  f("textDecals", textDecals);
  f("imageDecals", imageDecals);
  f("pistonsTear", pistonsTear);
  f("cylindersTear", cylindersTear);
  f("clutchTear", clutchTear);
  f("gearBoxTear", gearBoxTear);
  f("exhaustTear", exhaustTear);
  f("fuelSystemTear", fuelSystemTear);
  f("airSystemTear", airSystemTear);
  f("turboTear", turboTear);
  f("brakesTear", brakesTear);
  f("weightReduction", weightReduction);
}

std::string TuningState::Serialize() const { return engine::JsonUtility::ToJson(*this); }

std::optional<TuningState> TuningState::FromJson(std::string_view json) {
  // A record without its decal lists is not a tuning record.
  engine::Json parsed = engine::ParseJson(json);
  std::optional<TuningState> state;
  // Both decal entries must be JSON objects, so {"textDecals":[]} is rejected. Each contains()
  // test comes before the indexing, which therefore meets an existing key.
  if (!parsed.is_discarded() && parsed.is_object() && parsed.contains("textDecals") &&
      parsed["textDecals"].is_object() && parsed.contains("imageDecals") && parsed["imageDecals"].is_object())
    state = engine::JsonUtility::FromJson<TuningState>(json);
  if (!state) {
    engine::Debug::LogError("Cannot parse tuning config {0}", json);
    return std::nullopt;
  }
  // Lists are normalised first, so the loop below trims the decals that remain in the record.
  LimitedList<TextDecalData>::NormalizeList(state->textDecals, TEXT_DECALS_LIMIT);
  LimitedList<ImageDecalData>::NormalizeList(state->imageDecals, IMAGE_DECALS_LIMIT);
  for (TextDecalData& decal : state->textDecals) decal.LimitLenght();
  state->carNumber = TextDecalData::CutCharacters(state->carNumber, MAX_CAR_NUMBER_LENGTH);
  state->SanitizeNumbers();
  return state;
}

TuningState TuningState::Clone() const {
  std::optional<TuningState> copy = FromJson(Serialize());
  // If the round trip fails, FromJson has logged the error and a plain member copy is returned,
  // without the repairs.
  return copy ? std::move(*copy) : *this;
}

std::string TuningState::ToString() const {
  std::string text = Serialize();
  // Braces go at every depth and inside string values as well, so the result cannot be parsed
  // back.
  std::erase_if(text, [](char c) { return c == '{' || c == '}'; });
  return text;
}

void TuningState::CompleteDiscSizes(const std::vector<WheelConfig>& wheels, float defaultValue) {
  while (wheelDiscSizes.size() < wheels.size()) {
    // The current list size is the index of the next wheel lacking an entry. Existing entries stay
    // untouched; for a range of 15 to 20, a default of 17 appends 0.4.
    const WheelConfig& w = wheels[wheelDiscSizes.size()];
    wheelDiscSizes.push_back(engine::Mathf::InverseLerp(w.minDiscSize, w.maxDiscSize, defaultValue));
  }
}

float TuningState::GetDiskSize(int index, const std::vector<WheelConfig>& wheels, float defaultValue) {
  CompleteDiscSizes(wheels, defaultValue);
  // Without wheels, last would be -1 and std::clamp would get a lower bound above its upper one,
  // which is undefined.
  if (wheels.empty() || wheelDiscSizes.empty()) return 0;
  int last = static_cast<int>(wheels.size()) - 1;
  return wheelDiscSizes[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

void TuningState::SetDiskSize(int index, const std::vector<WheelConfig>& wheels, float value, float defaultValue) {
  CompleteDiscSizes(wheels, defaultValue);
  // Unlike the getter, a bad index is refused rather than clamped, though the list has already
  // been completed by then.
  if (index < 0 || index >= static_cast<int>(wheels.size())) {
    engine::Debug::LogError("Rim size index {0} is outside the {1} wheel options", index, wheels.size());
    return;
  }
  wheelDiscSizes[static_cast<std::size_t>(index)] = value;
}

float TuningState::AverageTear() const {
  std::int64_t sum = 0;
  for (std::int32_t tier : {pistonsTear, cylindersTear, clutchTear, gearBoxTear, exhaustTear, fuelSystemTear,
                            airSystemTear, turboTear, brakesTear, weightReduction})
    sum += tier;
  // The largest float below 2^31: the race mission truncates the mean to an int.
  constexpr double kLargest = 2147483520.0;
  // Clamping happens in double, before narrowing: ten tiers of 2147483647 would otherwise round up
  // to 2^31 as a float. Ordinary values pass unchanged, so a sum of 15 gives 1.5.
  return static_cast<float>(std::clamp(static_cast<double>(sum) / 10.0, -2147483648.0, kLargest));
}

namespace {
void ResetIfNotFinite(float& v) {
  if (!std::isfinite(v)) v = 0;
}
void ResetIfNotFinite(engine::Color& c) {
  // One bad channel discards the whole colour, rather than leaving a mix of old and zeroed
  // channels.
  if (!std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b) || !std::isfinite(c.a)) c = TuningState::NO_COLOR;
}
}  // namespace

// Finite values are kept as they are, whatever their range.
void TuningState::SanitizeNumbers() {
  for (engine::Color* c : {&chasisColor, &wheelColor, &glassColor, &subwoowerColor}) ResetIfNotFinite(*c);
  for (float* v : {&frontClirrens, &rearClirrens, &frontCamber, &rearCamber}) ResetIfNotFinite(*v);
  for (float& v : wheelDiscSizes) ResetIfNotFinite(v);
  for (TextDecalData& d : textDecals) d.SanitizeNumbers();
  for (ImageDecalData& d : imageDecals) d.SanitizeNumbers();
}
