/*
 * Keeps an intact object and its fragments in opposite active states, driven by one flag. Hit,
 * Reset and OnEnable set isBroken_ and then call UpdateBrokable, which applies it to the list of
 * fragments that Awake gathered.
 */
#include "driving/brokable.h"

#include "core/global_audio_system.h"
#include "driving/broken_fragment.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"

void Brokable::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("fragmentsContainer", fragmentsContainer);
  f("clip", clip);
  f("volume", volume);
}

void Brokable::Awake() {
  if (!fragmentsContainer) fragmentsContainer = &transform();
  fragments.clear();
  for (BrokenFragment* fragment : fragmentsContainer->GetComponentsInChildren<BrokenFragment>())
    fragments.emplace_back(fragment);
  isBroken_ = false;
}

void Brokable::OnEnable() {
  isBroken_ = false;
  UpdateBrokable();
}

void Brokable::Hit(engine::Component* /*weapon*/, engine::GameObject* /*hitter*/) {
  if (!Enabled()) return;
  isBroken_ = true;
  // Played at a point in the world rather than from this object, which the next call deactivates.
  if (clip) GlobalAudioSystem::PlayClipAtPoint(clip, transform().Position(), volume);
  UpdateBrokable();
  // Raised after the swap, so listeners already find the new state in place.
  onBrokenStateChanged.Raise(this, true);
}

void Brokable::Reset() {
  isBroken_ = false;
  UpdateBrokable();
  onBrokenStateChanged.Raise(this, false);
}

void Brokable::UpdateBrokable() {
  gameObject().SetActive(!isBroken_);
  for (const auto& fragment : fragments)
    if (fragment) fragment->gameObject().SetActive(isBroken_);
}
