#pragma once
// A count-up clock from the moment its label is enabled: "s" up to a minute, then "m:ss".
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/widgets/text.h"

class TimerText : public engine::Behaviour {
 public:
  void Awake() override { text = GetComponent<engine::Text>(); }
  void OnEnable() override { timer = 0; }
  void Update() override;
  /// Writes the label (once per frame, after the frame's work).
  void LateUpdate() override;

  float Timer() const { return timer; }

 private:
  engine::Ref<engine::Text> text;
  float timer = 0;
};
