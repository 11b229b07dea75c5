/*
 * Sets the single layer's volume and pitch from the engine speed fraction, with gas adding volume
 * on top. With the engine off it writes nothing, so the fade made by StopPlay stands.
 */
#include "driving/electric_engine_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/math/mathf.h"

using engine::Mathf;

void ElectricEngineSound::Play(bool engineRunning, float rpmDot, float gasInput, float) {
  engine::AudioSource* on = EngineSoundOn();
  if (!engineRunning || !on) return;
  on->volume = Mathf::Lerp(sound.minHighSoundVolume, sound.maxHighSoundVolume, rpmDot) + sound.gasSoundVolume * gasInput;
  on->pitch = Mathf::Lerp(sound.minHighSoundPitch, sound.maxHighSoundPitch, rpmDot);
}
