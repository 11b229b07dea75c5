#pragma once
// The standard countdown panel: shows the number of each step and a final popup at the end.
#include "core/gui_group.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/widgets/text.h"
#include "missions/i_count_down_callback.h"

class CountDownUI : public engine::Behaviour, public ICountDownCallback {
 public:
  /// The panel that shows the number.
  engine::Ref<GUIGroup> ui;
  /// The panel shown when the countdown completes.
  engine::Ref<GUIGroup> finalPopup;
  /// The label of the number.
  engine::Ref<engine::Text> countdownText;

  void Describe(engine::Fields& f) override;
  void Awake() override;

  void OnCountdownStarted() override;
  void OnCountdownUpdate(int time) override;
  void OnCountdownCompleted() override;
  void OnCountdownCancelled() override;
};
