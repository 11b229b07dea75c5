#include "ui/game_settings.h"

#include "core/cloud_save_hook.h"
#include "core/coroutine_utility.h"
#include "core/game_data.h"
#include "core/game_save_manager.h"
#include "core/gui_group.h"
#include "core/scene_loader.h"
#include "engine/assets/scene_manager.h"
#include "engine/platform/analytics.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "ui/settings_behaviour.h"

void GameSettings::TabObject::Describe(engine::Fields& f) {
  f("button", button);
  f("tab", tab);
}

void GameSettings::Describe(engine::Fields& f) {
  f("ui", ui);
  f("tabs", tabs);
  f("selectTabColor", selectTabColor);
  f("unselectTabColor", unselectTabColor);
  f("onClose", onClose);
}

void GameSettings::Handlers(engine::HandlerTable& h) {
  h("Show", &GameSettings::Show);
  h("Apply", &GameSettings::Apply);
  h("ClearCloudSave", &GameSettings::ClearCloudSave);
}

void GameSettings::Awake() { Init(); }

void GameSettings::Init() {
  if (init) return;
  init = true;
  for (SettingsBehaviour* setting : GetComponentsInChildren<SettingsBehaviour>(true)) {
    settings.emplace_back(setting);
    setting->AwakeInitialize();
  }
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (tabs[i].button) tabs[i].button->Init(this);
    if (tabs[i].tab) tabs[i].tab->SetEnabled(i == 0);
  }
  currentTab = 0;
}

void GameSettings::OnEnable() {
  Init();
  for (auto& setting : settings) {
    if (setting) setting->OnEnableInitialize();
  }
  if (currentTab < static_cast<int>(tabs.size())) OpenTab(tabs[static_cast<std::size_t>(currentTab)].button.Get());
  engine::Analytics::Current().CustomEvent("enter_settings",
                                           {{"scene", engine::SceneManager::GetActiveScene().name}});
}

void GameSettings::OnDisable() {
  if (waitingForCloud_) {
    // Closing ends the wait for the cloud: the erased game starts over now.
    ReloadFirstScene();
  }
  onClose.Invoke();
  onSettingsClosed.Raise();
  GameSaveManager::Save(false);
}

void GameSettings::Apply() {
  Init();
  for (auto& setting : settings) {
    if (setting) setting->ApplySettings();
  }
}

void GameSettings::Show() {
  if (ui) ui->Show();
}

void GameSettings::OpenTab(ButtonTab* button) {
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    const bool selected = tabs[i].button.Get() == button;
    if (tabs[i].tab) tabs[i].tab->SetEnabled(selected);
    if (tabs[i].button) tabs[i].button->ColorButton(selected ? selectTabColor : unselectTabColor);
    if (selected) currentTab = static_cast<int>(i);
  }
}

void GameSettings::ClearCloudSave() {
  GameData::DeleteAll();
  // The period is ignored: a throttled save would never answer, and the scene must not run on
  // over an erased record waiting for it.
  GameSaveManager::Save(true);
  if (!(isSignedIn && isSignedIn()) || !CloudSaveHook::Installed()) {
    ReloadFirstScene();
    return;
  }
  StopWaiting();
  waitingForCloud_ = true;
  unbindSaveEnded_ = CloudSaveHook::ListenSaveEnded([this] {
    // A request that ran before the erase answers for the old record; the erased one follows.
    if (!GameSaveManager::HasWaitingSaveRequest() && !CloudSaveHook::RequestInProgress()) ReloadFirstScene();
  });
  waitRoutine_ = StartRoutine(WaitForCloud());
}

engine::Routine GameSettings::WaitForCloud() {
  co_await CoroutineUtility::WaitForRealTime(CLEAR_WAIT_SECONDS);
  waitRoutine_ = {};
  if (waitingForCloud_) ReloadFirstScene();
}

void GameSettings::StopWaiting() {
  waitingForCloud_ = false;
  if (unbindSaveEnded_) {
    auto unbind = std::move(unbindSaveEnded_);
    unbindSaveEnded_ = nullptr;
    unbind();
  }
  if (waitRoutine_) StopRoutine(waitRoutine_);
  waitRoutine_ = {};
}

void GameSettings::ReloadFirstScene() {
  StopWaiting();
  TZ::SceneLoader::LoadScene(0, true, true, engine::LoadSceneMode::Single);
}

void ButtonTab::Describe(engine::Fields& f) {
  f("settings", settings);
  f("image", image);
}

void ButtonTab::Awake() {
  if (!image) image.Reset(GetComponent<engine::Image>());
}

void ButtonTab::Init(GameSettings* window) { settings.Reset(window); }

void ButtonTab::ColorButton(const engine::Color& color) {
  if (image) image->color = color;
}

void ButtonTab::OnPointerClick(engine::PointerEventData&) {
  if (settings) settings->OpenTab(this);
}
