/*
 * Copies the touch controls' values into the current car in Update and reads the car back into the
 * widgets in LateUpdate. SetCurrentCar swaps the car: it moves the part-state subscription from
 * the old car to the new one, then brings the toggles, fuel dialog and canister count into line.
 * The car is reached through currentCar_, whose component links may be null, so the code checks
 * them before use. Light, blinker, horn and siren toggles do not touch the car here; they report
 * to PlaySceneServices. The exit button and the fuel dialog are looked at only on GameTimer's long
 * interval, while the texts and the gauge are written every frame.
 */
#include "driving/car_canvas.h"

#include <cmath>

#include "core/game_timer.h"
#include "core/global_events.h"
#include "core/gui_group.h"
#include "core/timed_popup.h"
#include "driving/car_behaviour.h"
#include "driving/car_part.h"
#include "driving/car_record.h"
#include "driving/engine_ui_settings.h"
#include "driving/gasoline.h"
#include "driving/gasoline_refuel_dialog.h"
#include "driving/i_police_blinker.h"
#include "driving/odometer.h"
#include "driving/play_scene_services.h"
#include "driving/vexa_camera.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "driving/vexa_mobile_buttons.h"
#include "driving/world_pickup_events.h"
#include "engine/log/format.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/event_trigger.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "ui/game_settings.h"
#include "ui/move_to_position_ui.h"

namespace {

// Where the reset button and the siren toggle stand side by side while both are shown.
constexpr float RESET_BUTTON_SIDE_X = -85;
constexpr float SIREN_SIDE_X = 85;
// A car slower than this (km/h) that revs past 1.5 × its idle counts as stuck; after
// STUCK_SECONDS the reset button comes up.
constexpr float STUCK_SPEED = 0.35f;
constexpr float STUCK_RPM_FACTOR = 1.5f;
constexpr float STUCK_SECONDS = 5;
// Below this speed a petrol car shows neutral.
constexpr float NEUTRAL_SPEED = 0.5f;
// From this many canisters on the count shows "99+".
constexpr int CANISTER_COUNT_LIMIT = 100;

// Calls SetActive only when the state differs, so callers may run it every frame. A null widget is
// skipped.
void SetShown(engine::Component* widget, bool shown) {
  if (widget && widget->gameObject().ActiveSelf() != shown) widget->gameObject().SetActive(shown);
}
// Reads the widget's own flag, not the hierarchy's, so a widget under a hidden parent still counts
// as shown. Null counts as hidden.
bool IsShown(const engine::Component* widget) { return widget && widget->gameObject().ActiveSelf(); }

// Slides the widget to x (keeping its y).
void SlideTo(MoveToPositionUI* move, float x) {
  if (!move) return;
  move->Target = {x, move->Position().y};
  move->SetEnabled(true);
}
// Puts the widget at x = 0 at once and keeps it there.
void ResetX(MoveToPositionUI* move) {
  if (!move) return;
  move->ResetXPosition();
  move->Target = move->Position();
}

}  // namespace

CarCanvas::CarCanvas() = default;
CarCanvas::~CarCanvas() = default;

// The strings are the names under which the scene data fills the fields, so they have to match
// that data. The two movers and stopTime are not listed: Awake looks the movers up and stopTime is
// running state.
void CarCanvas::Describe(engine::Fields& f) {
  f("touchImage", touchImage);
  f("mobileButtons", mobileButtons);
  f("carExitButton", carExitButton);
  f("carResetButton", carResetButton);
  f("speedText", speedText);
  f("odometerText", odometerText);
  f("gearboxText", gearboxText);
  f("tahometerFillImage", tahometerFillImage);
  f("maxTahometerFillAmount", maxTahometerFillAmount);
  f("lightsToggle", lightsToggle);
  f("emergencyToggle", emergencyToggle);
  f("leftToggle", leftToggle);
  f("rightToggle", rightToggle);
  f("sirenToggle", sirenToggle);
  f("openedDoorIndicator", openedDoorIndicator);
  f("gasolineRefuelDialog", gasolineRefuelDialog);
  f("cameraButtonImage", cameraButtonImage);
  f("cameraFirstPersonSprite", cameraFirstPersonSprite);
  f("cameraThirdPersonSprite", cameraThirdPersonSprite);
  f("canisterUI", canisterUI);
  f("canisterCountText", canisterCountText);
  f("canisterIcon", canisterIcon);
  f("wallLayers", wallLayers);
  f("clipWallPopup", clipWallPopup);
}

