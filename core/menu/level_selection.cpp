/*
 * Remembers which level was picked and whether it is online, and starts it on request. Enabling
 * locks the start button, OnLevelSelected() unlocks it, and LoadSelectedLevel() uses the
 * remembered pair.
 */
#include "core/menu/level_selection.h"

#include "core/scene_loader.h"
#include "core/scene_transaction.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"

void LevelSelection::Describe(engine::Fields& f) { f("startButton", startButton); }

void LevelSelection::Handlers(engine::HandlerTable& h) { h("LoadSelectedLevel", &LevelSelection::LoadSelectedLevel); }

void LevelSelection::OnEnable() {
  for (auto* toggle : gameObject().GetComponentsInChildren<engine::Toggle>(true)) toggle->SetIsOn(false);
  // Only the button is locked; selectedLevel_ and online_ keep their old values.
  if (startButton) startButton->SetInteractable(false);
}

void LevelSelection::OnLevelSelected(int level, bool online) {
  if (startButton) startButton->SetInteractable(true);
  selectedLevel_ = level;
  online_ = online;
}

void LevelSelection::LoadSelectedLevel() {
  // The flag must be stored before loading starts; Clear() first drops earlier entries.
  SceneTransaction::Instance().Clear().Put(SceneTransaction::ONLINE_TAG, online_);
  TZ::SceneLoader::LoadScene(selectedLevel_, true, true, engine::LoadSceneMode::Single);
}
