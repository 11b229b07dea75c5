#include "ui/dirt_volume_settings.h"

#include <algorithm>

#include "engine/log/format.h"
#include "engine/runtime/world_local.h"
#include "engine/reflect/fields.h"
#include "engine/store/key_value_store.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace {
struct AppliedDirtSpeedSlot {
  float value = 1;
};
}  // namespace

int DirtVolumeSettings::Volume() {
  return std::clamp(engine::KeyValueStore::Instance().GetInt(KEY, DEFAULT_VOLUME), MIN_SPEED, MAX_SPEED);
}

void DirtVolumeSettings::SetVolume(int value) {
  engine::KeyValueStore::Instance().SetInt(KEY, std::clamp(value, MIN_SPEED, MAX_SPEED));
  Apply();
}

float DirtVolumeSettings::DirtSpeed() { return xSpeed[Volume()]; }

std::string DirtVolumeSettings::DirtSpeedText() { return engine::Format("x{0}", DirtSpeed()); }

void DirtVolumeSettings::Apply() { SetAppliedDirtSpeed(DirtSpeed()); }

float DirtVolumeSettings::AppliedDirtSpeed() { return engine::WorldLocal<AppliedDirtSpeedSlot>().value; }

void DirtVolumeSettings::SetAppliedDirtSpeed(float value) { engine::WorldLocal<AppliedDirtSpeedSlot>().value = value; }

void DirtVolumeSettings::Describe(engine::Fields& f) {
  f("slider", slider);
  f("currentValue", currentValue);
}

void DirtVolumeSettings::ShowStored() {
  if (slider) {
    slider->minValue = MIN_SPEED;
    slider->maxValue = MAX_SPEED;
    slider->wholeNumbers = true;
    slider->SetValueWithoutNotify(static_cast<float>(Volume()));
  }
  if (currentValue) currentValue->text = DirtSpeedText();
}

void DirtVolumeSettings::AwakeInitialize() {
  ShowStored();
  if (!slider) return;
  slider->onValueChanged.AddListener([this](float value) {
    SetVolume(static_cast<int>(value));  // stores and applies
    if (currentValue) currentValue->text = DirtSpeedText();
  });
}

void DirtVolumeSettings::OnEnableInitialize() { ShowStored(); }
