/*
 * Runs the steps of a scene change in a fixed order around two optional hooks. Both hooks sit in
 * one shared static, so a hook set once serves each later Run until another replaces it.
 */
#include "core/scene_switch.h"

#include "core/game_pause.h"
#include "core/game_save_manager.h"
#include "core/scene_loader.h"
#include "engine/assets/resources.h"

namespace {
// Installed once at start-up, like the other hooks of core.
struct Hooks {
  std::function<void()> disconnect;
  std::function<void()> interstitial;
};
// The static is built on the first call, so a setter also works during static initialisation.
Hooks& Installed() {
  static Hooks hooks;
  return hooks;
}
}  // namespace

void SceneSwitch::Run(int buildSceneIndex) {
  Hooks& hooks = Installed();
  // Calling an empty std::function throws, so the hook is tested before it is called.
  if (hooks.disconnect && GamePause::isMultiplayerConnected && GamePause::isMultiplayerConnected()) hooks.disconnect();
  engine::Resources::UnloadUnusedAssets();
  TZ::SceneLoader::LoadScene(buildSceneIndex, true, true, engine::LoadSceneMode::Single);
  GameSaveManager::Save(false);
  if (hooks.interstitial) hooks.interstitial();
}

void SceneSwitch::SetMultiplayerDisconnector(std::function<void()> disconnect) {
  Installed().disconnect = std::move(disconnect);
}

void SceneSwitch::SetInterstitialShower(std::function<void()> show) { Installed().interstitial = std::move(show); }
