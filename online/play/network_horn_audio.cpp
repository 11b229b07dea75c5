/*
 * Makes a puppet's horn follow the condition manager's flag by comparing it with what the audio
 * source is really doing. No last state is stored, so a horn that falls silent by itself is
 * started again while the flag holds.
 */
#include "online/play/network_horn_audio.h"

#include "car_model/horn.h"
#include "core/game_timer.h"
#include "engine/audio/audio_source.h"
#include "engine/net/network_view.h"
#include "online/play/network_component.h"
#include "online/play/network_condition_manager.h"

void NetworkHornAudio::Awake() {
  horn.Reset(GetComponent<Horn>());
  networkManager.Reset(GetComponentInParent<NetworkConditionManager>());
  pv.Reset(GetComponentInParent<engine::net::NetworkView>());
}

void NetworkHornAudio::Update() {
  if (!horn || !networkManager || !pv || !NetworkComponent::Connected() || pv->IsMine()) return;
  if (!GameTimer::ShortUpdateInterfal()) return;
  const bool playing = horn->source && horn->source->isPlaying();
  if (networkManager->HornSound == playing) return;
  if (networkManager->HornSound)
    horn->Play();
  else
    horn->Stop();
}
