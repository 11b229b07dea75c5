/*
 * Turns the button's alpha into the visibility of its designation and remembers it between runs.
 * Init comes first, since it supplies the manager and the fade group. A click then changes the
 * maps and the store at once, and Fade only brings the picture into line over the following
 * frames.
 */
#include "ui/legend_btn.h"

#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"
#include "engine/store/key_value_store.h"
#include "engine/widgets/canvas_group.h"
#include "ui/hide_manager.h"

std::string LegendBtn::Key(MapDesignation designation) {
  return std::string("HideMap_") + MapDesignationName(designation);
}

float LegendBtn::StoredAlpha(MapDesignation designation) {
  return engine::KeyValueStore::Instance().GetFloat(Key(designation), SHOWN);
}

void LegendBtn::Describe(engine::Fields& f) { f("designation", designation); }

void LegendBtn::Init(HideManager* owner) {
  manager.Reset(owner);
  canvasGroup.Reset(GetComponent<engine::CanvasGroup>());
  if (canvasGroup) canvasGroup->alpha = StoredAlpha(designation);
  AfterUpdate();
}

void LegendBtn::AfterUpdate() {
  if (!manager || !canvasGroup) return;
  // Only exactly 1 counts as shown; 0.5 and the values in between count as hidden.
  manager->SetOnMaps(designation, canvasGroup->alpha == SHOWN);
}

void LegendBtn::OnPointerClick(engine::PointerEventData&) {
  if (click || !canvasGroup) return;
  click = true;
  const bool hide = canvasGroup->alpha != HIDDEN;
  if (manager) manager->SetOnMaps(designation, !hide);
  engine::KeyValueStore::Instance().SetFloat(Key(designation), hide ? HIDDEN : SHOWN);
  StartRoutine(Fade(hide ? HIDDEN : SHOWN));
}

engine::Routine LegendBtn::Fade(float goal) {
  const bool down = goal == HIDDEN;
  while (canvasGroup) {
    float& alpha = canvasGroup->alpha;
    // An overshoot is set back to the goal: with steps of 0.2 the alpha goes 1, 0.8, 0.6, 0.4 and
    // then 0.5.
    if (down ? alpha <= goal : alpha >= goal) {
      alpha = goal;
      break;
    }
    // Unscaled time keeps the fade running when the game's time scale is 0.
    const float step = FADE_SPEED * engine::Time::unscaledDeltaTime();
    alpha += down ? -step : step;
    co_await engine::Wait::NextFrame();
  }
  click = false;
}
