/*
 * Keeps the list of quality levels and a working copy of the chosen one. RenderSystem owns the
 * object and runs Start on first use; the static calls reach it through Current, so they act on
 * the current world. Getters and setters use the working copy, while SetQualityLevel replaces it
 * and stores the index.
 */
#include "engine/render/quality_settings.h"

#include "engine/log/debug.h"
#include "engine/reflect/fields.h"
#include "engine/render/render_system.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"

namespace engine {

void QualitySettings::Level::Describe(Fields& f) {
  f("name", name);
  f("lodBias", lodBias);
  f("shadowDistance", shadowDistance);
  f("shadows", shadows);
}

void QualitySettings::Describe(Fields& f) {
  f("levels", levels);
  f("defaultLevel", defaultLevel);
}

QualitySettings& QualitySettings::Current() { return World::Current().GetSystem<RenderSystem>().qualitySettings(); }

void QualitySettings::Start() {
  if (levels.empty()) {
    levels = {{"Low", 0.4f, 20.0f, ShadowQuality::Disable},
              {"Middle", 0.7f, 40.0f, ShadowQuality::HardOnly},
              {"High", 1.0f, 70.0f, ShadowQuality::All}};
    // Index 2 is "High", the last of the three built-in levels.
    defaultLevel = 2;
  }
  // Runs after the list is known to be non-empty, so falling back to level 0 is valid.
  if (defaultLevel < 0 || defaultLevel >= static_cast<int>(levels.size())) {
    Debug::LogError("QualitySettings: default level {0} does not exist; level 0 is used", defaultLevel);
    defaultLevel = 0;
  }
  level_ = defaultLevel;
  // With nothing stored the result is -1, which fails the range check below and leaves the default
  // in place.
  const int stored = KeyValueStore::Instance().GetInt(QUALITY_KEY, -1);
  if (stored >= 0 && stored < static_cast<int>(levels.size())) level_ = stored;
  current_ = levels[level_];
}

int QualitySettings::GetQualityLevel() { return Current().level_; }

void QualitySettings::SetQualityLevel(int index, bool) {
  auto& q = Current();
  if (index < 0 || index >= static_cast<int>(q.levels.size())) {
    Debug::LogError("QualitySettings: there is no quality level {0}", index);
    return;
  }
  q.level_ = index;
  // Copies the level, which drops any single settings changed through the setters since the last
  // switch.
  q.current_ = q.levels[index];
  KeyValueStore::Instance().SetInt(QUALITY_KEY, index);
}

std::vector<std::string> QualitySettings::names() {
  std::vector<std::string> out;
  for (auto& l : Current().levels) out.push_back(l.name);
  return out;
}

float QualitySettings::lodBias() { return Current().current_.lodBias; }
// Changes the working copy only: the level in the list keeps its value and nothing is stored, so
// the change lasts until the next level switch.
void QualitySettings::SetLodBias(float bias) { Current().current_.lodBias = bias; }
float QualitySettings::shadowDistance() { return Current().current_.shadowDistance; }
void QualitySettings::SetShadowDistance(float distance) { Current().current_.shadowDistance = distance; }
ShadowQuality QualitySettings::shadows() { return Current().current_.shadows; }
void QualitySettings::SetShadows(ShadowQuality shadows) { Current().current_.shadows = shadows; }

}  // namespace engine
