/*
 * Keeps the legend buttons in step with the game: Start collects them, binds the events and then
 * initialises each button. The event handlers go through AfterUpdate, which starts a short routine
 * that ends in UpdateBtns. The unbinders gathered in Start run in OnDisable.
 */
#include "ui/hide_manager.h"

#include "core/global_events.h"
#include "engine/runtime/world.h"
#include "ui/legend_btn.h"

HideManager::Hooks& HideManager::hooks() {
  static Hooks h;
  return h;
}

void HideManager::SetOnMaps(MapDesignation designation, bool shown) {
  if (hooks().setOnMaps) hooks().setOnMaps(designation, shown);
}

void HideManager::Start() {
  btns.clear();
  for (LegendBtn* btn : engine::FindObjectsOfType<LegendBtn>(true)) btns.emplace_back(btn);
  const int missionEnd = GlobalEvents::onMissionEnd.Subscribe([this](BaseMission*, MissionResult) { AfterUpdate(); });
  const int exitPressed = GlobalEvents::onExitMissionPressed.Subscribe([this](BaseMission*) { AfterUpdate(); });
  const int inCar = GlobalEvents::onPlayerInCarStateChanged.Subscribe([this](bool inCar, Vexa_EnterExitCar*) {
    if (inCar) AfterUpdate();
  });
  unbind_.push_back([=] {
    GlobalEvents::onMissionEnd.Unsubscribe(missionEnd);
    GlobalEvents::onExitMissionPressed.Unsubscribe(exitPressed);
    GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(inCar);
  });
  if (hooks().subscribeGarageChanges) unbind_.push_back(hooks().subscribeGarageChanges([this] { AfterUpdate(); }));
  for (auto& btn : btns)
    if (btn) btn->Init(this);
}

void HideManager::OnDisable() {
  // Moved out first, so an unbinder that leads back here finds an empty list and nothing is
  // unbound twice.
  auto unbind = std::move(unbind_);
  unbind_.clear();
  for (auto& u : unbind)
    if (u) u();
}

void HideManager::UpdateBtns() {
  for (auto& btn : btns)
    if (btn) btn->AfterUpdate();
}

void HideManager::AfterUpdate() { StartRoutine(UpdateSoon()); }

engine::Routine HideManager::UpdateSoon() {
  // Waits in real time, so a time scale of 0 does not hold it up, and the buttons update after the
  // event's raise has returned.
  co_await engine::Wait::Realtime(0.001f);
  UpdateBtns();
}
