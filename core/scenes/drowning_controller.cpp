/*
 * Turns reports from the water volumes into two flags, and the flags into a countdown. Each
 * counted report goes through UpdateState, which stops the old countdown, starts a new one if the
 * player is drowning, and tells the listeners. If the countdown runs out, the player is marked as
 * drowned, and Update fades the sound until the object is disabled.
 */
#include "core/scenes/drowning_controller.h"

#include <algorithm>

#include "core/global_events.h"
#include "core/scenes/game_controller.h"
#include "core/utilities.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/collider.h"
#include "engine/runtime/time.h"

void DrowningController::Describe(engine::Fields& f) {
  f("playerLayer", playerLayer);
  f("carLayer", carLayer);
  f("drownedUI", drownedUI);
  f("drowningTime", drowningTime);
}

// Looked up at each enable, so a reset by switching the object off and on also renews the
// reference.
void DrowningController::OnEnable() { gameController.Reset(GameController::Instance()); }

void DrowningController::OnDisable() {
  // Must be read before the flags are cleared, since the answer is computed from them.
  const bool wasDrowning = IsPlayerDrowning();
  engine::AudioListener::SetVolume(1);
  if (drownedUI) drownedUI->SetVisible(false);
  IsPlayerAboveWater = false;
  IsPlayerUnderWater = false;
  IsPlayerDrowned = false;
  // The reset is a change to dry: the warning must not outlive it (the water volumes report
  // nothing more once the respawn has moved the player out).
  if (wasDrowning) onPlayerDrowningStateChanged.Raise(false, this);
}

void DrowningController::Update() {
  if (!IsPlayerDrowned) {
    // This only feeds the progress value; the drowning itself is timed by DrownLater.
    if (IsPlayerDrowning()) DrowningTimer += engine::Time::deltaTime();
    return;
  }
  // Silent about a second after drowning; never below 0.
  engine::AudioListener::SetVolume(std::max(0.0f, engine::AudioListener::volume() - engine::Time::deltaTime()));
}

bool DrowningController::Counts(const engine::Collider& c) const {
  const int layer = c.gameObject().Layer();
  // Without a game controller the player counts as on foot, so playerLayer decides.
  const bool inCar = gameController && gameController->IsPlayerInCar();
  return inCar ? TZ::Global::Utilities::IsMaskContainsLayer(carLayer, layer)
                       : TZ::Global::Utilities::IsMaskContainsLayer(playerLayer, layer);
}

void DrowningController::OnPlayerUnderWater(bool isUnderWater, engine::Collider& c) {
  if (!Counts(c)) return;
  IsPlayerUnderWater = isUnderWater;
  UpdateState();
}

void DrowningController::OnPlayerAboveWater(bool isAboveWater, engine::Collider& c) {
  if (!Counts(c)) return;
  IsPlayerAboveWater = isAboveWater;
  UpdateState();
}

void DrowningController::UpdateState() {
  // Each counted report starts the time from zero: after 4.9 s under water, a moment at the
  // surface means a full 5 s again.
  DrowningTimer = 0;
  StopAllRoutines();
  // An inactive object starts no countdown, but the listeners are still told the state.
  if (IsPlayerDrowning() && gameObject().ActiveInHierarchy()) StartRoutine(DrownLater());
  onPlayerDrowningStateChanged.Raise(IsPlayerDrowning(), this);
}

engine::Routine DrowningController::DrownLater() {
  co_await engine::Wait::Seconds(drowningTime);
  Drown();
}

void DrowningController::Drown() {
  if (IsPlayerDrowned) return;
  // Set before the screen and the event, so that handlers already see the player as drowned and a
  // repeated call returns early.
  IsPlayerDrowned = true;
  if (drownedUI) drownedUI->Show();
  GlobalEvents::OnPlayerDrowned();
}
