/*
 * Copies one entry of a per-quality list onto a terrain. Enabling applies it and subscribes to the
 * closing of the settings window, so a level changed there takes effect on closing. Disabling ends
 * the subscription.
 */
#include "ui/terrain_game_settings.h"

#include <algorithm>

#include "engine/reflect/fields.h"
#include "engine/render/quality_settings.h"
#include "engine/render/terrain.h"
#include "ui/game_settings.h"

void TerrainGameSettings::Settings::Describe(engine::Fields& f) {
  f("pixelError", pixelError);
  f("treeDistance", treeDistance);
  f("basemapDistance", basemapDistance);
  f("detailDistance", detailDistance);
  f("detailDensity", detailDensity);
}

void TerrainGameSettings::Describe(engine::Fields& f) {
  f("settings", settings);
  f("terrain", terrain);
}

void TerrainGameSettings::Apply() {
  // With an empty list `last` would be -1, giving std::clamp a lower bound above its upper one,
  // which is undefined.
  if (settings.empty() || !terrain) return;
  const int last = static_cast<int>(settings.size()) - 1;
  // With three entries, level 5 takes index 2 and a negative level takes index 0.
  const Settings& s = settings[static_cast<std::size_t>(std::clamp(engine::QualitySettings::GetQualityLevel(), 0, last))];
  terrain->heightmapPixelError = static_cast<float>(s.pixelError);
  terrain->basemapDistance = s.basemapDistance;
  terrain->treeDistance = s.treeDistance;
  terrain->detailObjectDistance = s.detailDistance;
  terrain->detailObjectDensity = s.detailDensity;
}

void TerrainGameSettings::OnEnable() {
  // A terrain that is already set wins over the one on this object.
  if (!terrain) terrain.Reset(GetComponent<engine::Terrain>());
  Apply();
  if (closedToken_ < 0) closedToken_ = GameSettings::onSettingsClosed.Subscribe([this] { Apply(); });
}

void TerrainGameSettings::OnDisable() {
  // The subscribed callback captures this object, so it must not outlast it.
  if (closedToken_ >= 0) GameSettings::onSettingsClosed.Unsubscribe(closedToken_);
  closedToken_ = -1;
}
