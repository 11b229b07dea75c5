/*
 * Carries the player from the connect event to a running stay: dialog, loading overlay, additive
 * scene load, then the OnlineFreeRide found in the loaded scene. The chosen settings wait in
 * selectedConnectionConfig while the load runs over several frames.
 */
#include "online/online_proxy.h"

#include "core/global_events.h"
#include "core/scene_loader.h"
#include "engine/assets/async_operation.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"
#include "online/online_free_ride.h"
#include "online/online_free_ride_ui.h"

void OnlineProxy::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("onlineUI", onlineUI);
}

void OnlineProxy::OnEnable() { GlobalEvents::onConnectMultiplayePressed.Subscribe(this, &OnlineProxy::OnConnectMultiplayerPressed); }

void OnlineProxy::OnDisable() {
  GlobalEvents::onConnectMultiplayePressed.Unsubscribe(this, &OnlineProxy::OnConnectMultiplayerPressed);
  // Also stops a scene load being waited for, so the stay is not started from a disabled
  // component.
  StopAllRoutines();
}

void OnlineProxy::StartFreeRide(bool isChecked) {
  if (!isChecked || !onlineUI) return;
  onlineUI->ShowConnectionUI(
      [this](bool success, const DrivoConnectionConfig& config) { OnConnectionSettingsSelected(success, config); });
}

void OnlineProxy::OnConnectionSettingsSelected(bool success, const DrivoConnectionConfig& connectionConfig) {
  if (!success) return;
  selectedConnectionConfig = connectionConfig;
  StartRoutine(LoadOnlineScene());
}

engine::Routine OnlineProxy::LoadOnlineScene() {
  if (onlineUI) co_await onlineUI->ShowPreloaderAsync();
  std::shared_ptr<engine::AsyncOperation> load = TZ::SceneLoader::LoadSceneAdditive(ONLINE_SCENE);
  while (load && !load->isDone) co_await engine::Wait::NextFrame();
  OnlineFreeRide* freeRide = gameObject().world().FindObjectOfType<OnlineFreeRide>(true);
  if (!freeRide) {
    engine::Debug::LogError("The online scene has no OnlineFreeRide");
    // The overlay is taken down here because no stay will start; on success this routine leaves it
    // up.
    if (onlineUI) co_await onlineUI->HidePreloaderAsync();
    co_return;
  }
  // Init has to come first, because StartOnline runs the start sequence at once and that needs the
  // UI and the settings.
  freeRide->Init(onlineUI.Get(), selectedConnectionConfig);
  freeRide->StartOnline();
}
