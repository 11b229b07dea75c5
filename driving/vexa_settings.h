#pragma once
// The kit settings every car controller shares: behaviour preset, gearbox, engine start, reset,
// control type, car sound clips and volumes. One asset, "VexaAssets/Vexa_Settings".
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/input/key_code.h"
#include "engine/object/layer_mask.h"

namespace engine {
class AudioClip;
}

class Vexa_Settings final : public engine::Asset {
 public:
  enum class BehaviorType { Simulator = 0, Racing = 1, SemiArcade = 2, Drift = 3, Fun = 4, Custom = 5 };
  enum class ControllsType { ARROWS = 0, STEERING_WHEEL = 1, ACCELEROMETER = 2 };
  /// The kind of device the cars are driven from.
  enum class ControllerType { Mobile = 0 };

  static constexpr const char* ASSET_NAME = "VexaAssets/Vexa_Settings";

  /// The shared asset, loaded on first use. A missing asset is logged once and replaced by defaults.
  static Vexa_Settings& Instance();

  float maxAngularVelocity = 6;
  BehaviorType behaviorType = BehaviorType::Simulator;
  bool useFixedWheelColliders = true;
  bool useAutomaticGear = true;
  bool runEngineAtAwake = true;
  bool keepEnginesAlive = true;
  bool autoReverse = true;
  bool autoReset = true;
  /// Template of the contact particles (a prefab name); not simulated.
  std::string contactParticles;
  /// Prints "Shifted to: " and the gear on every gear change.
  bool useTelemetry = false;
  float UIButtonSensitivity = 3;
  float UIButtonGravity = 5;
  float gyroSensitivity = 2;
  ControllsType controllsType = ControllsType::ARROWS;
  /// Set by the play-scene driver when a play scene starts; nothing reads it yet. Not stored.
  ControllerType controllerType = ControllerType::Mobile;
  bool dontUseAnyParticleEffects = false;
  bool dontUseSkidmarks = false;
  /// The body does not lean on a joint of its own.
  bool dontUseChassisJoint = false;
  /// Car lamps light the road through projectors instead of light sources.
  bool useLightProjectorForLightingEffect = false;
  /// Layers the lamp projectors never light.
  engine::LayerMask projectorIgnoreLayer;
  /// Keyboard keys (no touch equivalent): the car camera's next view, and slow motion while held.
  /// None leaves them unbound.
  engine::KeyCode changeCameraKey = engine::KeyCode::None;
  engine::KeyCode slowMotionKey = engine::KeyCode::None;

  std::vector<engine::AudioClip*> gearShiftingClips;
  std::vector<engine::AudioClip*> crashClips;
  engine::AudioClip* engineStartClip = nullptr;
  engine::AudioClip* engineStopClip = nullptr;
  engine::AudioClip* windClip = nullptr;
  engine::AudioClip* brakeClip = nullptr;
  engine::AudioClip* NOSClip = nullptr;
  engine::AudioClip* turboClip = nullptr;
  engine::AudioClip* blowoutClip = nullptr;

  float maxGearShiftingSoundVolume = 0.25f;
  float maxCrashSoundVolume = 1;
  float maxWindSoundVolume = 0.1f;
  float maxBrakeSoundVolume = 0.1f;
  float maxBlowSoundVolume = 1;
  float exhaustVolume = 1;
  float engineStartVolume = 1;
  float engineStopVolume = 1;

  bool useAccelerometerForSteering() const { return controllsType == ControllsType::ACCELEROMETER; }
  bool useSteeringWheelForSteering() const { return controllsType == ControllsType::STEERING_WHEEL; }

  void Describe(engine::Fields& f) override;
};
