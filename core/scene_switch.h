#pragma once
// Leaving the play scene for another build scene, in the game's order: the multiplayer service
// is left when connected, unused resources are released, the scene loads through the loading
// scene, the game is saved and an interstitial is asked for. The play-scene driver runs it on
// GlobalEvents::onIntentToSwitchScene. Online play and ads sit above core and install their
// parts at registration; with nothing installed that step is skipped.
#include <functional>

class SceneSwitch {
 public:
  /// Switches to the build scene (see above).
  static void Run(int buildSceneIndex);

  /// Leaves the multiplayer service; called only while GamePause::isMultiplayerConnected says so.
  static void SetMultiplayerDisconnector(std::function<void()> disconnect);
  /// Asks for an interstitial with the configured order of ad networks, ignoring the ad timer.
  static void SetInterstitialShower(std::function<void()> show);
};
