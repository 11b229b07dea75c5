/*
 * Lays out the touch controls for the chosen steering method and gathers their input each frame.
 * Awake stores where the brake and handbrake buttons start, and RefreshControllersUI moves them,
 * or puts them back, and shows only the steering widgets in use. The refresh runs on every enable
 * and can also be called by name through the handler table. Update reads the buttons into plain
 * fields, whatever the layout.
 */
#include "driving/vexa_mobile_buttons.h"

#include "driving/vexa_settings.h"
#include "engine/assets/prefab.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/widgets/rect_transform.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

// A hidden copy of the button under the same parent: it keeps where the button started.
engine::Ref<GameObject> HomeCopy(Vexa_UIController* button) {
  if (!button) return {};
  GameObject* copy = engine::Instantiate(button->gameObject(), button->transform().Parent());
  if (!copy) return {};
  copy->SetName(button->gameObject().Name() + "(Origin)");
  copy->SetActive(false);
  return engine::Ref<GameObject>(copy);
}

void SetShown(engine::Component* widget, bool shown) {
  // Acts only on a change, so repeated refreshes do not set the same active state again.
  if (widget && widget->gameObject().ActiveSelf() != shown) widget->gameObject().SetActive(shown);
}

// Puts the button where the other object is (both may be under different parents).
void PlaceAt(Vexa_UIController* button, GameObject* place) {
  if (!button || !place) return;
  auto* rect = button->GetComponent<RectTransform>();
  auto* at = place->GetComponent<RectTransform>();
  // Uses the RectTransform positions only when both objects have one, else the plain transforms. A
  // null button or place leaves everything where it is.
  if (rect && at)
    rect->SetPosition(at->position());
  else
    button->transform().SetPosition(place->transform().Position());
}

GameObject* ObjectOf(Vexa_UIController* button) { return button ? &button->gameObject() : nullptr; }

}  // namespace

void Vexa_MobileButtons::Describe(engine::Fields& f) {
  f("gasButton", gasButton);
  f("brakeButton", brakeButton);
  f("leftButton", leftButton);
  f("rightButton", rightButton);
  f("handbrakeButton", handbrakeButton);
  f("NOSButton", NOSButton);
  f("steeringWheel", steeringWheel);
}

void Vexa_MobileButtons::Handlers(engine::HandlerTable& h) {
  h("RefreshControllersUI", &Vexa_MobileButtons::RefreshControllersUI);
}

float Vexa_MobileButtons::GetInput(const Vexa_UIController* button) { return button ? button->input : 0; }

void Vexa_MobileButtons::Awake() {
  // The copies must be taken before the first refresh, which may move the buttons and lose their
  // starting places.
  originBrakeButton = HomeCopy(brakeButton);
  originHandbrakeButton = HomeCopy(handbrakeButton);
}

void Vexa_MobileButtons::OnEnable() { RefreshControllersUI(); }

void Vexa_MobileButtons::RefreshControllersUI() {
  using Type = Vexa_Settings::ControllsType;
  const Type type = Vexa_Settings::Instance().controllsType;
  const bool tilt = !DragMode && type == Type::ACCELEROMETER;
  if (tilt) {
    // With tilt steering the arrows are hidden, and the two brakes take their places. A hidden
    // arrow still has a position to read.
    PlaceAt(brakeButton, ObjectOf(leftButton));
    PlaceAt(handbrakeButton, ObjectOf(rightButton));
  } else {
    PlaceAt(brakeButton, originBrakeButton);
    PlaceAt(handbrakeButton, originHandbrakeButton);
  }
  // In DragMode the wheel and both arrows are hidden and the brakes stand at their starting
  // places, whatever the control type.
  const bool arrows = !DragMode && type == Type::ARROWS;
  SetShown(steeringWheel, !DragMode && type == Type::STEERING_WHEEL);
  SetShown(leftButton, arrows);
  SetShown(rightButton, arrows);
}

void Vexa_MobileButtons::Update() {
  gasInput = GetInput(gasButton);
  brakeInput = GetInput(brakeButton);
  leftInput = GetInput(leftButton);
  rightInput = GetInput(rightButton);
  handbrakeInput = GetInput(handbrakeButton);
  // Without a wheel the field keeps its last value, unlike the button inputs, which read 0 when
  // their button is missing.
  if (steeringWheel) steeringWheelInput = steeringWheel->input;
  const Vexa_Settings& kit = Vexa_Settings::Instance();
  gyroInput = kit.useAccelerometerForSteering() ? engine::Input::acceleration().x * kit.gyroSensitivity : 0;
  // The result runs from 1 to 2.5, with 1 when the button is idle or missing. Input 0.4 still
  // gives 1, 0.8 gives 2 and 1 gives 2.5.
  NOSInput = engine::Mathf::Clamp(GetInput(NOSButton) * 2.5f, 1, 2.5f);
}
