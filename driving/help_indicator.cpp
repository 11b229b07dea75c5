/*
 * Ties a panel to a saved flag: Awake finds the panel, OnEnable shows it or switches the object
 * off, and MarkViewed stores the flag. The id must be set before the object is enabled, because
 * OnEnable already reads the key.
 */
#include "driving/help_indicator.h"

#include "core/game_data.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"

void HelpIndicator::Handlers(engine::HandlerTable& h) { h("MarkViewed", &HelpIndicator::MarkViewed); }

bool HelpIndicator::IsViewed() const { return GameData::GetInt(Key()) == 1; }

void HelpIndicator::SetIsViewed(bool viewed) { GameData::SetInt(Key(), viewed ? 1 : 0); }

void HelpIndicator::Awake() {
  panel_.Reset(GetComponent<GUIGroup>());
  if (!panel_) engine::Debug::LogWarning("HelpIndicator {0} has no GUIGroup; the hint is not shown", gameObject().Name());
}

void HelpIndicator::OnEnable() {
  if (IsViewed()) {
    gameObject().SetActive(false);
    return;
  }
  if (panel_) panel_->Show();
}

void HelpIndicator::MarkViewed() {
  // Returning early keeps a repeated call from writing the save or hiding the panel again.
  if (IsViewed()) return;
  SetIsViewed(true);
  if (panel_) panel_->Hide();
}
