/*
 * Opens a hint, remembers in the game data that it was viewed, and reports viewing and closing
 * through static events. Show is the path that respects the viewed flag; ForceShow ignores it.
 * While a pausing hint is active, Update lowers time scale and volume together, and deactivation
 * puts both back to 1.
 */
#include "ui/simple_tutorial_ui.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/global_audio_system.h"
#include "core/gui_group.h"
#include "engine/audio/audio_listener.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/time.h"

namespace {
/// How fast an open pausing hint slows the game, per second of (scaled) frame time.
constexpr float SLOW_DOWN_SPEED = 3;
}  // namespace

void SimpleTutorialUI::Describe(engine::Fields& f) {
  f("id", id);
  f("showClip", showClip);
  f("pause", pause);
  f("onViewed", onViewed);
}

void SimpleTutorialUI::Handlers(engine::HandlerTable& h) {
  h("Show", &SimpleTutorialUI::Show);
  h("ForceShow", &SimpleTutorialUI::ForceShow);
  h("MarkViewed", &SimpleTutorialUI::MarkViewed);
  h("Hide", &SimpleTutorialUI::Hide);
}

bool SimpleTutorialUI::IsViewed() const { return GameData::GetInt(id, 0) == 1; }

void SimpleTutorialUI::SetViewed(bool viewed) { GameData::SetInt(id, viewed ? 1 : 0); }

void SimpleTutorialUI::Show() {
  if (IsViewed()) return;
  // onViewed fires inside this call, before the flag is stored; onTutorialViewed follows after it,
  // when IsViewed() is already true.
  ForceShow();
  MarkViewed();
}

void SimpleTutorialUI::ForceShow() {
  if (GUIGroup* panel = GetComponent<GUIGroup>())
    panel->Show();
  else
    gameObject().SetActive(true);
  GlobalAudioSystem::PlayGuiSound(showClip, 1);
  onViewed.Invoke();
}

void SimpleTutorialUI::MarkViewed() {
  SetViewed(true);
  onTutorialViewed.Raise(this);
}

void SimpleTutorialUI::Hide() {
  RestoreTime();
  // Deactivation also runs OnDisable, which restores time again and raises onTutorialClosed. The
  // second restore only sets the same constants.
  gameObject().SetActive(false);
}

void SimpleTutorialUI::RestoreTime() {
  // A hint that does not pause leaves time scale and volume as others set them.
  if (!pause) return;
  engine::Time::SetTimeScale(1);
  engine::AudioListener::SetVolume(1);
}

void SimpleTutorialUI::Update() {
  if (!pause) return;
  // A long frame would overshoot: from scale 1, 0.4 s gives 1 - 1.2 = -0.2, which is held at 0.
  float scale = std::max(0.0f, engine::Time::timeScale() - SLOW_DOWN_SPEED * engine::Time::deltaTime());
  engine::Time::SetTimeScale(scale);
  engine::AudioListener::SetVolume(scale);
}

void SimpleTutorialUI::OnDisable() {
  // Closed another way (a scene switch, a parent switched off): never leave the game frozen and mute.
  RestoreTime();
  onTutorialClosed.Raise(this);
}
