/*
 * Turns the pause screen's button presses into hub events and picks the buttons to show whenever
 * the screen is enabled. What it needs to know comes through replaceable functions: the mission
 * provider, the reader of that mission's options, and the online and car-wash hooks. Each is
 * tested before it is called, so an uninstalled one counts as no mission, no options, offline or
 * no wash.
 */
#include "ui/pause_ui.h"

#include "core/game_pause.h"
#include "core/global_events.h"
#include "core/gui_group.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/button.h"

namespace {
// A function-local static is built on first use, so a provider can be installed even during static
// initialization.
PauseUI::ActiveMissionFn& Provider() {
  static PauseUI::ActiveMissionFn provider;
  return provider;
}

PauseUI::MissionButtonsFn& ButtonsProvider() {
  static PauseUI::MissionButtonsFn provider;
  return provider;
}

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}
}  // namespace

BaseMission* PauseUI::ActiveMission() { return Provider() ? Provider()() : nullptr; }

void PauseUI::SetActiveMissionProvider(ActiveMissionFn provider) { Provider() = std::move(provider); }

void PauseUI::SetMissionButtonsProvider(MissionButtonsFn provider) { ButtonsProvider() = std::move(provider); }

GamePause* PauseUI::gamePause() { return GamePause::Instance(); }

void PauseUI::Describe(engine::Fields& f) {
  f("restartButton", restartButton);
  f("exitMissionButton", exitMissionButton);
  f("connectMultiplayerButton", connectMultiplayerButton);
  f("disconnectMultiplayerButton", disconnectMultiplayerButton);
  f("mainUI", mainUI);
  f("exitDialogUI", exitDialogUI);
  f("missionManager", missionManager);
}

// The strings are separate from the method names; data that binds by string needs the old string
// kept when a method is renamed.
void PauseUI::Handlers(engine::HandlerTable& h) {
  h("OnRestartPressed", &PauseUI::OnRestartPressed);
  h("OnExitMissionPressed", &PauseUI::OnExitMissionPressed);
  h("OnConnectButtonPressed", &PauseUI::OnConnectButtonPressed);
  h("OnDisconnectButtonPressed", &PauseUI::OnDisconnectButtonPressed);
  h("SwitchScene", &PauseUI::SwitchScene);
  h("OnContinueGamePressed", &PauseUI::OnContinueGamePressed);
  h("OnDeadRestartPressed", &PauseUI::OnDeadRestartPressed);
  h("SetPause", &PauseUI::SetPause);
}

void PauseUI::OnEnable() {
  BaseMission* mission = ActiveMission();
  MissionButtons flags;
  // Both flags start false, so a mission without an installed reader offers neither restart nor
  // exit.
  if (mission && ButtonsProvider()) flags = ButtonsProvider()(*mission);
  const bool online = GamePause::isMultiplayerConnected && GamePause::isMultiplayerConnected();
  const bool washing = isCarWashing && isCarWashing();
  ShowButton(restartButton, mission && flags.restartAvailable);
  ShowButton(exitMissionButton, mission && flags.missionExitAvailable);
  // Connecting needs all three conditions: with a mission running offline, neither online button
  // shows.
  ShowButton(connectMultiplayerButton, !online && !mission && !washing);
  ShowButton(disconnectMultiplayerButton, online);
  if (mainUI) mainUI->gameObject().SetActive(true);
  if (exitDialogUI) exitDialogUI->gameObject().SetActive(false);
}

void PauseUI::SetPause(bool value) {
  // Without a pause controller this does nothing, and the press handlers still raise their events.
  if (GamePause* pause = gamePause()) pause->SetPause(value);
}

void PauseUI::OnRestartPressed() {
  // Resuming comes first because listeners run inside the raise and should find the game already
  // unpaused.
  SetPause(false);
  GlobalEvents::OnRestartPressed(ActiveMission());
}

void PauseUI::OnExitMissionPressed() {
  SetPause(false);
  GlobalEvents::OnExitMissionPressed(ActiveMission());
}

void PauseUI::OnConnectButtonPressed() {
  SetPause(false);
  GlobalEvents::OnConnectMultiplayePressed();
}

void PauseUI::OnDisconnectButtonPressed() {
  SetPause(false);
  GlobalEvents::OnDisconnectMultiplayerPressed();
}

void PauseUI::SwitchScene(int scene) {
  SetPause(false);
  GlobalEvents::OnIntentToSwitchScene(scene);
}

// Unlike the handlers above, this one and the next leave the pause state as it is.
void PauseUI::OnContinueGamePressed() { GlobalEvents::OnContinueGamePressed(); }

void PauseUI::OnDeadRestartPressed() { GlobalEvents::OnDeadRestartPressed(); }
