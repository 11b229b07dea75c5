/*
 * Update adds up frame time and LateUpdate prints its whole seconds.
 */
#include "ui/timer_text.h"

#include "engine/log/format.h"
#include "engine/runtime/time.h"

void TimerText::Update() { timer += engine::Time::deltaTime(); }

void TimerText::LateUpdate() {
  if (!text) return;
  int whole = static_cast<int>(timer);
  // Exactly 60 still prints as 60; 75.9 prints as 1:15.
  if (timer > 60)
    text->text = engine::Format("{0}:{1:00}", whole / 60, whole % 60);
  else
    text->text = engine::Format("{0}", whole);
}
