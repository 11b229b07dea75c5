#pragma once
// The display shown while the player drives: feeds the touch controls into the car every frame,
// shows speed, trip, engine speed, gear, lights and blinkers, the siren, an open-door warning,
// the reserve canisters and the out-of-fuel dialog, and offers exit, camera, look-back,
// close-doors, reset and refuel. The play-scene driver enables it after getting in and hands it
// the current car; its wall layers and wall popup also serve the driver's exit check.
#include <memory>
#include <string>

#include "core/global_events.h"
#include "driving/camera_mode.h"
#include "engine/object/behaviour.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/routine.h"
#include "engine/widgets/pointer_event_data.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class Toggle;
}  // namespace engine

class CarBehaviour;
class CarPart;
class CarRecord;
class GasolineRefuelDialog;
class GUIGroup;
class MoveToPositionUI;
class Odometer;
class TimedPopup;
class Vexa_Camera;
class Vexa_CarControllerV3;
class Vexa_MobileButtons;

class CarCanvas : public engine::Behaviour {
 public:
  // Widgets (scene settings).
  /// The drag area that turns the car camera; enabled while the display is.
  engine::Ref<engine::Image> touchImage;
  engine::Ref<Vexa_MobileButtons> mobileButtons;
  engine::Ref<engine::Button> carExitButton;
  engine::Ref<engine::Button> carResetButton;
  engine::Ref<engine::Text> speedText;
  engine::Ref<engine::Text> odometerText;
  engine::Ref<engine::Text> gearboxText;
  engine::Ref<engine::Image> tahometerFillImage;
  /// The engine-speed gauge's fill at maxEngineRPM.
  float maxTahometerFillAmount = 1;
  engine::Ref<engine::Toggle> lightsToggle;
  engine::Ref<engine::Toggle> emergencyToggle;
  engine::Ref<engine::Toggle> leftToggle;
  engine::Ref<engine::Toggle> rightToggle;
  engine::Ref<engine::Toggle> sirenToggle;
  engine::Ref<GUIGroup> openedDoorIndicator;
  engine::Ref<GasolineRefuelDialog> gasolineRefuelDialog;
  engine::Ref<engine::Image> cameraButtonImage;
  engine::Sprite* cameraFirstPersonSprite = nullptr;
  engine::Sprite* cameraThirdPersonSprite = nullptr;
  engine::Ref<engine::GameObject> canisterUI;
  engine::Ref<engine::Text> canisterCountText;
  engine::Ref<engine::Image> canisterIcon;
  /// Layers that block getting out (the driver's exit check casts over them).
  engine::LayerMask wallLayers;
  /// Shown when a wall blocks getting out.
  engine::Ref<TimedPopup> clipWallPopup;

  /// Seconds the current car has been revving while stuck.
  float stopTime = 0;
  engine::Ref<MoveToPositionUI> resetButtonMove;
  engine::Ref<MoveToPositionUI> sirenMove;

  CarCanvas();
  ~CarCanvas() override;

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);

  /// Switches the display to a car (null: no car); the driver calls it after getting in.
  void SetCurrentCar(const CarRecord* car);
  /// The car the display drives, or null.
  const CarRecord* CurrentCar() const { return currentCar_.get(); }
  /// The car's Odometer, found on its controller's object; may be null.
  Odometer* odometer() const;

  /// Shows the siren toggle only for a car with police light bars, set to the first bar's lights.
  void UpdateSirenButton();
  /// Restarts the stuck-car count and hides the reset button.
  void RefreshResetButton();
  /// Restarts the stuck-car count and puts the current car back on its wheels, with force.
  void OnResetCar();

  // Handlers bound in the scene.
  void OnExitCarButtonPressed();
  void OnChangeCameraButtonPressed();
  /// Forwards a drag of the drag area to the car camera.
  void OnDrag(engine::PointerEventData& data);
  void SetCameraMoving(bool moving);
  void SetLookingBack(bool lookingBack);
  void CloseAllDoorsButtonClick();
  void ShowRefuelDialog();
  void OnRightBlinkerEnabled(bool enabled);
  void OnLeftBlinkerEnabled(bool enabled);
  void OnLightsEnabled(bool enabled);
  void OnEmergencyEnabled(bool enabled);
  void OnHornEnabled(bool enabled);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  /// The gear shown for the car: "N", "R", the gear number, or "F" for an electric car.
  static std::string GearText(const Vexa_CarControllerV3& car, bool electric);

  Vexa_CarControllerV3* CurrentController() const;
  CarBehaviour* CurrentBehaviour() const;
  /// The odometer's distance cut to an integer, 0 without one.
  long long Trip() const;
  engine::Routine SetIndicatorToggles();
  void OnRefuel(GlobalEvents::RefuelType type);
  void ListenToParts(bool listen);
  void OnCarPartStateChanged(CarPart* part, bool isOpened);
  void OnCameraChanged(Vexa_Camera* camera, CameraMode mode);
  void OnSettingsClosed();
  void OnWorldItemPickedUp(engine::Component* item);
  void RefreshCanisters();
  /// The current car has an enabled fuel tank.
  bool HasUsableTank() const;
  void CheckFuelDialog();
  void SetResetButtonShown(bool shown);
  void RefreshCameraSprite();
  Vexa_Camera* CarCamera();

  std::shared_ptr<const CarRecord> currentCar_;
  engine::Ref<Odometer> odometer_;
  engine::Ref<Vexa_Camera> carCamera_;
  engine::RoutineHandle indicatorRoutine_;
};
