/*
 * Overlays a mission's settings on a copy of the base look, field by field, and decides which
 * colours count as set.
 */
#include "missions/enter_mission_ui_config.h"

#include "missions/girl_image_data.h"

bool EnterMissionUIConfig::IsSet(const engine::Color& c) {
  // Sums the squared differences of all four channels, alpha included: (0, 0, 0, 0.01) gives
  // 0.0001 and counts as set, while a single channel off by 0.000001 gives 1e-12 and does not.
  const float d = (c.r - defaultColor.r) * (c.r - defaultColor.r) + (c.g - defaultColor.g) * (c.g - defaultColor.g) +
                  (c.b - defaultColor.b) * (c.b - defaultColor.b) + (c.a - defaultColor.a) * (c.a - defaultColor.a);
  return d >= 1e-10f;
}

void EnterMissionUIConfig::Merge(const BaseMission::UIConfig& config) {
  if (!config.name.empty()) nameID = config.name;
  if (!config.description.empty()) descriptionID = config.description;
  if (!config.additionalText.empty()) additionalTextID = config.additionalText;
  if (config.girlImage) girlImageData = config.girlImage;
  // Icon and tint are taken separately, so a mission can replace one and keep the other from the
  // base.
  if (config.icon) missionImage.icon = config.icon;
  if (IsSet(config.iconColor)) missionImage.color = config.iconColor;
  if (IsSet(config.backgroundColor)) backgroundColor = config.backgroundColor;
}

void EnterMissionUIConfig::Describe(engine::Fields& f) {
  f("nameID", nameID);
  f("descriptionID", descriptionID);
  f("additionalTextID", additionalTextID);
  f("girlImageData", girlImageData);
  f("missionImage", missionImage);
  f("backgroundColor", backgroundColor);
  f("reward", reward);
  f("hasAdditionalText", hasAdditionalText);
  f("isHideMoney", isHideMoney);
}
