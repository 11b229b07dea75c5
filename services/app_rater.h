#pragma once
// The rate-the-app dialog of a scene; what the play-scene driver uses of it so far: whether the
// player has rated, and showing the dialog.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"

class GUIGroup;

class AppRater final : public engine::Behaviour {
 public:
  /// Plain saved-game key of the rated flag (1 = rated).
  static constexpr const char* RATED_KEY = "game_rated";

  /// The dialog panel.
  engine::Ref<GUIGroup> mainUI;

  /// The enabled dialog of the current world, or null.
  static AppRater* Instance();
  /// The player has rated the game (the saved-game integer "game_rated" is 1).
  static bool Rated();
  static void SetRated(bool rated);

  /// Shows the dialog panel.
  void Show();
  /// Hides the dialog panel.
  void Hide();

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void OnEnable() override;
  void OnDisable() override;
};