// Names the scene can bind to. OnDrag is absent because Awake attaches it in code, as it does the
// siren listener.
void CarCanvas::Handlers(engine::HandlerTable& h) {
  h("OnExitCarButtonPressed", &CarCanvas::OnExitCarButtonPressed);
  h("OnChangeCameraButtonPressed", &CarCanvas::OnChangeCameraButtonPressed);
  h("SetCameraMoving", &CarCanvas::SetCameraMoving);
  h("SetLookingBack", &CarCanvas::SetLookingBack);
  h("CloseAllDoorsButtonClick", &CarCanvas::CloseAllDoorsButtonClick);
  h("ShowRefuelDialog", &CarCanvas::ShowRefuelDialog);
  h("OnRightBlinkerEnabled", &CarCanvas::OnRightBlinkerEnabled);
  h("OnLeftBlinkerEnabled", &CarCanvas::OnLeftBlinkerEnabled);
  h("OnLightsEnabled", &CarCanvas::OnLightsEnabled);
  h("OnEmergencyEnabled", &CarCanvas::OnEmergencyEnabled);
  h("OnHornEnabled", &CarCanvas::OnHornEnabled);
  h("OnResetCar", &CarCanvas::OnResetCar);
}

// ---- lifecycle ----

void CarCanvas::Awake() {
  if (gasolineRefuelDialog) gasolineRefuelDialog->gameObject().SetActive(false);
  SetShown(carExitButton, false);
  SetShown(openedDoorIndicator, false);
  if (sirenToggle) {
    // The siren belongs to the play-scene driver, whatever the scene bound.
    sirenToggle->onValueChanged.RemoveAllListeners();
    // Both kinds of listener are cleared so that the one added next is the only one left and a tap
    // is reported once.
    sirenToggle->onValueChanged.ClearPersistentCalls();
    sirenToggle->onValueChanged.AddListener(
        [](bool on) { PlaySceneServices::CarButtonChanged(PlaySceneServices::CarButton::Siren, on); });
    sirenMove = sirenToggle->GetComponent<MoveToPositionUI>();
  }
  if (carResetButton) {
    carResetButton->onClick.AddListener(this, &CarCanvas::OnResetCar);
    resetButtonMove = carResetButton->GetComponent<MoveToPositionUI>();
  }
  if (touchImage) {
    // The drag area turns the car camera (the scene binds its presses to SetCameraMoving).
    auto* trigger = touchImage->GetComponent<engine::EventTrigger>();
    // An existing trigger is reused, which keeps the presses the scene has bound on it.
    if (!trigger) trigger = &touchImage->gameObject().AddComponent<engine::EventTrigger>();
    // The listener is stored in the trigger and could outlive this display, so it holds a Ref and
    // tests it on each drag instead of capturing this.
    engine::Ref<CarCanvas> self(this);
    trigger->AddListener(engine::EventTrigger::Type::Drag, [self](engine::PointerEventData& data) {
      if (self) self->OnDrag(data);
    });
  }
}

// Each Subscribe here has its Unsubscribe in OnDisable; a new one needs its pair there, or a
// disabled display would go on receiving the event.
void CarCanvas::OnEnable() {
  if (touchImage) touchImage->SetEnabled(true);
  ListenToParts(true);
  WorldPickupEvents::onWorldItemPickedUp.Subscribe(this, &CarCanvas::OnWorldItemPickedUp);
  GlobalEvents::onRefuel.Subscribe(this, &CarCanvas::OnRefuel);
  GameSettings::onSettingsClosed.Subscribe(this, &CarCanvas::OnSettingsClosed);
  Vexa_Camera::onCameraChanged.Subscribe(this, &CarCanvas::OnCameraChanged);
  // The camera may have changed mode while the display was not listening, so the sprite is read
  // afresh.
  RefreshCameraSprite();
  // A slide cut short by disabling is dropped: both widgets start again from x = 0.
  ResetX(resetButtonMove);
  ResetX(sirenMove);
  RefreshResetButton();
}

