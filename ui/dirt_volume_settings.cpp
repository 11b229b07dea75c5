/*
 * Maps the stored step to a factor and keeps that factor in a per-world slot. A newly stored step
 * reaches the slot through Apply, which SetVolume calls after storing.
 */
#include "ui/dirt_volume_settings.h"

#include <algorithm>
#include <array>

#include "engine/log/format.h"
#include "engine/runtime/world_local.h"
#include "engine/store/key_value_store.h"

namespace {
// Indexed by step, so it needs an entry for each value up to MAX_SPEED.
constexpr std::array<float, 4> FACTORS = {0, 1, 5, 10};

struct AppliedDirtSpeedSlot {
  float value = 1;
};
}  // namespace

int DirtVolumeSettings::Volume() {
  // The clamp keeps DirtSpeed's index inside FACTORS: a stored 7 reads as 3 and gives 10.
  return std::clamp(engine::KeyValueStore::Instance().GetInt(KEY, DEFAULT_VOLUME), MIN_SPEED, MAX_SPEED);
}

void DirtVolumeSettings::SetVolume(int value) {
  engine::KeyValueStore::Instance().SetInt(KEY, std::clamp(value, MIN_SPEED, MAX_SPEED));
  Apply();
}

float DirtVolumeSettings::DirtSpeed() { return FACTORS[static_cast<std::size_t>(Volume())]; }

std::string DirtVolumeSettings::DirtSpeedText() { return engine::Format("x{0}", DirtSpeed()); }

void DirtVolumeSettings::Apply() { SetAppliedDirtSpeed(DirtSpeed()); }

float DirtVolumeSettings::AppliedDirtSpeed() { return engine::WorldLocal<AppliedDirtSpeedSlot>().value; }

void DirtVolumeSettings::SetAppliedDirtSpeed(float value) { engine::WorldLocal<AppliedDirtSpeedSlot>().value = value; }
