#pragma once
// The on-foot display: its joystick's move event and the drags on the display (a drag area among
// its children with no handler of its own) reach the scene's input controller through here; it
// also shows or hides the weapon controls for the driver and the missions.
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/pointer_event_data.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class FPSInputController;

class FPSCanvas final : public engine::Behaviour, public engine::IDragHandler {
 public:
  /// Optional; hidden when the display is created.
  engine::Ref<engine::Button> carEnterButton;
  /// The weapon controls.
  engine::Ref<engine::GameObject> weaponUI;
  /// The scene's input controller, found at creation.
  engine::Ref<FPSInputController> fpsInput;

  /// The joystick moved: copied into the input controller's moveDirection.
  void OnMove(const engine::Vector3& direction);
  /// A look drag on the display: forwarded to the input controller.
  void OnDrag(engine::PointerEventData& data) override;
  /// Shows or hides the weapon controls ("No weapon UI on FPS canvas" without them).
  void ActivateWeapons(bool active);

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
};
