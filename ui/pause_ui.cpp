#include "ui/pause_ui.h"

#include "core/game_pause.h"
#include "core/global_events.h"

namespace {
PauseUI::ActiveMissionFn& Provider() {
  static PauseUI::ActiveMissionFn provider;
  return provider;
}
}  // namespace

BaseMission* PauseUI::ActiveMission() { return Provider() ? Provider()() : nullptr; }

void PauseUI::SetActiveMissionProvider(ActiveMissionFn provider) { Provider() = std::move(provider); }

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

void PauseUI::SetPause(bool value) {
  if (GamePause* pause = GamePause::Instance()) pause->SetPause(value);
}

void PauseUI::OnRestartPressed() {
  SetPause(false);
  GlobalEvents::OnRestartPressed(ActiveMission());
}

void PauseUI::OnExitMissionPressed() {
  SetPause(false);
  GlobalEvents::OnExitMissionPressed(ActiveMission());
}

void PauseUI::OnConnectButtonPressed() { GlobalEvents::OnConnectMultiplayePressed(); }

void PauseUI::OnDisconnectButtonPressed() { GlobalEvents::OnDisconnectMultiplayerPressed(); }

void PauseUI::SwitchScene(int scene) {
  SetPause(false);
  GlobalEvents::OnIntentToSwitchScene(scene);
}

void PauseUI::OnContinueGamePressed() { GlobalEvents::OnContinueGamePressed(); }

void PauseUI::OnDeadRestartPressed() { GlobalEvents::OnDeadRestartPressed(); }
