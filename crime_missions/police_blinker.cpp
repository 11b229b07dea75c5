/*
 * Turns two flags into light and sound. LateUpdate compares each flag with what is running and
 * acts only on a difference, so setting a flag again to the same value costs nothing. Switching
 * the lights on starts one endless routine per group, and switching them off stops them all and
 * resets the groups. Disabling clears both flags, so a bar enabled again stays dark and silent
 * until someone sets them anew.
 */
#include "crime_missions/police_blinker.h"

#include "core/global_audio_system.h"
#include "core/global_audio_system_config.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/render/lens_flare.h"

namespace {

void Switch(const std::vector<engine::Ref<engine::LensFlare>>& flares, bool on) {
  for (const auto& flare : flares)
    if (flare) flare->gameObject().SetActive(on);
}

}  // namespace

void PoliceBlinker::BlinkerFlare::Describe(engine::Fields& f) {
  f("red", red);
  f("blue", blue);
  f("period", period);
  f("stage", stage);
}

void PoliceBlinker::Describe(engine::Fields& f) {
  f("useSound", useSound);
  f("IsActive", IsActive);
  f("SoundActive", SoundActive);
  f("volume", volume);
  f("maxDistance", maxDistance);
  f("clips", clips);
  f("blinkers", blinkers);
}

void PoliceBlinker::Awake() {
  for (BlinkerFlare& group : blinkers) {
    Switch(group.red, false);
    Switch(group.blue, false);
  }
}

void PoliceBlinker::Start() {
  if (!useSound) return;
  engine::AudioSource* s =
      GlobalAudioSystem::InstantiateSource(transform().Position(), &transform(), GlobalAudioSystemConfig::FX_GROUP());
  if (!s) return;
  s->volume = volume;
  s->maxDistance = maxDistance;
  s->loop = true;
  source.Reset(s);
}

void PoliceBlinker::LateUpdate() {
  // The flag is compared with the source itself, so a siren found stopped while SoundActive is set
  // starts again with a new draw.
  if (useSound && source && SoundActive != source->isPlaying()) {
    if (SoundActive) {
      // An empty list leaves the bar silent; no draw is spent on it.
      if (!clips.empty()) {
        source->clip = clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
        source->Play();
      }
    } else {
      source->Stop();
    }
  }
  if (IsActive != blinkersActive_) {
    if (IsActive) {
      // The routine gets an index and looks its group up at each change, so it holds no reference
      // into the vector across its waits.
      for (std::size_t i = 0; i < blinkers.size(); ++i) StartRoutine(Blink(i));
    } else {
      TurnOff();
    }
  }
  blinkersActive_ = IsActive;
}

engine::Routine PoliceBlinker::Blink(std::size_t group) {
  // Read once per run: a new period counts from the next time the lights are switched on. As the
  // wait comes first, a period of 0.5 means dark until 0.5 s, red until 1.0 s, then blue.
  const float period = blinkers[group].period;
  for (;;) {
    co_await engine::Wait::Seconds(period);
    RefreshBlinkersState(blinkers[group]);
  }
}

void PoliceBlinker::RefreshBlinkersState(BlinkerFlare& blinkerFlare) {
  // The resting stage is BLUE, so the first change after a reset lights red.
  blinkerFlare.stage = blinkerFlare.stage == BlinkerFlare::BLUE ? BlinkerFlare::RED : BlinkerFlare::BLUE;
  Switch(blinkerFlare.blue, blinkerFlare.stage == BlinkerFlare::BLUE);
  Switch(blinkerFlare.red, blinkerFlare.stage == BlinkerFlare::RED);
}

void PoliceBlinker::TurnOff() {
  // Stopped before the flares are darkened, so no pending change can light one again.
  StopAllRoutines();
  blinkersActive_ = false;
  for (BlinkerFlare& group : blinkers) {
    group.stage = BlinkerFlare::BLUE;
    Switch(group.red, false);
    Switch(group.blue, false);
  }
}

void PoliceBlinker::OnDisable() {
  IsActive = false;
  SoundActive = false;
  TurnOff();
  // A disabled bar runs no more late updates, so the siren is stopped here or it would sound on.
  if (source) source->Stop();
}
