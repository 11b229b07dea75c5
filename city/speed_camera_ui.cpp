/*
 * Shows the result of a speed-camera pass, driven by the static SpeedCameraTrigger::onTriggered
 * event, which it listens to only while enabled. A pass shows the main group with the speed, then
 * either the completed popup with the star routine or the failed popup with the needed speed. The
 * star routine runs on after the handler returns, so its handle is kept for the next pass to stop.
 */
#include "city/speed_camera_ui.h"

#include "city/speed_camera_trigger.h"
#include "core/gui_group.h"
#include "core/text_localization.h"
#include "core/timed_popup.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

void SpeedCameraUI::Describe(engine::Fields& f) {
  f("main", main);
  f("completed", completed);
  f("failed", failed);
  f("currentSpeedText", currentSpeedText);
  f("requiredSpeedText", requiredSpeedText);
  f("speedFormat", speedFormat);
  f("requiredSpeedFormat", requiredSpeedFormat);
  f("stars", stars);
}

// The cut comes before the halving, so times move in half-second steps: d = 0.5 gives 3.5, cut to
// 3, so 1.5 s.
float SpeedCameraUI::CompletedDuration(float d) { return static_cast<float>(static_cast<int>(3 * d + 2)) * 0.5f; }

void SpeedCameraUI::Awake() {
  if (main) main->gameObject().SetActive(false);
  if (completed) completed->gameObject().SetActive(false);
  if (failed) failed->gameObject().SetActive(false);
}

void SpeedCameraUI::OnEnable() { SpeedCameraTrigger::onTriggered.Subscribe(this, &SpeedCameraUI::OnTriggered); }

void SpeedCameraUI::OnDisable() { SpeedCameraTrigger::onTriggered.Unsubscribe(this, &SpeedCameraUI::OnTriggered); }

void SpeedCameraUI::OnTriggered(SpeedCameraTrigger* camera, Vexa_CarControllerV3* car) {
  if (!camera || !car) return;
  if (main) main->Show();
  const float speed = car->speed;
  if (currentSpeedText) currentSpeedText->text = TextLocalization::LocalizeFormat(speedFormat, static_cast<int>(speed));
  if (camera->IsCompleted(speed)) {
    const float d = camera->Ratio(speed);
    // Two routines would set the same toggles in turn, so the one from an earlier pass ends first.
    StopRoutine(stars_);
    stars_ = StartRoutine(ShowStars(d));
    if (completed) {
      completed->durationSeconds = CompletedDuration(d);
      completed->Show();
    }
  } else {
    if (requiredSpeedText)
      requiredSpeedText->text =
          TextLocalization::LocalizeFormat(requiredSpeedFormat, static_cast<int>(camera->neededSpeed));
    if (failed) failed->Show();
  }
}

engine::Routine SpeedCameraUI::ShowStars(float d) {
  co_await engine::Wait::NextFrame();
  for (auto& star : stars) {
    if (!star) continue;
    star->SetInteractable(false);
    star->SetIsOn(false);
  }
  // An empty slot still takes its 0.5 s and its share of the thresholds.
  for (std::size_t i = 0; i < stars.size(); ++i) {
    if (stars[i]) stars[i]->SetIsOn(d >= SpeedCameraTrigger::StarThreshold(i, stars.size()));
    co_await engine::Wait::Seconds(STARS_DELAY_TIME);
  }
}
