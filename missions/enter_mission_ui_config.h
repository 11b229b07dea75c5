#pragma once
// What an entry dialog shows: a screen's base look, with a mission's own settings merged over
// it for each offer. A copy owns its image record, so a mission's icon never stays behind in the
// base look for the next mission.
#include <cstdint>
#include <string>

#include "engine/math/color.h"
#include "engine/reflect/fields.h"
#include "missions/base_mission.h"
#include "missions/image_data.h"

class GirlImageData;

class EnterMissionUIConfig {
 public:
  /// A colour left unset.
  static inline const engine::Color defaultColor{0, 0, 0, 0};

  std::string nameID;
  std::string descriptionID;
  std::string additionalTextID;
  GirlImageData* girlImageData = nullptr;
  ImageData missionImage;
  engine::Color backgroundColor{0, 0, 0, 0};
  std::int32_t reward = 0;
  bool hasAdditionalText = false;
  /// Hide the reward line.
  bool isHideMoney = false;

  EnterMissionUIConfig() = default;
  EnterMissionUIConfig(const EnterMissionUIConfig&) = default;
  EnterMissionUIConfig& operator=(const EnterMissionUIConfig&) = default;

  /// Takes over what the mission sets: non-empty texts, a character, an icon, and colours that
  /// differ from defaultColor. The reward, the extra-text flag and the money flag stay.
  void Merge(const BaseMission::UIConfig& config);

  /// Whether a colour counts as set: its squared distance from defaultColor is at least 1e-10.
  static bool IsSet(const engine::Color& color);

  void Describe(engine::Fields& f);
};
