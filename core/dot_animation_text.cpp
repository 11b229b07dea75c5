/*
 * Steps the label through its rows of dots, starting from none at each enable.
 */
#include "core/dot_animation_text.h"

#include <string>

void DotAnimationText::OnEnable() { StartRoutine(Animate()); }

engine::Routine DotAnimationText::Animate() {
  int count = 0;
  for (;;) {
    if (text) text->text = std::string(static_cast<size_t>(count), '.');
    co_await engine::Wait::Seconds(updateTime);
    // A negative dot count means none.
    int cycle = dots < 0 ? 1 : dots + 1;
    // With 3 dots the count runs 0, 1, 2, 3, 0.
    count = (count + 1) % cycle;
  }
}
