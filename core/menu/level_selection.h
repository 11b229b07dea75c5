#pragma once
// The choice of scene to play and whether online; the start button loads it through the loading
// scene.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"

namespace engine {
class Button;
}

class LevelSelection final : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> startButton;

  int SelectedLevel() const { return selectedLevel_; }
  bool Online() const { return online_; }

  /// Enables the start button and remembers the choice.
  void OnLevelSelected(int level, bool online);
  /// Loads the chosen scene with the online flag in the scene transaction.
  void LoadSelectedLevel();

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void OnEnable() override;

 private:
  int selectedLevel_ = 0;
  bool online_ = false;
};
