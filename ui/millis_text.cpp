/*
 * Rounds a time once to whole milliseconds and splits that total over two labels, either of which
 * may be absent.
 */
#include "ui/millis_text.h"

#include <cmath>

#include "engine/log/format.h"

void MillisText::SetTime(float seconds) {
  if (seconds < 0) {
    timeSpan = -1;
    if (text) text->text = engine::Format("{0}:{1}", "-", "-");
    if (millis) millis->text = engine::Format(".{0}", "-");
    return;
  }
  // To the nearest millisecond; whole hours are dropped from the minutes.
  timeSpan = std::llround(static_cast<double>(seconds) * 1000.0);
  // For 75.5 seconds the total is 75500: 1 minute, 75 % 60 = 15 seconds and 500 ms, shown as
  // "1:15" and ".500".
  long long minutes = (timeSpan / 60000) % 60;
  long long secs = (timeSpan / 1000) % 60;
  long long ms = timeSpan % 1000;
  if (text) text->text = engine::Format("{0}:{1:00}", minutes, secs);
  if (millis) millis->text = engine::Format(".{0:000}", ms);
}

void MillisText::SetColor(const engine::Color& color) {
  if (text) text->color = color;
  if (millis) millis->color = color;
}
