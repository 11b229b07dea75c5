/*
 * Plays a GUI sound on each change of the toggle on the same object, subscribed in Start; without
 * a toggle there it does nothing.
 */
#include "ui/toggle_audio.h"

#include "core/global_audio_system.h"
#include "engine/audio/audio_clip.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/toggle.h"

void ToggleAudio::Describe(engine::Fields& f) {
  f("useDefault", useDefault);
  f("clipChecked", clipChecked);
  f("clipUnchecked", clipUnchecked);
}

void ToggleAudio::Start() {
  if (auto* toggle = GetComponent<engine::Toggle>()) toggle->onValueChanged.AddListener(this, &ToggleAudio::OnValueChanged);
}

void ToggleAudio::OnValueChanged(bool isOn) {
  GlobalAudioSystemConfig* config = GlobalAudioSystem::Config();
  // With useDefault and no configuration the clip is null, and is still passed on.
  engine::AudioClip* sound = useDefault ? (config ? config->toggleClip : nullptr) : (isOn ? clipChecked : clipUnchecked);
  GlobalAudioSystem::PlayGuiSound(sound, 1);
}