void CarCanvas::OnDisable() {
  ListenToParts(false);
  WorldPickupEvents::onWorldItemPickedUp.Unsubscribe(this, &CarCanvas::OnWorldItemPickedUp);
  GlobalEvents::onRefuel.Unsubscribe(this, &CarCanvas::OnRefuel);
  GameSettings::onSettingsClosed.Unsubscribe(this, &CarCanvas::OnSettingsClosed);
  Vexa_Camera::onCameraChanged.Unsubscribe(this, &CarCanvas::OnCameraChanged);
  if (touchImage) touchImage->SetEnabled(false);
  // Time spent stuck does not carry over to the next time the display is enabled.
  stopTime = 0;
}

// ---- the current car ----

void CarCanvas::SetCurrentCar(const CarRecord* car) {
  // Has to come before the assignment: ListenToParts finds the car through currentCar_, and after
  // the swap the old one could no longer be reached to unsubscribe.
  ListenToParts(false);
  // The record is copied, so the caller's own may change or go away afterwards without affecting
  // the display.
  currentCar_ = car ? std::make_shared<const CarRecord>(*car) : nullptr;
  odometer_.Reset(car && car->controller ? car->controller->GetComponent<Odometer>() : nullptr);
  ListenToParts(true);
  if (!car) return;

  UpdateSirenButton();
  if (openedDoorIndicator) openedDoorIndicator->SetVisible(car->behaviour && car->behaviour->AnyCarPartOpened());
  if (car->controller) {
    if (lightsToggle) lightsToggle->SetIsOn(car->controller->highBeamHeadLightsOn);
    // A routine still running for the previous car is stopped, so two of them never step through
    // the same toggles.
    StopRoutine(indicatorRoutine_);
    if (gameObject().ActiveInHierarchy()) indicatorRoutine_ = StartRoutine(SetIndicatorToggles());
  }
  // Checked at once rather than at the next long interval, so an empty tank shows its dialog as
  // soon as the car is set.
  CheckFuelDialog();
  RefreshCanisters();
  SetShown(tahometerFillImage, car->engineType != EngineType::Electric);
}

engine::Routine CarCanvas::SetIndicatorToggles() {
  // One toggle a frame: each tells the driver, which sets the car's indicators in turn.
  using Indicators = Vexa_CarControllerV3::IndicatorsOn;
  if (leftToggle && CurrentController()) leftToggle->SetIsOn(CurrentController()->indicatorsOn() == Indicators::Left);
  co_await engine::Wait::NextFrame();
  // The controller is looked up again after each wait, because the car may have been swapped or
  // destroyed in between. A car with all indicators on gives false for left and right and true for
  // the emergency toggle.
  if (rightToggle && CurrentController())
    rightToggle->SetIsOn(CurrentController()->indicatorsOn() == Indicators::Right);
  co_await engine::Wait::NextFrame();
  if (emergencyToggle && CurrentController())
    emergencyToggle->SetIsOn(CurrentController()->indicatorsOn() == Indicators::All);
}

Vexa_CarControllerV3* CarCanvas::CurrentController() const {
  return currentCar_ ? currentCar_->controller.Get() : nullptr;
}
CarBehaviour* CarCanvas::CurrentBehaviour() const { return currentCar_ ? currentCar_->behaviour.Get() : nullptr; }
Odometer* CarCanvas::odometer() const { return odometer_.Get(); }

