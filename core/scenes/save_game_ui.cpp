/*
 * Holds a cloud-state subscription from OnEnable to OnDisable and rebuilds the whole text on each
 * event.
 */
#include "core/scenes/save_game_ui.h"

#include "core/game_data.h"
#include "engine/log/format.h"
#include "engine/widgets/text.h"
#include "services/social_cloud.h"

void SaveGameUI::OnEnable() {
  // The callback captures this, so the token must be kept for OnDisable to unsubscribe.
  token = SocialCloud::onStateChanged.Subscribe([this](SocialCloud::State) { Refresh(); });
  Refresh();
}

void SaveGameUI::OnDisable() { SocialCloud::onStateChanged.Unsubscribe(token); }

void SaveGameUI::Refresh() {
  auto* text = GetComponent<engine::Text>();
  if (!text) return;
  text->text = engine::Format("Save ({0}):\n{1}", GameData::SaveFileLength(), GameData::ToJson());
}
