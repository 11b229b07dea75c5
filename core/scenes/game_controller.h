#pragma once
// The driver of the play scene: sets the scene up (the current car out of its garage place, the
// player in it or on foot at the garage, the first tutorial), keeps the current and previous car,
// moves the player between car and foot through the camera glide, puts the car back into its
// place on a respawn, decides what follows a finished mission (the rate dialog or an
// interstitial), leaves the scene and online play, turns the in-car display's car toggles into
// changes of the car and calls to the other players, and tracks the highest speed reached.
// One per play scene; it installs driving's PlaySceneServices while it lives.
#include <limits>
#include <string>
#include <vector>

#include "core/mission_result.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "ownership/car_manager_v2.h"
#include "services/social_constants.h"

namespace engine {
class Camera;
class CharacterController;
class Transform;
}  // namespace engine

class BaseMission;
class CarCanvas;
class CarServiceBase;
class FPSCanvas;
class FPSInputController;
class GameSettings;
class GasolineUI;
class ICarService;
class InteractiveMap;
class Mission;
class Vexa_Camera;
class Vexa_EnterExitCar;

class GameController final : public engine::Behaviour {
 public:
  /// Plain saved-game keys.
  static constexpr const char* PLAYER_IN_CAR_KEY = "player_in_car";
  static constexpr const char* MAX_SPEED_KEY = "max_speed_reached";
  /// Real seconds of play before the rate dialog may be offered.
  static constexpr float RATE_DIALOG_THRESHOLD = 900;
  /// Seconds after a successful mission before the rate dialog, and before the interstitial.
  static constexpr float RATE_DIALOG_DELAY = 3;
  static constexpr float MISSION_AD_DELAY = 5;

  // Settings; a missing reference is looked up in the scene at creation (maps when empty).
  std::vector<engine::Ref<InteractiveMap>> maps;
  engine::Ref<CarManagerV2> carManager;
  engine::Ref<Vexa_Camera> carCamera;
  /// The on-foot player's character controller.
  engine::Ref<engine::CharacterController> player;
  engine::Ref<FPSCanvas> fpsCanvas;
  engine::Ref<CarCanvas> carCanvas;
  engine::Ref<GasolineUI> gasolineUI;
  engine::Ref<GameSettings> settings;
  /// Starts the first tutorial even when completed, in a development build only.
  bool alwaysStartTutorial = false;
  /// The first tutorial of a new player.
  engine::Ref<Mission> tutorialMission;
  /// The guided tutorial offered after the first one (a GameTutorialMission).
  engine::Ref<Mission> gameTutorialMission;
  std::vector<engine::Ref<CarServiceBase>> carServices;
  /// The game-services registration's ids of the top-speed achievements (200, 300, 400) and board.
  std::string speed200Achievement = SocialConstants::achievement_200_kmh;
  std::string speed300Achievement = SocialConstants::achievement_300_kmh;
  std::string speed400Achievement = SocialConstants::achievement_400_kmh;
  std::string topSpeedLeaderboard = SocialConstants::leaderboard_max_speed;

  // Run-time state, read by others and written here (and by SetPreviousCarAsCurrent).
  /// The walking player's input controller; its motor's main transform is what maps follow on foot.
  engine::Ref<FPSInputController> fpsInput;
  /// The car the player drives or last drove; empty (false) = none.
  CarManagerV2::Car CurrentCar;
  /// The car before the current one; empty = none.
  CarManagerV2::Car PreviousCar;

  /// The current world's driver, or null.
  static GameController* Instance();
  /// The maps whose target follows the player: the scene's `maps`, or when that is empty, every
  /// map of the scene, found on the first read (markers made before the driver woke read it too).
  const std::vector<engine::Ref<InteractiveMap>>& Maps();

  bool IsPlayerInCar() const { return isPlayerInCar_; }
  /// True while the camera glide of getting in or out runs.
  bool IsPlayerGettingOut() const { return isPlayerGettingOut_; }

  /// The stored "player_in_car" is 1.
  static bool PlayerInCarSaved();
  static void SetPlayerInCarSaved(bool inCar);
  /// The stored highest speed (km/h), 0 when none.
  static float MaxReachedSpeed();
  static void SetMaxReachedSpeed(float speed);

  /// Gets the player into car (inCar) or out of it; with ignoreCameraTransaction at once, else
  /// through the camera glide. Getting out next to a wall shows the wall popup and stays in.
  void ChangePlayerInCarState(bool inCar, Vexa_EnterExitCar* car, bool ignoreCameraTransaction);
  /// CurrentCar = PreviousCar, then no previous car.
  void SetPreviousCarAsCurrent();
  /// Tells every car service that the player is not in its trigger.
  void ExitFromServicesTriggers();
  /// Puts the current car back into the garage place of the stored current car.
  void RespawnCar();
  /// A line cast from `from` to `to` over the in-car display's wall layers; a hit shows the wall
  /// popup and answers true.
  bool CheckWall(const engine::Transform& from, const engine::Transform& to);

  // The in-car display's car toggles, on the current car (and to the other players when online).
  void OnRightBlinkerEnabled(bool enabled);
  void OnLeftBlinkerEnabled(bool enabled);
  void OnLightsEnabled(bool enabled);
  void OnEmergencyEnabled(bool enabled);
  void OnSirenEnabled(bool enabled);
  void OnHornEnabled(bool enabled);

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  /// Finishes a switch on every raise of onPlayerInCarStateChanged, whoever raised it.
  void OnCameraTransactionFinish(bool inCar, Vexa_EnterExitCar* car);
  void OnMissionEnd(BaseMission* mission, MissionResult result);
  void Mission_onComplete(Mission* mission);
  void OnExitService(ICarService* service);
  void OnDisconnectMultiplayerPressed();
  void OnIntentToSwitchScene(int scene);
  /// Sends a car toggle to the other players through the current car's view, when connected.
  void SendCarButton(const char* method, bool enabled);
  /// Shows the displays, the player body and the car camera for the player's state.
  void ShowForState(bool inCar);
  /// Points every map at `target`.
  void SetMapsTarget(engine::Transform* target);
  bool mapsRead_ = false;
  /// The walking player's main transform (its body when it has no motor).
  engine::Transform* WalkingTransform() const;
  /// The player's body object's transform, or null.
  engine::Transform* PlayerBody() const;
  /// The first camera among the object's children, inactive ones included.
  static engine::Camera* FirstCamera(engine::Component* owner);
  /// Puts the player body at the garage's spawn place of `place`.
  void PlacePlayerAtSpawn(GaragePlace& place);

  bool isPlayerInCar_ = false;
  bool isPlayerGettingOut_ = false;
  bool maxSpeedChanged_ = false;
  float mMaxReachedSpeed_ = 0;
  float launchTime_ = 0;
};
