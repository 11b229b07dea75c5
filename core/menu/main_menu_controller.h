#pragma once
// The main menu scene's driver: shows the current car on its stand, makes a new player choose a
// first car, switches between the showcase and the orbit camera, opens the owned-cars browser
// and loads the play scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/routine.h"
#include "engine/widgets/pointer_event_data.h"

namespace engine {
class GameObject;
class ResourceRequest;
class Transform;
}  // namespace engine
class CarState;
class GameSettings;
class GUIGroup;
class MainMenuCamera;
class MainMenuCarsUI;
class MainMenuUI;
class MouseOrbitImproved;
class TimedBonusController;
class TwentyMinMenu;

class MainMenuController final : public engine::Behaviour, public engine::IDragHandler {
 public:
  static constexpr const char* LEGACY_DEFAULT_CAR = "car_priora";

  /// Where the car model stands.
  engine::Ref<engine::Transform> carSpawn;
  /// Shown when there is no car.
  engine::Ref<engine::GameObject> defaultCar;
  /// The free first cars, in display order.
  std::vector<std::string> defaultCars{LEGACY_DEFAULT_CAR};
  engine::Ref<MouseOrbitImproved> dynamicCamera;
  engine::Ref<MainMenuCamera> staticCamera;
  /// Seconds after the last drag when the showcase camera returns.
  float timeToEnableStatic = 10;
  /// Orbit yaw and pitch of the owned-cars browser.
  engine::Vector2 defaultCameraAngles;
  engine::Ref<TimedBonusController> timedBonus;
  engine::Ref<TwentyMinMenu> twentyMin;
  engine::Ref<GameSettings> settings;
  engine::Ref<MainMenuUI> ui;
  engine::Ref<GUIGroup> mainUI;
  engine::Ref<MainMenuCarsUI> carsUI;
  /// Build index loaded by Play.
  int gameScene = 2;

  /// The first-car list: every car that is not locked for ever, the default cars first in their
  /// order, then by lock kind in order of first appearance in the catalogue, a higher cost first
  /// within one kind.
  static std::vector<const CarState*> FirstCarList(const std::vector<CarState>& catalogue,
                                                    const std::vector<std::string>& defaultCars);

  void OnPlayPressed();
  void OnMyCarsButtonPressed();
  /// The owned-cars browser's select button.
  void OnCarSelect();
  /// A drag on the car view switches to the orbit camera and turns it.
  void OnDrag(engine::PointerEventData& data) override;
  /// Debug: forget the first-car choice.
  void DisableDefaultCarFlagSelection();
  /// Stores the car as current (the first available one when it is none or not available) and
  /// puts its model on the stand.
  void OnCurrentCarSelected(const CarState* car);

  /// The car on the stand (or being loaded), or null.
  const CarState* CurrentCar() const { return currentCar_; }
  engine::GameObject* CreatedCarModel() const { return createdCarModel_.Get(); }
  bool IsMyCarsOn() const { return isMyCarsOn_; }

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

 private:
  void OnDefaultCarSelected(const CarState& car);
  void OnBrowsedCar(const CarState& car);
  void EnableOrbitCamera();
  void SetStaticCamera(bool on);
  engine::Routine LoadCarModel(const CarState* car);

  float timer_ = 0;
  const CarState* currentCar_ = nullptr;
  engine::Ref<engine::GameObject> createdCarModel_;
  bool isMyCarsOn_ = false;
  std::shared_ptr<engine::ResourceRequest> modelRequest_;
  engine::RoutineHandle modelRoutine_;
};
