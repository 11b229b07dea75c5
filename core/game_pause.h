#pragma once
// The pause of the play scene: stops game time and lowers the master volume offline, shows the
// pause screen and keeps its controls working while time stands still. While connected to an
// online room the pause never stops time.
#include <functional>
#include <memory>
#include <vector>

#include "core/i_car_service.h"
#include "core/mobile_behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/runtime/world_event.h"

class GamePause : public MobileBehaviour {
 public:
  /// While the multiplayer service is connected the pause does not stop time.
  static constexpr bool PAUSE_IN_MULTIPLAYER = false;

  /// The pause screen (a panel object), shown exactly while paused.
  engine::Ref<engine::GameObject> pauseUI;
  /// The master volume while paused offline.
  float audioVolumeAtPause = 0;

  /// Every service station of the scene, collected at creation.
  std::vector<engine::Ref<ICarService>> carServices;

  /// The pause of the current world's play scene; null when none.
  static GamePause* Instance();
  static bool Paused();
  /// Raised by every SetPause with the new value.
  static inline engine::WorldEvent<bool> onGamePaused;
  /// Answers whether the multiplayer service is connected; the online layer sets it (unset:
  /// not connected).
  static inline std::function<bool()> isMultiplayerConnected;

  /// Pauses or resumes; called by the pause screen.
  void SetPause(bool value);

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

 private:
  bool UnscaledUpdateRunning() const { return unscaledUpdate_.use_count() > 1; }
  // Held by the running unscaled update of the pause screen: a second pause while it runs does
  // not start another one.
  std::shared_ptr<int> unscaledUpdate_ = std::make_shared<int>(0);
};