// Subscribing needs an active display, while unsubscribing does not, since it is also called from
// OnDisable. A car set while the display is off is therefore picked up by OnEnable.
void CarCanvas::ListenToParts(bool listen) {
  CarBehaviour* behaviour = CurrentBehaviour();
  if (!behaviour) return;
  if (listen && IsActiveAndEnabled())
    behaviour->onCarPartStateChanged.Subscribe(this, &CarCanvas::OnCarPartStateChanged);
  else if (!listen)
    behaviour->onCarPartStateChanged.Unsubscribe(this, &CarCanvas::OnCarPartStateChanged);
}

// Asks the whole car instead of using the arguments: one part closing does not clear the warning
// while another is still open.
void CarCanvas::OnCarPartStateChanged(CarPart*, bool) {
  CarBehaviour* behaviour = CurrentBehaviour();
  if (behaviour && openedDoorIndicator) openedDoorIndicator->SetVisible(behaviour->AnyCarPartOpened());
}

// Entries that are not an IPoliceBlinker cast to null and are passed over, so first stays null
// unless a real one is found. Setting the toggle goes through the listener from Awake, so a change
// is also reported to the driver.
void CarCanvas::UpdateSirenButton() {
  if (!sirenToggle) return;
  const IPoliceBlinker* first = nullptr;
  if (currentCar_)
    for (const auto& bar : currentCar_->policeBlinkers)
      if ((first = dynamic_cast<const IPoliceBlinker*>(bar.Get()))) break;
  SetShown(sirenToggle, first != nullptr);
  if (first) sirenToggle->SetIsOn(first->IsActive);
}

// ---- every frame ----

void CarCanvas::Update() {
  Vexa_CarControllerV3* car = CurrentController();
  if (!car || !mobileButtons) return;
  const Vexa_MobileButtons& in = *mobileButtons;
  car->gasInput = in.gasInput;
  car->brakeInput = in.brakeInput;
  // Opposite arrows cancel out: left 0.75 and right 0.25 give -0.5. The wheel and the gyro are
  // added on top, and the sum is not clamped here.
  car->steerInput = (in.rightInput - in.leftInput) + in.steeringWheelInput + in.gyroInput;
  car->handbrakeInput = in.handbrakeInput;
  car->boostInput = in.NOSInput;
}

void CarCanvas::LateUpdate() {
  Vexa_CarControllerV3* car = CurrentController();
  if (!car) return;
  const bool electric = currentCar_->engineType == EngineType::Electric;

  if (GameTimer::LongUpdateInterval()) {
    CarBehaviour* behaviour = CurrentBehaviour();
    // Getting out is offered only on the separated body with the front left door open; a missing
    // behaviour hides the button.
    SetShown(carExitButton, behaviour && behaviour->Chasis() == CarBehaviour::ChasisType::SEPARATED &&
                                behaviour->IsCarPartOpened(CarPartType::DOOR_FL));
    CheckFuelDialog();
  }

  // The cast drops the fraction instead of rounding: 123.9 shows "123" and 7.5 shows "007".
  if (speedText) speedText->text = engine::Format("{0:000}", static_cast<int>(car->speed));
  if (odometerText) odometerText->text = engine::Format("{0:000000000}", Trip());
  if (tahometerFillImage) {
    // A zero or negative maximum gives an empty gauge and avoids the division. With a maximum of
    // 7000, 3500 rpm is 0.5, which fills 0.4 of the image when maxTahometerFillAmount is 0.8.
    const float fraction = car->maxEngineRPM > 0 ? car->engineRPM / car->maxEngineRPM : 0;
    tahometerFillImage->SetFillAmount(engine::Mathf::Lerp(0, maxTahometerFillAmount, fraction));
  }
  if (gearboxText) gearboxText->text = GearText(*car, electric);

  // With an idle of 800 rpm the count runs only above 1200 rpm. Both conditions must hold without
  // a break, as a single frame outside them sends the count back to zero.
  if (car->speed < STUCK_SPEED && car->engineRPM > STUCK_RPM_FACTOR * car->minEngineRPM) {
    stopTime += engine::Time::deltaTime();
    // The IsShown test makes the slides start once, not again on every further stuck frame.
    if (stopTime > STUCK_SECONDS && !IsShown(carResetButton)) SetResetButtonShown(true);
  } else {
    RefreshResetButton();
  }
}

