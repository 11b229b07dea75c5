/*
 * Adds three audio components to the given registry under fixed names; RegisterUiTypes calls it as
 * its last step.
 */
#include "ui/register_ui_audio.h"

#include "engine/reflect/type_registry.h"
#include "ui/audio_manager.h"
#include "ui/button_audio.h"
#include "ui/toggle_audio.h"

void RegisterUiAudioTypes(engine::TypeRegistry& registry) {
  registry.Register<ButtonAudio>("ButtonAudio");
  registry.Register<ToggleAudio>("ToggleAudio");
  registry.Register<AudioManager>("AudioManager");
}
