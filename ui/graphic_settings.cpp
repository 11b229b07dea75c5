/*
 * Links toggles to the engine's quality levels by position: Awake collects them, Start shows the
 * current level, and a toggle switched on sets its index as the level and raises the quality
 * event.
 */
#include "ui/graphic_settings.h"

#include <algorithm>

#include "core/global_events.h"
#include "engine/render/quality_settings.h"
#include "engine/widgets/toggle.h"

void GraphicSettings::Handlers(engine::HandlerTable& h) { h("SetQualitySettings", &GraphicSettings::SetQualitySettings); }

void GraphicSettings::SetQualitySettings(int level) {
  engine::QualitySettings::SetQualityLevel(level);
  GlobalEvents::OnQualitylevelChanged(level);
}

void GraphicSettings::Awake() {
  toggles.clear();
  for (engine::Toggle* toggle : GetComponentsInChildren<engine::Toggle>(true)) toggles.emplace_back(toggle);
}

void GraphicSettings::Start() {
  if (toggles.empty()) return;
  const int last = static_cast<int>(toggles.size()) - 1;
  // Turned on before the listeners below exist, so showing the level does not set it again. Level
  // 5 with three toggles picks index 2.
  if (auto& toggle = toggles[static_cast<std::size_t>(std::clamp(engine::QualitySettings::GetQualityLevel(), 0, last))])
    toggle->SetIsOn(true);
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    if (!toggles[i]) continue;
    const int level = static_cast<int>(i);
    toggles[i]->onValueChanged.AddListener([this, level](bool on) {
      if (on) SetQualitySettings(level);
    });
  }
}