// The order of the tests matters: neutral wins over reverse for a petrol car, and an electric car
// never shows it. A direction of 0 counts as reverse. currentGear starts at 0, so index 2 shows
// "3".
std::string CarCanvas::GearText(const Vexa_CarControllerV3& car, bool electric) {
  if (!electric && (car.changingGear || car.speed < NEUTRAL_SPEED)) return "N";
  if (car.direction <= 0) return "R";
  return electric ? "F" : std::to_string(car.currentGear + 1);
}

long long CarCanvas::Trip() const {
  const Odometer* o = odometer_.Get();
  return o ? static_cast<long long>(o->mDistancePassed) : 0;
}

// ---- reset button and siren slide ----

void CarCanvas::RefreshResetButton() {
  stopTime = 0;
  // This runs on every frame that is not stuck; without the test the siren's slide home would be
  // started again each time.
  if (IsShown(carResetButton)) SetResetButtonShown(false);
}

void CarCanvas::SetResetButtonShown(bool shown) {
  SetShown(carResetButton, shown);
  // With no siren beside it the reset button needs no room and stays where it is.
  if (!IsShown(sirenToggle)) return;
  if (shown) {
    SlideTo(resetButtonMove, RESET_BUTTON_SIDE_X);
    SlideTo(sirenMove, SIREN_SIDE_X);
  } else {
    // The reset button is already hidden, so it can jump home; the siren is still in view and
    // slides.
    ResetX(resetButtonMove);
    SlideTo(sirenMove, 0);
  }
}

void CarCanvas::OnResetCar() {
  RefreshResetButton();
  if (Vexa_CarControllerV3* car = CurrentController()) car->ResetCar(true);
}

// ---- fuel ----

void CarCanvas::CheckFuelDialog() {
  GasolineRefuelDialog* dialog = gasolineRefuelDialog.Get();
  if (!dialog || !currentCar_) return;
  if (!HasUsableTank()) {
    dialog->gameObject().SetActive(false);
    return;
  }
  const Gasoline* tank = currentCar_->gasoline.Get();
  // The forward flag tells the out-of-fuel dialog from one the player asked for, which this check
  // must not close.
  const bool outOfFuelShown = dialog->IsShown() && dialog->IsForwardShown();
  // Less than one useSpeed left counts as empty. A dialog the player opened is then shown again in
  // its out-of-fuel form.
  if (tank->gasoline < tank->useSpeed) {
    if (!outOfFuelShown) dialog->Show(currentCar_->engineType, true);
  } else if (outOfFuelShown) {
    dialog->gameObject().SetActive(false);
  }
}

void CarCanvas::ShowRefuelDialog() {
  GasolineRefuelDialog* dialog = gasolineRefuelDialog.Get();
  // A dialog already open is left as it is, so a request cannot turn the out-of-fuel form into the
  // plain one.
  if (!dialog || !currentCar_ || dialog->IsShown()) return;
  // Nothing to refuel: no dialog, so no canister or reward can be spent on nothing.
  if (!HasUsableTank()) return;
  dialog->Show(currentCar_->engineType, false);
}

bool CarCanvas::HasUsableTank() const {
  const Gasoline* tank = currentCar_ ? currentCar_->gasoline.Get() : nullptr;
  return tank && tank->IsActiveAndEnabled();
}

void CarCanvas::RefreshCanisters() {
  if (!currentCar_) return;
  const int count = EngineUISettings::GetReserveFuel(currentCar_->engineType);
  // 99 is still written out and 100 becomes "99+".
  if (canisterCountText) canisterCountText->text = count >= CANISTER_COUNT_LIMIT ? "99+" : std::to_string(count);
  if (canisterUI && canisterUI->ActiveSelf() != (count > 0)) canisterUI->SetActive(count > 0);
  if (canisterIcon)
    if (const EngineUISettings* settings = EngineUISettings::Instance())
      canisterIcon->sprite = (*settings)[currentCar_->engineType].refuelImage;
}

