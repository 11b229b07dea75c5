/*
 * The stream callback stores received volume and pitch as targets only, and Update moves a
 * puppet's AudioSource towards them.
 */
#include "online/play/network_audio_source.h"

#include "engine/audio/audio_source.h"
#include "engine/math/mathf.h"
#include "engine/runtime/time.h"

void NetworkAudioSource::OnEnable() {
  NetworkComponent::OnEnable();
  source.Reset(GetComponent<engine::AudioSource>());
  // The targets start at the source's own values, so a puppet's sound does not drift before its
  // first tick.
  if (source) {
    volume = source->volume;
    pitch = source->pitch;
  }
}

void NetworkAudioSource::OnNexoSerializeView(engine::net::NetworkStream& stream) {
  if (stream.IsWriting()) {
    stream.SendNext(source ? source->isPlaying() : false);
    stream.SendNext(source ? source->volume : 0.0f);
    stream.SendNext(source ? source->pitch : 1.0f);
    return;
  }
  bool playing = false;
  float v = 0, p = 1;
  // All three values are read before any is applied, so an incomplete tick changes nothing.
  if (!stream.ReceiveNext(playing) || !stream.ReceiveNext(v) || !stream.ReceiveNext(p)) return;
  if (!IsSoundTick(stream) || !source) return;
  if (playing && !source->isPlaying()) source->Play();
  if (!playing) source->Pause();
  volume = v;
  pitch = p;
}

void NetworkAudioSource::Update() {
  if (!source || !IsPuppet()) return;
  const float t = engine::Time::deltaTime() * INTERPOLATION_SPEED;
  source->pitch = engine::Mathf::Lerp(source->pitch, pitch, t);
  source->volume = engine::Mathf::Lerp(source->volume, volume, t);
}
