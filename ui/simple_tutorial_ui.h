#pragma once
// A one-time hint on a popup panel (which also carries a GUIGroup): shown the first time the
// player meets something, remembered in the saved game, optionally slowing the game to a halt
// while open. Callers that wait for it hear onTutorialClosed when its object goes inactive.
#include <string>

#include "engine/object/behaviour.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world_event.h"
#include "engine/widgets/scene_event.h"

namespace engine {
class AudioClip;
}

class SimpleTutorialUI : public engine::Behaviour {
 public:
  using SimpleTutorialDelegate = engine::WorldEvent<SimpleTutorialUI*>;

  /// Key of the viewed flag in the saved game (used as it is).
  std::string id;
  engine::AudioClip* showClip = nullptr;
  /// Slows the game to a halt while the hint is open.
  bool pause = false;
  /// Called each time the hint is shown.
  engine::SceneEvent<> onViewed;

  /// Raised when a hint is marked viewed.
  static inline SimpleTutorialDelegate onTutorialViewed;
  /// Raised whenever a hint's object becomes inactive.
  static inline SimpleTutorialDelegate onTutorialClosed;

  /// The stored flag under id equals 1.
  bool IsViewed() const;
  void SetViewed(bool viewed);

  /// Shows the hint and marks it viewed, unless it was viewed already.
  virtual void Show();
  /// Shows the hint whatever its flag says.
  void ForceShow();
  /// Stores the viewed flag and raises onTutorialViewed.
  void MarkViewed();
  /// Restores time and volume when it paused the game, then deactivates its object.
  void Hide();

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Update() override;
  void OnDisable() override;

 private:
  /// A pausing hint gives the game its time and sound back.
  void RestoreTime();
};
