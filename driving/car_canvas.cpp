#include "driving/car_canvas.h"

#include "core/gui_group.h"
#include "core/timed_popup.h"
#include "driving/vexa_camera.h"
#include "driving/vexa_mobile_buttons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "ui/move_to_position_ui.h"

CarCanvas::CarCanvas() = default;
CarCanvas::~CarCanvas() = default;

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
  f("cameraButtonImage", cameraButtonImage);
  f("cameraFirstPersonSprite", cameraFirstPersonSprite);
  f("cameraThirdPersonSprite", cameraThirdPersonSprite);
  f("canisterUI", canisterUI);
  f("canisterCountText", canisterCountText);
  f("canisterIcon", canisterIcon);
  f("wallLayers", wallLayers);
  f("clipWallPopup", clipWallPopup);
}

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

void CarCanvas::SetCurrentCar(const CarRecord* car) {
  if (!car) currentCar_.reset();
}
Odometer* CarCanvas::odometer() const { return odometer_.Get(); }
void CarCanvas::UpdateSirenButton() {}
void CarCanvas::RefreshResetButton() { stopTime = 0; }
void CarCanvas::OnResetCar() { RefreshResetButton(); }
void CarCanvas::OnExitCarButtonPressed() {}
void CarCanvas::OnChangeCameraButtonPressed() {}
void CarCanvas::OnDrag(engine::PointerEventData&) {}
void CarCanvas::SetCameraMoving(bool) {}
void CarCanvas::SetLookingBack(bool) {}
void CarCanvas::CloseAllDoorsButtonClick() {}
void CarCanvas::ShowRefuelDialog() {}
void CarCanvas::OnRightBlinkerEnabled(bool) {}
void CarCanvas::OnLeftBlinkerEnabled(bool) {}
void CarCanvas::OnLightsEnabled(bool) {}
void CarCanvas::OnEmergencyEnabled(bool) {}
void CarCanvas::OnHornEnabled(bool) {}
void CarCanvas::Awake() {}
void CarCanvas::OnEnable() {}
void CarCanvas::OnDisable() { stopTime = 0; }
void CarCanvas::Update() {}
void CarCanvas::LateUpdate() {}
void CarCanvas::ListenToParts(bool) {}
void CarCanvas::OnCarPartStateChanged(CarPart*, bool) {}
void CarCanvas::OnCameraChanged(Vexa_Camera*, CameraMode) {}
void CarCanvas::OnSettingsClosed() {}
void CarCanvas::OnWorldItemPickedUp(engine::Component*) {}
void CarCanvas::RefreshCanisters() {}
void CarCanvas::CheckFuelDialog() {}
void CarCanvas::SetResetButtonShown(bool) {}
void CarCanvas::RefreshCameraSprite() {}
Vexa_Camera* CarCanvas::CarCamera() { return carCamera_.Get(); }
