#pragma once
// A countdown bar: while active its slider runs over `seconds` of game time and its label shows
// the time; at the end it raises onFinished and switches itself off.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/scene_event.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

class SliderTimer : public engine::Behaviour {
 public:
  float seconds = 10;
  /// The bar empties instead of filling.
  bool inverse = false;
  /// The label counts down instead of up.
  bool inverseTimer = false;
  engine::Ref<engine::Text> timerText;
  engine::SceneEvent<> onStarted;
  engine::SceneEvent<> onFinished;

  void Describe(engine::Fields& f) override {
    f("seconds", seconds);
    f("inverse", inverse);
    f("inverseTimer", inverseTimer);
    f("timerText", timerText);
    f("onStarted", onStarted);
    f("onFinished", onFinished);
  }
  static void Handlers(engine::HandlerTable& h) {
    h("StartTimer", static_cast<void (SliderTimer::*)()>(&SliderTimer::StartTimer));
    h("StopTimer", &SliderTimer::StopTimer);
  }

  /// Sets the length and activates the object (which restarts the count).
  void StartTimer(float length);
  void StartTimer();
  /// Resets the count and deactivates the object.
  void StopTimer();

  float Timer() const { return timer; }

  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<engine::Slider> slider;
  float timer = 0;
};
