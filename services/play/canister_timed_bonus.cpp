/*
 * Pays the card's amount into the petrol reserve, then plays a sound.
 */
#include "services/play/canister_timed_bonus.h"

#include "core/global_audio_system.h"
#include "core/global_audio_system_config.h"
#include "driving/engine_type.h"
#include "driving/engine_ui_settings.h"

void CanisterTimedBonus::OnEarn() {
  EngineUISettings::ChangeReserveFuel(EngineType::Petrol, money);
  // The fuel is already granted here, so a missing audio config costs only the sound.
  if (GlobalAudioSystemConfig* config = GlobalAudioSystem::Config())
    GlobalAudioSystem::PlayGuiSound(config->canisterClip, config->canisterVolume);
}