// The kind of refuel does not matter, because the stock is read again from the settings.
void CarCanvas::OnRefuel(GlobalEvents::RefuelType) { RefreshCanisters(); }
void CarCanvas::OnWorldItemPickedUp(engine::Component*) { RefreshCanisters(); }

// ---- camera ----

Vexa_Camera* CarCanvas::CarCamera() {
  // The search runs only while no camera is held; a scene without one repeats it on each call.
  if (!carCamera_) carCamera_ = engine::FindObjectOfType<Vexa_Camera>();
  return carCamera_.Get();
}

void CarCanvas::RefreshCameraSprite() {
  if (!cameraButtonImage) return;
  Vexa_Camera* camera = CarCamera();
  // Without a camera the third-person sprite is shown. Modes other than TPS and FPS have no
  // sprite.
  const CameraMode mode = camera ? camera->cameraMode : CameraMode::TPS;
  cameraButtonImage->sprite = mode == CameraMode::TPS   ? cameraThirdPersonSprite
                              : mode == CameraMode::FPS ? cameraFirstPersonSprite
                                                        : nullptr;
}

void CarCanvas::OnCameraChanged(Vexa_Camera* camera, CameraMode) {
  if (camera) carCamera_ = camera;
  RefreshCameraSprite();
}

void CarCanvas::OnChangeCameraButtonPressed() {
  // The sprite is left alone here; it follows when the camera raises onCameraChanged.
  if (Vexa_Camera* camera = CarCamera()) camera->NextCameraMode();
}
void CarCanvas::OnDrag(engine::PointerEventData& data) {
  if (Vexa_Camera* camera = CarCamera()) camera->OnDrag(data);
}
void CarCanvas::SetCameraMoving(bool moving) {
  if (Vexa_Camera* camera = CarCamera()) camera->IsCameraMoving = moving;
}
void CarCanvas::SetLookingBack(bool lookingBack) {
  if (Vexa_Camera* camera = CarCamera()) camera->LookingBack = lookingBack;
}

// ---- buttons ----

void CarCanvas::OnExitCarButtonPressed() {
  Vexa_EnterExitCar* enterExit = currentCar_ ? currentCar_->enterExit.Get() : nullptr;
  // Only asks for the change, and only while the player sits in this car, so a late press after
  // getting out does nothing.
  if (enterExit && enterExit->isPlayerIn) PlaySceneServices::ChangePlayerInCarState(false, enterExit, false);
}

void CarCanvas::CloseAllDoorsButtonClick() {
  if (CarBehaviour* behaviour = CurrentBehaviour()) behaviour->SetAllPartsOpened(false, true);
}

void CarCanvas::OnSettingsClosed() {
  if (mobileButtons) mobileButtons->RefreshControllersUI();
}

// This handler and the four after it only pass the state on. A toggle set from code, as in
// SetCurrentCar, arrives here just like a tap.
void CarCanvas::OnRightBlinkerEnabled(bool enabled) {
  PlaySceneServices::CarButtonChanged(PlaySceneServices::CarButton::RightBlinker, enabled);
}
void CarCanvas::OnLeftBlinkerEnabled(bool enabled) {
  PlaySceneServices::CarButtonChanged(PlaySceneServices::CarButton::LeftBlinker, enabled);
}
void CarCanvas::OnLightsEnabled(bool enabled) {
  PlaySceneServices::CarButtonChanged(PlaySceneServices::CarButton::Lights, enabled);
}
void CarCanvas::OnEmergencyEnabled(bool enabled) {
  PlaySceneServices::CarButtonChanged(PlaySceneServices::CarButton::Emergency, enabled);
}
void CarCanvas::OnHornEnabled(bool enabled) {
  PlaySceneServices::CarButtonChanged(PlaySceneServices::CarButton::Horn, enabled);
}
