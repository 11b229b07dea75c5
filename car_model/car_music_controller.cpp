/*
 * Keeps one radio's audio source and the global audio group in step with seat, trunk and playback.
 * Three global events arrive while the controller is enabled; each handler works out the radio,
 * whether the player is inside and whether the trunk is open, then hands these to
 * UpdateAudioSettings, which decides the sound alone. The controller stores nothing between
 * events, so the last event handled decides the group.
 */
#include "car_model/car_music_controller.h"

#include "car_model/music_player.h"
#include "car_model/tuning_controller.h"
#include "core/global_audio_system.h"
#include "core/global_events.h"
#include "driving/car_behaviour.h"
#include "driving/car_part.h"
#include "driving/car_record.h"
#include "driving/play_scene_services.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/audio/audio_source.h"
#include "engine/object/transform.h"

namespace {
// Null for a null car and also when the car's player is not a MusicPlayer, so callers test the
// result before using it.
MusicPlayer* RadioOf(Vexa_EnterExitCar* car) { return car ? dynamic_cast<MusicPlayer*>(car->MusicPlayer()) : nullptr; }

bool TrunkOpened(const MusicPlayer& radio) {
  return radio.Behaviour() && radio.Behaviour()->IsCarPartOpened(CarPartType::TRUNK);
}
}  // namespace

void CarMusicController::OnEnable() {
  GlobalEvents::onPlayerInCarStateChanged.Subscribe(this, &CarMusicController::OnPlayerInCarStateChanged);
  GlobalEvents::onCarMusic.Subscribe(this, &CarMusicController::OnCarMusic);
  GlobalEvents::onCarTrunk.Subscribe(this, &CarMusicController::OnCarTrunk);
}

// Mirrors OnEnable pair by pair: an event subscribed there and left out here would still reach a
// disabled controller.
void CarMusicController::OnDisable() {
  GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(this, &CarMusicController::OnPlayerInCarStateChanged);
  GlobalEvents::onCarMusic.Unsubscribe(this, &CarMusicController::OnCarMusic);
  GlobalEvents::onCarTrunk.Unsubscribe(this, &CarMusicController::OnCarTrunk);
}

bool CarMusicController::IsPlayerInCar() {
  const CarRecord* car = PlaySceneServices::CurrentCar();
  return car && car->enterExit && car->enterExit->isPlayerIn;
}

void CarMusicController::UpdateAudioSettings(MusicPlayer& radio, bool playerInCar, bool trunkOpened) {
  engine::AudioSource* source = radio.Source();
  TuningController* tuning = radio.Tuning();
  const bool withSub = tuning && tuning->HaveSubwoofer();
  // A radio without a tuning controller keeps its source where it stands, yet is still routed
  // below as a car without a subwoofer.
  if (source && tuning) {
    engine::Transform* at = withSub && tuning->SubwooferTransform() ? tuning->SubwooferTransform() : &radio.transform();
    source->transform().SetPosition(at->Position());
  }
  if (withSub) {
    // The || binds before the ?:, so either condition gives the clear group: outside with the
    // trunk open is WITH_SUB, outside with it shut WITH_SUB_LOWPASS.
    GlobalAudioSystem::TransitionAudioGroup(playerInCar || trunkOpened ? AudioGroups::WITH_SUB : AudioGroups::WITH_SUB_LOWPASS);
    if (source) source->outputAudioMixerGroup = GlobalAudioSystemConfig::CAR_WITH_SUB_GROUP();
  } else {
    // The trunk has no say here; only the seat lifts the lowpass.
    GlobalAudioSystem::TransitionAudioGroup(playerInCar ? AudioGroups::WITHOUT_SUB : AudioGroups::WITHOUT_SUB_LOWPASS);
    if (source) source->outputAudioMixerGroup = GlobalAudioSystemConfig::CAR_WITHOUT_SUB_GROUP();
  }
}

void CarMusicController::OnPlayerInCarStateChanged(bool playerInCar, Vexa_EnterExitCar* car) {
  if (MusicPlayer* radio = RadioOf(car)) UpdateAudioSettings(*radio, playerInCar, TrunkOpened(*radio));
}

void CarMusicController::OnCarMusic(MusicPlayer* radio, bool playing) {
  if (radio && playing) UpdateAudioSettings(*radio, IsPlayerInCar(), TrunkOpened(*radio));
}

void CarMusicController::OnCarTrunk(CarPart* trunk, Vexa_EnterExitCar* car) {
  MusicPlayer* radio = RadioOf(car);
  // The open state comes from the part the event carries, not from a lookup through the radio's
  // behaviour.
  if (trunk && radio) UpdateAudioSettings(*radio, IsPlayerInCar(), trunk->IsOpened());
}
