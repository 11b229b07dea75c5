/*
 * Runs a timed bar whose life is tied to its object: activation zeroes the count, Update advances
 * it, and reaching the length deactivates the object.
 */
#include "ui/slider_timer.h"

#include "engine/log/format.h"
#include "engine/runtime/time.h"

void SliderTimer::StartTimer(float length) {
  seconds = length;
  gameObject().SetActive(true);
}

void SliderTimer::StartTimer() { gameObject().SetActive(true); }

void SliderTimer::StopTimer() {
  timer = 0;
  gameObject().SetActive(false);
}

void SliderTimer::OnEnable() {
  timer = 0;
  slider = GetComponentInChildren<engine::Slider>();
}

void SliderTimer::Update() {
  timer += engine::Time::deltaTime();
  // A zero length is over at once.
  float share = seconds > 0 ? timer / seconds : 1.0f;
  if (slider) slider->SetValue(inverse ? 1 - share : share);
  if (timerText) {
    float shown = inverseTimer ? seconds - timer : timer;
    // The last frame usually overshoots: 10 - 10.02 would be negative.
    if (shown < 0) shown = 0;
    // 75.9 becomes 75 and shows as 01:15.
    int whole = static_cast<int>(shown);
    timerText->text = engine::Format("{0:00}:{1:00}", whole / 60, whole % 60);
  }
  if (timer >= seconds) {
    // Listeners run before the reset, so Timer() still holds the final count.
    onFinished.Invoke();
    StopTimer();
  }
}
