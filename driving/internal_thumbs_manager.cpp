/*
 * Collects a car's thumbs on the configured layers once, in Awake(), and shows or hides them from
 * a periodic check in Update(). Camera and service events mainly set flags; Update() combines
 * these with whether the player is in the car, and ThumbsVisibility() passes on only changes. The
 * radio is held apart because it has a further reason to show, being online in first person, so it
 * is also refreshed directly when the online flag is set or, while online, when the camera
 * changes.
 */
#include "driving/internal_thumbs_manager.h"

#include "core/game_data.h"
#include "core/game_timer.h"
#include "driving/car_service_events.h"
#include "driving/interactive_music_thumb.h"
#include "driving/interactive_thumb.h"
#include "driving/vexa_camera.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"

void InternalThumbsManager::Awake() {
  enterExitCar_ = GetComponent<Vexa_EnterExitCar>();
  if (!enterExitCar_)
    engine::Debug::LogWarning("{0} has no Vexa_EnterExitCar; its cabin thumbs stay hidden", gameObject().Name());
  thumbs_.clear();
  musicThumb_.Reset();
  // Inactive thumbs are collected too, but a thumb added to the car after this point is not picked
  // up.
  for (InteractiveThumb* thumb : GetComponentsInChildren<InteractiveThumb>(true)) {
    if (!internalLayer.Contains(thumb->gameObject().Layer())) continue;
    // Kept out of thumbs_, whose loop would otherwise hide the radio regardless of its online
    // rule. If several are found, the last one is kept.
    if (auto* music = dynamic_cast<InteractiveMusicThumb*>(thumb))
      musicThumb_ = music;
    else
      thumbs_.emplace_back(thumb);
  }
  Vexa_Camera::onCameraChanged.Subscribe(this, &InternalThumbsManager::OnCameraChanged);
  CarServiceEvents::onEnterService.Subscribe(this, &InternalThumbsManager::OnEnterService);
  CarServiceEvents::onExitService.Subscribe(this, &InternalThumbsManager::OnExitService);
  listening_ = true;
  // The car camera's own plain entry; an unreadable one counts as the first-person view.
  CameraMode mode = CameraMode::FPS;
  // Assigned again on failure, so the result does not depend on what a failed parse leaves in
  // mode.
  if (!TryParseCameraMode(GameData::GetString("camera_mode", "FPS"), mode)) mode = CameraMode::FPS;
  isFPS_ = mode == CameraMode::FPS;
}

void InternalThumbsManager::OnDestroy() {
  // An object destroyed before it ever woke has no subscriptions to drop.
  if (!listening_) return;
  Vexa_Camera::onCameraChanged.Unsubscribe(this, &InternalThumbsManager::OnCameraChanged);
  CarServiceEvents::onEnterService.Unsubscribe(this, &InternalThumbsManager::OnEnterService);
  CarServiceEvents::onExitService.Unsubscribe(this, &InternalThumbsManager::OnExitService);
  listening_ = false;
}

void InternalThumbsManager::Update() {
  // Flags set by events wait for this interval, so the thumbs may follow a change some frames
  // later.
  if (!GameTimer::LongUpdateInterval()) return;
  const bool playerIn = enterExitCar_ && enterExitCar_->isPlayerIn;
  ThumbsVisibility(playerIn && isFPS_ && !isInService_);
}

// Hides each thumb directly, past both the unchanged test and the radio's online rule. Clearing
// isVisibility_ lets the first check after enabling show them again if the conditions hold.
void InternalThumbsManager::OnDisable() {
  isVisibility_ = false;
  for (auto& thumb : thumbs_) ThumbVisibility(false, thumb.Get());
  ThumbVisibility(false, musicThumb_.Get());
}

void InternalThumbsManager::SetIsOnline(bool online) {
  isOnline_ = online;
  // False only says that the cabin gives no reason to show the radio; online with the first-person
  // view, this call still shows it.
  MusicThumbVisibility(false);
}

void InternalThumbsManager::ThumbsVisibility(bool show) {
  if (show == isVisibility_) return;
  isVisibility_ = show;
  for (auto& thumb : thumbs_) ThumbVisibility(show, thumb.Get());
  MusicThumbVisibility(show);
}

void InternalThumbsManager::ThumbVisibility(bool show, InteractiveThumb* thumb) {
  if (!thumb) return;
  if (show)
    thumb->Show();
  else
    thumb->Hide();
}

void InternalThumbsManager::MusicThumbVisibility(bool show) {
  if (musicThumb_) ThumbVisibility(show || (isOnline_ && isFPS_), musicThumb_.Get());
}

InteractiveMusicThumb* InternalThumbsManager::MusicThumb() const { return musicThumb_.Get(); }

void InternalThumbsManager::OnCameraChanged(Vexa_Camera*, CameraMode mode) {
  isFPS_ = mode == CameraMode::FPS;
  // Offline, the radio waits for the check in Update() like the other thumbs.
  if (isOnline_) MusicThumbVisibility(false);
}

void InternalThumbsManager::OnEnterService(ICarService*) { isInService_ = true; }

void InternalThumbsManager::OnExitService(ICarService*) { isInService_ = false; }

void InternalThumbsManager::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("internalLayer", internalLayer);
}
