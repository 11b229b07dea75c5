#pragma once
// Swings its scroll view between its two ends and back, without end.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/scroll_rect.h"

class AutoScrollRect : public engine::Behaviour {
 public:
  enum class ScrollMode { VERTICAL = 0, HORIZONTAL = 1 };

  ScrollMode mode = ScrollMode::HORIZONTAL;
  float speed = 1;
  float bias = 0;
  bool forward = true;

  void Describe(engine::Fields& f) override {
    f("mode", mode);
    f("speed", speed);
    f("bias", bias);
    f("forward", forward);
  }

  void Update() override;

 private:
  engine::Ref<engine::ScrollRect> mScrollRect;
};
