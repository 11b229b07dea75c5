/*
 * Drives the fuel icon and reports the level to listeners. Update swings a timer between 0 and 1
 * and turns it into the icon's scale, LateUpdate sends the level, and the refuel methods change
 * the tank first and raise the global event after.
 */
#include "driving/gasoline_ui.h"

#include "core/game_timer.h"
#include "core/global_events.h"
#include "driving/gasoline.h"
#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"

void GasolineUI::Describe(engine::Fields& f) {
  f("indicator", indicator);
  f("maxScale", maxScale);
  f("onGasolineChanged", onGasolineChanged);
  f("gasoline", gasoline);
}

void GasolineUI::Handlers(engine::HandlerTable& h) {
  h("RefuelByCanister", &GasolineUI::RefuelByCanister);
  h("RefuelByAdReward", &GasolineUI::RefuelByAdReward);
  h("OnRefuel", &GasolineUI::OnRefuel);
}

void GasolineUI::Awake() {
  // Taken before the first Update scales the icon, so pulses start from its authored size.
  if (indicator) originalScale = indicator->LocalScale();
}

void GasolineUI::Update() {
  timer += forwardTimer ? engine::Time::deltaTime() : -engine::Time::deltaTime();
  // The direction flips only outside 0..1: at 1.02 the timer starts to fall, at -0.02 to rise.
  if (timer < 0 || timer > 1) forwardTimer = timer < 0;
  if (!gasoline || !indicator) return;
  // Low means less than one second's burn at useSpeed, not exactly 0.
  if (gasoline->gasoline < gasoline->useSpeed)
    indicator->SetLocalScale(
        engine::Vector3::Lerp(originalScale, originalScale * maxScale, engine::Mathf::Clamp01(timer)));
  else
    indicator->SetLocalScale(originalScale);
}

void GasolineUI::LateUpdate() {
  if (!GameTimer::LongUpdateInterval()) return;
  onGasolineChanged.Invoke(HasUsableTank() ? gasoline->gasoline : 1.0f);
}

bool GasolineUI::HasUsableTank() const { return gasoline && gasoline->Enabled(); }

void GasolineUI::RefuelByCanister() {
  if (!HasUsableTank()) return;
  gasoline->Refuel(1);
  GlobalEvents::OnRefuel(GlobalEvents::RefuelType::CANISTER);
}

void GasolineUI::RefuelByAdReward() {
  if (!HasUsableTank()) return;
  gasoline->Refuel(0.5f);
  GlobalEvents::OnRefuel(GlobalEvents::RefuelType::AD_VIDEO);
}
