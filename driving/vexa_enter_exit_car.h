#pragma once
// The get-in component on every drivable car: hands control between the player on foot and the
// car's vehicle controller. This holds its data: the controller, where the player is put on
// getting out, whether the player sits in it and the car's radio.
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

  void Awake() override;
  void Describe(engine::Fields& f) override;

 private:
  engine::Ref<Vexa_CarControllerV3> carController_;
  engine::Ref<ICarMusicPlayer> musicPlayer_;
};
