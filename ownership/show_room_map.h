#pragma once
// A garage chooser on a map: its garage toggles share one group that may be all off, the apply
// button works while one is on, and the choice goes to listeners set in the scene.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/scene_event.h"
#include "ownership/garage.h"

namespace engine {
class Button;
class ToggleGroup;
}  // namespace engine

class ShowRoomMap final : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> applyButton;
  /// Raised with the chosen garage; listeners are set in the scene.
  engine::SceneEvent<Garage*> onGarageSelected;
  /// Made at creation; allows all toggles off.
  engine::Ref<engine::ToggleGroup> toggleGroup;
  engine::Ref<Garage> selectedGarage;

  /// Raises onGarageSelected with the selected garage and switches every toggle off.
  void OnGarageSelected();

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
};
