#pragma once
// The graphics quality levels and the settings of the current one (level-of-detail bias, shadow
// distance, shadows). Levels come from data/Resources/QualitySettings.json when it exists:
//   {"levels": [{"name": "Low", "lodBias": 0.4, "shadowDistance": 20, "shadows": 0}, ...], "defaultLevel": 2}
// otherwise three built-in levels "Low", "Middle", "High" start at "High". One state per world.
// The chosen level is kept between runs in the key-value store (QUALITY_KEY); a stored level that
// no longer exists is ignored for the default.
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };

class QualitySettings final : public Asset {
 public:
  struct Level {
    std::string name;
    float lodBias = 1.0f;
    float shadowDistance = 70.0f;
    ShadowQuality shadows = ShadowQuality::All;
    void Describe(Fields& f);
  };

  /// Key-value store entry of the level chosen last.
  static constexpr const char* QUALITY_KEY = "engine_quality_level";

  /// Index of the current level.
  static int GetQualityLevel();
  /// Switches level, takes its settings and stores the level; a bad index logs and changes
  /// nothing.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
  static std::vector<std::string> names();
  static float lodBias();
  static void SetLodBias(float bias);
  static float shadowDistance();
  static void SetShadowDistance(float distance);
  static ShadowQuality shadows();
  static void SetShadows(ShadowQuality shadows);

  void Describe(Fields& f) override;

  std::vector<Level> levels;
  int defaultLevel = 0;

 private:
  friend class RenderSystem;
  static QualitySettings& Current();
  /// Makes sure there is a level and takes the stored one, else the default one.
  void Start();

  int level_ = 0;
  Level current_;
};

}  // namespace engine
