/*
 * Builds the radio's log line afresh on each call and keeps no state; SessionLog compares the text
 * with the previous frame's and logs it when it differs.
 */
#include "apps/drivo/radio_report.h"

#include "car_model/music_player.h"
#include "core/global_audio_system.h"
#include "driving/car_record.h"
#include "driving/play_scene_services.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace drivo {

std::string RadioReport() {
  const CarRecord* car = PlaySceneServices::CurrentCar();
  // A null or a player of another type both end up as null here, so the next check covers every
  // case.
  auto* radio = car && car->enterExit ? dynamic_cast<MusicPlayer*>(car->enterExit->MusicPlayer()) : nullptr;
  if (!radio || !radio->Source()) return {};
  static constexpr const char* kStates[] = {"WITHOUT_SUB", "WITHOUT_SUB_LOWPASS", "WITH_SUB", "WITH_SUB_LOWPASS"};
  const GlobalAudioSystemConfig* config = GlobalAudioSystem::Config();
  // Without a config the state is 0 and reads WITHOUT_SUB; a value outside 0..3 prints "?" instead
  // of indexing past kStates.
  const int state = config ? config->currentShot : 0;
  const engine::AudioClip* clip = radio->Source()->clip;
  return engine::Format("Radio: {0} {1}, audio state {2}", clip ? clip->Name() : "no track",
                        radio->IsPlaying() ? "playing" : "silent", state >= 0 && state < 4 ? kStates[state] : "?");
}

}  // namespace drivo
