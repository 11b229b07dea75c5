#pragma once
// The get-in component on every drivable car: hands control between the player on foot and the
// car's vehicle controller. The play-scene driver orders the switch around a camera glide; this
// hides or shows the player, gives or takes the car's control, starts or stops its engine and
// puts the player on the ground beside the car.
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class CharacterController;
class Transform;
}  // namespace engine

class ICarMusicPlayer;
class Vexa_CarControllerV3;

class Vexa_EnterExitCar : public engine::Behaviour {
 public:
  /// Stored integer key (filled with the car id) of the one-time special-car event.
  static constexpr const char* SaveFormat = "car_chosen_{0}";

  /// Where the player is put on getting out; made at (-1.5, 0, 0) when missing at creation.
  engine::Ref<engine::Transform> getOutPosition;
  /// Start the engine when the player gets in.
  bool startEngineWhenPlayerIn = true;
  /// Whether the player sits in this car; its value at creation becomes the controller's canControl.
  bool isPlayerIn = false;
  /// The on-foot character's movement controller, set on getting in.
  engine::Ref<engine::CharacterController> player;

  /// The car's vehicle controller, found on the same object at creation.
  Vexa_CarControllerV3* carController() const { return carController_.Get(); }
  /// The car's radio among its children (inactive ones included), found at creation; may be none.
  ICarMusicPlayer* MusicPlayer() const { return musicPlayer_.Get(); }

  /// Gets in: stores the player, hides it, gives the car control and starts the engine (when
  /// startEngineWhenPlayerIn); the first entry into a special car is stored and reported.
  void Enter(engine::CharacterController* player);
  /// Gets out: shows the player, takes control back and stops the engine unless the kit's
  /// settings keep engines alive.
  void Exit();
  /// Puts the player (the stored one, else the play-scene driver's) on the ground under
  /// getOutPosition, facing its yaw; with no player at all nothing moves and one line is logged.
  void MovePlayerToExitPosition();
  /// The first point on anything solid but this car (triggers ignored) down from a little above
  /// position to a player's height below it, or position itself over a deeper drop.
  engine::Vector3 FindGroundPoint(const engine::Vector3& position) const;

  void Awake() override;
  void Describe(engine::Fields& f) override;

 private:
  /// The stored player's object, else the play-scene driver's player; none without either.
  engine::Transform* PlayerTransform() const;
  /// Stores and reports the first entry into a special car.
  void RememberFirstEntry();

  engine::Ref<Vexa_CarControllerV3> carController_;
  engine::Ref<ICarMusicPlayer> musicPlayer_;
};
