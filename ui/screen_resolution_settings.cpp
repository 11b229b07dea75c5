/*
 * Keeps the chosen screen mode as a list index and links it to a dropdown. A pick stores the index
 * first and then applies it, because applying reads the mode back from the store.
 */
#include "ui/screen_resolution_settings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/format.h"
#include "engine/reflect/fields.h"
#include "engine/store/key_value_store.h"
#include "engine/widgets/dropdown.h"

int ScreenResolutionSettings::Index() {
  const int last = static_cast<int>(engine::Screen::resolutions().size()) - 1;
  if (last < 0) return 0;
  // With four modes, last is 3: an unset value gives 3, a stored 7 gives 3 and a stored -2 gives
  // 0.
  return std::clamp(engine::KeyValueStore::Instance().GetInt(PREFS_TAG, last), 0, last);
}

void ScreenResolutionSettings::SetIndex(int index) { engine::KeyValueStore::Instance().SetInt(PREFS_TAG, index); }

engine::Resolution ScreenResolutionSettings::Resolution() {
  const auto modes = engine::Screen::resolutions();
  return modes.empty() ? engine::Screen::currentResolution() : modes[static_cast<std::size_t>(Index())];
}

void ScreenResolutionSettings::Describe(engine::Fields& f) { f("dropdown", dropdown); }

void ScreenResolutionSettings::ApplySettings() {
  const engine::Resolution mode = Resolution();
  engine::Screen::SetResolution(mode.width, mode.height, mode.refreshRate);
}

void ScreenResolutionSettings::AwakeInitialize() {
  if (!dropdown) dropdown.Reset(GetComponentInChildren<engine::Dropdown>(true));
  if (!dropdown) return;
  // Old options go first, so option positions match mode indices exactly.
  dropdown->ClearOptions();
  std::vector<std::string> labels;
  for (const engine::Resolution& mode : engine::Screen::resolutions())
    labels.push_back(engine::Format("{0} x {1} @{2}Hz", mode.width, mode.height, mode.refreshRate));
  dropdown->AddOptions(labels);
  dropdown->onValueChanged.AddListener([this](int index) {
    SetIndex(index);
    ApplySettings();
  });
}

void ScreenResolutionSettings::OnEnableInitialize() {
  // Set without notifying, since the listener would store the index and change the screen mode on
  // every opening.
  if (dropdown) dropdown->SetValueWithoutNotify(Index());
}
