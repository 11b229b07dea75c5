#pragma once
// One map legend button: hides or shows one designation's markers on every map. Its alpha is its
// state (1 shown, 0.5 hidden), kept in the key-value store under "HideMap_{designation}"; a click
// while its fade runs is ignored.
#include <string>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"
#include "engine/widgets/pointer_event_data.h"
#include "ui/map_designation.h"

namespace engine {
class CanvasGroup;
}
class HideManager;

class LegendBtn final : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  static constexpr float SHOWN = 1.0f;
  static constexpr float HIDDEN = 0.5f;
  /// Alpha per second of real time while fading.
  static constexpr float FADE_SPEED = 5.0f;

  MapDesignation designation = MapDesignation::None;
  engine::Ref<HideManager> manager;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  /// True while its fade runs.
  bool click = false;

  /// "HideMap_Garage" for Garage.
  static std::string Key(MapDesignation designation);
  /// The stored alpha (1 when unset).
  static float StoredAlpha(MapDesignation designation);

  /// Takes its fade group, sets the stored alpha and applies it.
  void Init(HideManager* owner);
  /// Shows or hides its designation on every map by its alpha.
  void AfterUpdate();
  void OnPointerClick(engine::PointerEventData& data) override;

  void Describe(engine::Fields& f) override;

 private:
  engine::Routine Fade(float goal);
};
