/*
 * Picks the engine's shadow mode from the stored flag and the quality level. Toggle changes and
 * quality changes both end in ApplySettings, which reads the two afresh.
 */
#include "ui/shadow_settings.h"

#include "core/global_events.h"
#include "engine/render/quality_settings.h"

void ShadowSettings::ApplySettings() {
  using engine::QualitySettings;
  using engine::ShadowQuality;
  if (!Enabled()) {
    QualitySettings::SetShadows(ShadowQuality::Disable);
    return;
  }
  // With four level names only level 3 counts as highest.
  const bool highest = QualitySettings::GetQualityLevel() == static_cast<int>(QualitySettings::names().size()) - 1;
  QualitySettings::SetShadows(highest ? ShadowQuality::All : ShadowQuality::HardOnly);
}

void ShadowSettings::OnEnableInitialize() {
  SettingsToggle::OnEnableInitialize();
  // A token of -1 means not subscribed, so opening twice adds one subscription.
  if (qualityToken_ < 0) qualityToken_ = GlobalEvents::onQualityLevelChanged.Subscribe([this](int) { ApplySettings(); });
}

void ShadowSettings::OnValueChanged(bool enabled) {
  // The base stores first, because ApplySettings reads the state back from the store.
  SettingsToggle::OnValueChanged(enabled);
  ApplySettings();
}

void ShadowSettings::OnDisable() {
  SettingsToggle::OnDisable();
  if (qualityToken_ >= 0) GlobalEvents::onQualityLevelChanged.Unsubscribe(qualityToken_);
  qualityToken_ = -1;
}
