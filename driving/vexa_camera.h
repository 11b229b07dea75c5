#pragma once
// The camera rig that follows the player's car in seven views. The chosen view is stored in the
// saved game ("camera_mode") and restored at the next start; the in-car display's button steps
// through the enabled views, and its drag area looks around.
#include "driving/camera_mode.h"
#include "engine/math/vector3.h"
#include "engine/math/quaternion.h"
#include "engine/object/behaviour.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"
#include "engine/runtime/world_event.h"
#include "engine/widgets/pointer_event_data.h"
#include "ui/i_car_camera.h"

namespace engine {
class Camera;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine
class Vexa_CinematicCamera;
class Vexa_FixedCamera;
class Vexa_HoodCamera;

class Vexa_Camera : public engine::Behaviour, public engine::IDragHandler, public ICarCamera {
 public:
  static constexpr float HIT_DISTANCE_OFFSET = 0.4f;

  /// Raised by every change of view, with the camera and its new mode.
  static inline engine::WorldEvent<Vexa_Camera*, CameraMode> onCameraChanged;

  // Which views may be chosen.
  bool useTPSCameraMode = true;
  bool useHoodCameraMode = true;
  bool useWheelCameraMode = true;
  bool useFixedCameraMode = true;
  bool useCinematicCameraMode = false;
  bool useTopCameraMode = false;
  bool useOrbitCameraMode = false;
  /// Dragging looks around in FPS / orbits in TPS.
  bool useRotationInFPSMode = false;
  bool useRotationInTPSMode = false;
  /// Seconds without a drag after which the drag offsets return to zero.
  float resetCameraTime = 3;
  // Chase view (TPS), metres, following rates and degrees.
  float TPSDistance = 6;
  float TPSHeight = 1.5f;
  float TPSHeightDamping = 5;
  float TPSRotationDamping = 3;
  float TPSMinimumFOV = 50;
  float TPSMaximumFOV = 60;
  float maximumTilt = 15;
  /// Layers that pull the chase camera in.
  engine::LayerMask clipMask = engine::LayerMask::Everything;
  float hoodCameraFOV = 65;
  float wheelCameraFOV = 60;
  float orbitCameraFOV = 50;
  // Top view.
  bool useOrthoForTopCamera = true;
  engine::Vector3 topCameraAngle{45, 45, 0};
  float topCameraDistance = 100;
  /// Look-ahead at 100 km/h, metres.
  float maximumZDistanceOffset = 10;
  float minimumOrtSize = 10;
  float maximumOrtSize = 20;
  // Drag limits and rates, degrees.
  float minOrbitY = -20, maxOrbitY = 80;
  float orbitXSpeed = 10, orbitYSpeed = 10;
  float minFpsRotationY = -20, maxFpsRotationY = 80;
  float minFpsRotationX = -80, maxFpsRotationX = 80;
  /// The scene's rigs of the wheel, fixed and cinematic views; a view without its rig is never chosen.
  engine::Ref<engine::Transform> wheelCam;
  engine::Ref<Vexa_FixedCamera> fixedCam;
  engine::Ref<Vexa_CinematicCamera> cinematicCam;
  /// The object between the rig and its camera; obstacles and the top view move it.
  engine::Ref<engine::Transform> pivot;

  // State.
  /// The followed car; one set in the scene is followed once the scene has started.
  engine::Ref<engine::Transform> playerCar;
  /// The car controller's centre of mass.
  engine::Ref<engine::Transform> followTransform;
  engine::Ref<engine::Rigidbody> playerRigid;
  engine::Ref<engine::Camera> cam;
  /// The followed car's cabin-view mount; none when the car has no hood camera.
  engine::Ref<Vexa_HoodCamera> hoodCam;
  /// The current view; the scene's value is the view of a first start.
  CameraMode cameraMode = CameraMode::TPS;
  int cameraModeIndex = 0;
  float targetFieldOfView = 60;
  /// Signed forward speed of the car, km/h, smoothed.
  float speed = 0;
  float orbitX = 0, orbitY = 0, smoothedOrbitX = 0, smoothedOrbitY = 0;
  engine::Vector3 orbitPosition;
  engine::Quaternion orbitRotation = engine::Quaternion::identity;
  /// The chase yaw, degrees.
  float currentRotationAngle = 0;
  float tiltAngle = 0;
  engine::Vector3 targetPosition, pastFollowerPosition, pastTargetPosition;
  /// The top view's look-ahead, metres.
  float distanceOffset = 0;
  engine::Vector3 targetEulerAngles, cameraDirection;
  /// The time scale at creation, given back when slow motion ends.
  float orgTimeScale = 1;
  float timeWhileNotDrag = 0;
  float FpsSentsivity = 1;
  /// Set by the in-car display: the chase view looks back / a drag is under way.
  bool LookingBack = false;
  bool IsCameraMoving = false;

  /// Follows the car: its chase settings, body and mounts, then the view is reset and updated once.
  void SetPlayerCar(engine::GameObject* car);
  /// Takes the followed car's chase settings, body, centre of mass and hood camera.
  void UpdatePlayerCar();
  /// Sets, stores and announces the view, then resets the rig. A view whose rig is missing
  /// becomes TPS (stored and announced as TPS).
  void ChangeCameraMode(CameraMode mode);
  /// The next view that may be chosen; TPS when none may.
  void NextCameraMode();
  /// Puts the rig where the current view starts (after every change of car or view).
  void ResetCamera();
  /// Drag input of the in-car display's drag area.
  void OnDrag(engine::PointerEventData& data) override;
  /// Where the top view's rig goes this frame; keeps the rig where it is when that is not finite.
  engine::Vector3 SmoothApproach(const engine::Vector3& pastPosition, const engine::Vector3& pastTargetPosition,
                                 const engine::Vector3& targetPosition, float rate) const;
  /// Whether a view has what it needs (the hood camera, the wheel, fixed or cinematic rig).
  bool HasRig(CameraMode mode) const;
  bool IsFirstPerson() const override { return cameraMode == CameraMode::FPS; }

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void OnSettingsClosed();
  void SlowMotion();
  void TPSUpdate();
  void FPSUpdate();
  void FixedUpdateRig();
  void CinematicUpdate();
  void TOPUpdate();
  void OrbitUpdate();
  /// Parents the rig under a mount with a zero local pose and the given field of view.
  void MountUnder(engine::Transform* mount, float fieldOfView);
  void SetFieldOfView(float fieldOfView);
  /// Stores the view and raises both change events.
  void Announce();

  bool slowMotion_ = false;
};
