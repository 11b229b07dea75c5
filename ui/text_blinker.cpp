/*
 * Sweeps a timer back and forth between 0 and 1 and maps it to the label's colour and scale.
 */
#include "ui/text_blinker.h"

#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"

void TextBlinker::OnEnable() {
  timer = 0;
  Apply();
}

void TextBlinker::LateUpdate() {
  float step = engine::Time::deltaTime() * speed;
  timer += forward ? step : -step;
  // The timer may pass an end slightly, such as 1.02, before turning; Mathf::Lerp holds the scale
  // there.
  if (forward && timer > 1)
    forward = false;
  else if (!forward && timer < 0)
    forward = true;
  Apply();
}

void TextBlinker::Apply() {
  if (!text) return;
  text->color = engine::Color::Lerp(from, to, timer);
  float s = engine::Mathf::Lerp(size.x, size.y, timer);
  text->transform().SetLocalScale(engine::Vector3(s, s, s));
}
