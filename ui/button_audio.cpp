/*
 * Hooks the Button on the same object at Start and plays one GUI sound per click, chosen at click
 * time.
 */
#include "ui/button_audio.h"

#include "core/global_audio_system.h"
#include "engine/audio/audio_clip.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/button.h"

void ButtonAudio::Describe(engine::Fields& f) {
  f("useDefault", useDefault);
  f("clip", clip);
}

void ButtonAudio::Start() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener(this, &ButtonAudio::OnClick);
}

void ButtonAudio::OnClick() {
  GlobalAudioSystemConfig* config = GlobalAudioSystem::Config();
  // With useDefault set and no configuration, sound is null; clip is not a fallback.
  engine::AudioClip* sound = useDefault ? (config ? config->buttonClip : nullptr) : clip;
  GlobalAudioSystem::PlayGuiSound(sound, 1);
}
