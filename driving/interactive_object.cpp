/*
 * Runs an interaction as a routine: both public entry points start Sequence, which calls the
 * virtual start, process and finish steps in that order. Subclasses change the behaviour by
 * overriding those steps, not the sequence itself. Each call starts a routine of its own and
 * nothing here waits for an earlier one.
 */
#include "driving/interactive_object.h"

#include <algorithm>

#include "core/global_audio_system.h"
#include "engine/audio/audio_clip.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"

void InteractiveObject::Interact() { DoInteraction(); }

void InteractiveObject::DoInteraction() { StartRoutine(Sequence()); }

engine::Routine InteractiveObject::Sequence() {
  if (clip) GlobalAudioSystem::PlayClipAtPoint(clip.Get(), transform().Position(), volume);
  StartInteraction();
  // Raised after StartInteraction, so state that an override changes there is already new for
  // these listeners.
  onInteract.Invoke();
  co_await InteractionProcess();
  FinishInteraction();
}

// The one-frame wait keeps the finish signal out of the start signal's frame. The time field is
// not read here; an override that needs a duration has to use it.
engine::Routine InteractiveObject::InteractionProcess() { co_await engine::Wait::NextFrame(); }

void InteractiveObject::StartInteraction() { onInteractionStateChanged.Raise(true); }

void InteractiveObject::FinishInteraction() { onInteractionStateChanged.Raise(false); }

bool InteractiveObject::AttachThumb(InteractiveThumb* thumb) {
  if (!thumb) return false;
  for (const auto& t : attachedThumbs)
    if (t.Raw() == thumb && t) return false;
  // Stored once the thumbs' header is merged in.
  return false;
}

bool InteractiveObject::DetachThumb(InteractiveThumb* thumb) {
  // A null thumb matches nothing, and an entry counts only while its reference is live.
  auto it = std::find_if(attachedThumbs.begin(), attachedThumbs.end(),
                         [thumb](const auto& t) { return thumb && t.Raw() == thumb && t; });
  if (it == attachedThumbs.end()) return false;
  attachedThumbs.erase(it);
  return true;
}

void InteractiveObject::WarnMissingOnce(const char* what) {
  if (warnedMissing_) return;
  warnedMissing_ = true;
  engine::Debug::LogWarning("{0} has no {1}; it does nothing without it", gameObject().Name(), what);
}

void InteractiveObject::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("time", time);
  // A clip is an asset named in the file; the reference is held as a Ref.
  engine::AudioClip* c = clip.Get();
  f("clip", c);
  clip.Reset(c);
  f("volume", volume);
  f("onInteract", onInteract);
}

void InteractiveObject::Handlers(engine::HandlerTable& h) {
  h("Interact", &InteractiveObject::Interact);
  h("DoInteraction", &InteractiveObject::DoInteraction);
}
