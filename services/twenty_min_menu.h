#pragma once
// The main menu's panel of the twenty-minute bonus: loading, the countdown, no connection, or
// come back tomorrow, as the shared controller's queries report.
#include <string>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"

class GUIGroup;
class TwentyMinBonusController;

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class TwentyMinMenu final : public engine::Behaviour {
 public:
  /// What the panel shows.
  enum class TwentyBonusStates { Loading = 0, Timer = 1, NoConnect = 2, NextDay = 3 };

  engine::Ref<engine::GameObject> loadingPanel;
  engine::Ref<engine::GameObject> timerPanel;
  engine::Ref<engine::GameObject> noConnectPanel;
  engine::Ref<engine::GameObject> nextDayPanel;
  /// The countdown, "m:ss".
  engine::Ref<engine::Text> timeText;

  TwentyBonusStates currentState = TwentyBonusStates::Loading;
  engine::Ref<TwentyMinBonusController> controller;
  /// The menu's panel, found under the component.
  engine::Ref<GUIGroup> group;
  /// A query is pending.
  bool Initialization() const { return initialization_; }

  /// Starts a query unless one is pending.
  void MenuInitialize();
  /// Shows or hides the panel.
  void Show();
  void Hide();
  /// Sets the state and shows its panel only.
  void SetState(TwentyBonusStates state);

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Start() override;
  void OnDisable() override;

 private:
  void FindGroup();
  void OnCatchTime(TwentyBonusStates state);
  void StopListening();
  engine::Routine Retry();
  engine::Routine CountdownDisplay();
  bool initialization_ = false;
  int listener_ = -1;
};
