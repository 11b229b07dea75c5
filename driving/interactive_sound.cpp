/*
 * Listens to the designers' event of the interactive object beside it and plays one of two clips
 * at its own position. The subscription lasts from OnEnable to OnDisable, and listened_ records
 * who it was made with.
 */
#include "driving/interactive_sound.h"

#include "core/global_audio_system.h"
#include "driving/interactive_car_part.h"
#include "driving/interactive_transform.h"
#include "engine/audio/audio_clip.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"

void InteractiveSound::OnEnable() {
  interactive = GetComponent<InteractiveObject>();
  if (!interactive) {
    if (!warnedMissing_)
      engine::Debug::LogWarning("{0} has no interactive object; its sound plays nothing", gameObject().Name());
    warnedMissing_ = true;
    return;
  }
  // Keeps one subscription at a time, so an interaction is not heard twice.
  if (listened_) return;
  listened_ = interactive;
  listened_->onInteract.AddListener(this, &InteractiveSound::OnInteract);
}

void InteractiveSound::OnDisable() {
  // Goes through listened_ because interactive is public and may have been reassigned since; the
  // reset lets the next OnEnable subscribe again.
  if (listened_) listened_->onInteract.RemoveListener(this, &InteractiveSound::OnInteract);
  listened_.Reset();
}

void InteractiveSound::OnInteract() {
  // The designers' event comes after the state flip, so opening plays the opening clip.
  bool opened = false;
  // The two types are tried in turn for their own IsOpened; any other interactive object stays
  // silent.
  if (auto* t = dynamic_cast<InteractiveTransform*>(listened_.Get()))
    opened = t->IsOpened();
  else if (auto* p = dynamic_cast<InteractiveCarPart*>(listened_.Get()))
    opened = p->IsOpened();
  else
    return;
  GlobalAudioSystem::PlayClipAtPoint(opened ? open : close, transform().Position(), volume, nullptr, &transform(), 0);
}

void InteractiveSound::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("open", open);
  f("close", close);
  f("volume", volume);
}
