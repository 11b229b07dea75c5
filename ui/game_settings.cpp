/*
 * Collects and sets up the setting blocks once, whichever of Awake, OnEnable or Apply comes first,
 * then passes each opening or apply on to them in collection order.
 */
#include "ui/game_settings.h"

#include "ui/controls_type_settings.h"
#include "ui/dirt_volume_settings.h"
#include "ui/sentsivity_settings.h"
#include "ui/settings_behaviour.h"

void GameSettings::Awake() { Init(); }

void GameSettings::OnEnable() {
  Init();
  for (auto& setting : settings) {
    if (setting) setting->OnEnableInitialize();
  }
}

void GameSettings::Init() {
  if (init) return;
  init = true;
  for (SettingsBehaviour* setting : GetComponentsInChildren<SettingsBehaviour>(true)) {
    settings.emplace_back(setting);
    setting->AwakeInitialize();
  }
}

void GameSettings::Apply() {
  Init();
  // These three are static, so they run even when the window has no block for them.
  SentsivitySettings::Apply();
  ControlsTypeSettings::Apply();
  DirtVolumeSettings::Apply();
  for (auto& setting : settings) {
    if (setting) setting->ApplySettings();
  }
}
