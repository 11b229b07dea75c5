/*
 * Moves the camera rig round the player's car in one of several views. SetPlayerCar looks up the
 * car's parts, then ResetCamera attaches the rig for the current view, and from then on LateUpdate
 * runs that view's own method per frame. Update smooths the speed and eases the field of view
 * towards targetFieldOfView, which the views set. Drags change the orbit angles, which the TPS,
 * FPS and orbit views read later. A view whose mount is missing falls back to TPS, and the chosen
 * view is saved by name.
 */
#include "driving/vexa_camera.h"

#include <cmath>
#include <string>

#include "core/game_pause.h"
#include "core/game_data.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_camera_config.h"
#include "driving/vexa_cinematic_camera.h"
#include "driving/vexa_fixed_camera.h"
#include "driving/vexa_hood_camera.h"
#include "driving/vexa_settings.h"
#include "engine/input/input.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "ui/game_settings.h"
#include "ui/sentsivity_settings.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {
constexpr float SLOW_MOTION_TIME_SCALE = 0.2f;

// False as soon as one component is infinite or not a number.
bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

std::string Vexa_Camera::SavedCameraMode() { return GameData::GetString(CAMERA_MODE_KEY); }

void Vexa_Camera::SetSavedCameraMode(std::string_view mode) { GameData::SetString(CAMERA_MODE_KEY, mode); }

void Vexa_Camera::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("useTPSCameraMode", useTPSCameraMode);
  f("useHoodCameraMode", useHoodCameraMode);
  f("useWheelCameraMode", useWheelCameraMode);
  f("useFixedCameraMode", useFixedCameraMode);
  f("useCinematicCameraMode", useCinematicCameraMode);
  f("useTopCameraMode", useTopCameraMode);
  f("useOrbitCameraMode", useOrbitCameraMode);
  f("useRotationInFPSMode", useRotationInFPSMode);
  f("useRotationInTPSMode", useRotationInTPSMode);
  f("resetCameraTime", resetCameraTime);
  f("TPSDistance", TPSDistance);
  f("TPSHeight", TPSHeight);
  f("TPSHeightDamping", TPSHeightDamping);
  f("TPSRotationDamping", TPSRotationDamping);
  f("TPSMinimumFOV", TPSMinimumFOV);
  f("TPSMaximumFOV", TPSMaximumFOV);
  f("maximumTilt", maximumTilt);
  f("clipMask", clipMask);
  f("hoodCameraFOV", hoodCameraFOV);
  f("wheelCameraFOV", wheelCameraFOV);
  f("orbitCameraFOV", orbitCameraFOV);
  f("useOrthoForTopCamera", useOrthoForTopCamera);
  f("topCameraAngle", topCameraAngle);
  f("topCameraDistance", topCameraDistance);
  f("maximumZDistanceOffset", maximumZDistanceOffset);
  f("minimumOrtSize", minimumOrtSize);
  f("maximumOrtSize", maximumOrtSize);
  f("minOrbitY", minOrbitY);
  f("maxOrbitY", maxOrbitY);
  f("orbitXSpeed", orbitXSpeed);
  f("orbitYSpeed", orbitYSpeed);
  f("minFpsRotationY", minFpsRotationY);
  f("maxFpsRotationY", maxFpsRotationY);
  f("minFpsRotationX", minFpsRotationX);
  f("maxFpsRotationX", maxFpsRotationX);
  f("wheelCam", wheelCam);
  f("fixedCam", fixedCam);
  f("cinematicCam", cinematicCam);
  f("pivot", pivot);
  f("playerCar", playerCar);
  f("cameraMode", cameraMode);
}

void Vexa_Camera::Awake() {
  cam = GetComponentInChildren<engine::Camera>();
  // The pivot is the node between rig and camera. A camera directly under the rig has none, and
  // the views then skip their pivot work.
  if (!pivot && cam && cam->transform().Parent() != &transform()) pivot = cam->transform().Parent();
  // The time scale that slow motion goes back to, so it is read before slow motion can change it.
  orgTimeScale = engine::Time::timeScale();
  // The scene's own view is checked first because it is the fallback for both a missing and an
  // unreadable saved name.
  const int sceneMode = static_cast<int>(cameraMode);
  if (sceneMode < 0 || sceneMode >= CAMERA_MODE_COUNT) {
    // No view has this number: the rig would follow nothing.
    engine::Debug::LogWarning("Camera mode {0} of {1} is not a view; TPS is used", sceneMode, gameObject().Name());
    cameraMode = CameraMode::TPS;
  }
  std::string stored = SavedCameraMode();
  if (stored.empty()) {
    stored = CameraModeName(cameraMode);
    SetSavedCameraMode(stored);
  }
  CameraMode parsed;
  if (TryParseCameraMode(stored, parsed)) {
    cameraMode = parsed;
  } else {
    // A name from another version or a damaged record: start in the scene's view and keep that.
    engine::Debug::LogWarning("Unknown camera mode \"{0}\" in the saved game; {1} is used", stored,
                              CameraModeName(cameraMode));
    SetSavedCameraMode(CameraModeName(cameraMode));
  }
  // Set last, after the saved view has had its say, so that cycling starts from the view in use.
  cameraModeIndex = static_cast<int>(cameraMode);
  FpsSentsivity = SentsivitySettings::FPSSensivity();
}

void Vexa_Camera::OnEnable() { GameSettings::onSettingsClosed.Subscribe(this, &Vexa_Camera::OnSettingsClosed); }

void Vexa_Camera::OnDisable() {
  GameSettings::onSettingsClosed.Unsubscribe(this, &Vexa_Camera::OnSettingsClosed);
  // Leaving during slow motion must not leave the game slow. Under a pause the time scale belongs
  // to the pause and is left alone.
  if (slowMotion_ && !GamePause::Paused()) engine::Time::SetTimeScale(orgTimeScale);
  slowMotion_ = false;
}

void Vexa_Camera::Start() {
  // A car set in the scene goes through the same path as one set by code, so its parts are looked
  // up and the rig is attached.
  if (playerCar) SetPlayerCar(&playerCar->gameObject());
}

void Vexa_Camera::OnSettingsClosed() { FpsSentsivity = SentsivitySettings::FPSSensivity(); }

// The order matters: the car's hood camera has to be known before ResetCamera checks the view's
// mount, and the closing LateUpdate places the rig at once instead of a frame later. With null the
// rig stays where it is, and Update and LateUpdate do nothing until a car is set.
void Vexa_Camera::SetPlayerCar(engine::GameObject* car) {
  playerCar = car ? &car->transform() : nullptr;
  if (!car) return;
  UpdatePlayerCar();
  ResetCamera();
  LateUpdate();
}

void Vexa_Camera::UpdatePlayerCar() {
  if (!playerCar) return;
  engine::GameObject& car = playerCar->gameObject();
  // A car with its own config overrides the distance and height; a car without one keeps the
  // values of the car before it.
  if (auto* config = car.GetComponent<Vexa_CameraConfig>()) {
    TPSDistance = config->distance;
    TPSHeight = config->height;
  }
  playerRigid = car.GetComponent<engine::Rigidbody>();
  auto* controller = car.GetComponent<Vexa_CarControllerV3>();
  // The TPS view follows the centre of mass when the car has one, otherwise the car itself.
  followTransform = controller && controller->COM ? controller->COM.Get() : playerCar.Get();
  hoodCam = car.GetComponentInChildren<Vexa_HoodCamera>();
  // Under the chassis the hood view moves with the body. The world pose is kept, so the mount
  // doesn't jump.
  if (hoodCam && controller && controller->chassis) hoodCam->transform().SetParent(&controller->chassis->transform(), true);
  transform().SetPositionAndRotation(playerCar->Position(), playerCar->Rotation() * Quaternion::Euler(10, 0, 0));
}

// Tells whether the view's mount exists. TPS, TOP and ORBIT position the rig themselves and need
// none.
bool Vexa_Camera::HasRig(CameraMode mode) const {
  switch (mode) {
    case CameraMode::FPS: return static_cast<bool>(hoodCam);
    case CameraMode::WHEEL: return static_cast<bool>(wheelCam);
    case CameraMode::FIXED: return static_cast<bool>(fixedCam);
    case CameraMode::CINEMATIC: return static_cast<bool>(cinematicCam);
    default: return true;
  }
}

void Vexa_Camera::ChangeCameraMode(CameraMode mode) {
  if (!HasRig(mode)) {
    engine::Debug::LogWarning("Camera mode {0} has no rig here; TPS is used", CameraModeName(mode));
    mode = CameraMode::TPS;
  }
  cameraMode = mode;
  // The view is saved and listeners are told before the rig moves, so a handler still sees the rig
  // in its old place.
  Announce();
  ResetCamera();
}

void Vexa_Camera::Announce() {
  // A fallback to TPS comes through here as well and so replaces the saved view.
  SetSavedCameraMode(CameraModeName(cameraMode));
  onCameraChanged.Raise(this, cameraMode);
  onViewChanged.Raise(this, IsFirstPerson());
}

void Vexa_Camera::NextCameraMode() {
  // The index is cast to CameraMode below, so this order must match the numbers of the
  // enumeration.
  const bool flags[CAMERA_MODE_COUNT] = {useTPSCameraMode,       useHoodCameraMode, useWheelCameraMode,
                                         useFixedCameraMode,     useCinematicCameraMode, useTopCameraMode,
                                         useOrbitCameraMode};
  // Brings any index into range, negative ones too: with seven views, -1 becomes 6.
  int index = ((cameraModeIndex % CAMERA_MODE_COUNT) + CAMERA_MODE_COUNT) % CAMERA_MODE_COUNT;
  // One full round at most: when no flagged view has its rig, TPS (which needs none) is the answer.
  for (int step = 0; step < CAMERA_MODE_COUNT; ++step) {
    // Stepping before testing puts the current view last in the round, so it is chosen again when
    // no other one qualifies.
    index = (index + 1) % CAMERA_MODE_COUNT;
    const auto mode = static_cast<CameraMode>(index);
    if (flags[index] && HasRig(mode)) {
      ChangeCameraMode(mode);
      return;
    }
  }
  ChangeCameraMode(CameraMode::TPS);
}

// Sets the target and the camera together, which makes the change instant; setting
// targetFieldOfView alone lets Update ease towards it.
void Vexa_Camera::SetFieldOfView(float fieldOfView) {
  targetFieldOfView = fieldOfView;
  if (cam) cam->fieldOfView = fieldOfView;
}

void Vexa_Camera::MountUnder(Transform* mount, float fieldOfView) {
  // The rig takes the mount's pose exactly, since its local position and rotation are cleared
  // after parenting.
  transform().SetParent(mount, false);
  transform().SetLocalPosition(Vector3::zero);
  transform().SetLocalRotation(Quaternion::identity);
  SetFieldOfView(fieldOfView);
}

void Vexa_Camera::ResetCamera() {
  // Tracking is stopped for all views first; the FIXED case below turns it on again.
  if (fixedCam) fixedCam->canTrackNow = false;
  tiltAngle = 0;
  if (pivot) {
    // Clears what the view before left on the pivot, such as a pull-in, a head turn or the top
    // view's distance.
    pivot->SetLocalPosition(Vector3::zero);
    pivot->SetLocalRotation(Quaternion::identity);
  }
  if (cam) cam->orthographic = false;
  if (playerCar) {
    if (!HasRig(cameraMode)) {
      // Getting in asks for the cabin view of a car that may have no hood camera.
      engine::Debug::LogWarning("Camera mode {0} has no rig on {1}; TPS is used", CameraModeName(cameraMode),
                                playerCar->gameObject().Name());
      cameraMode = CameraMode::TPS;
      // Announced directly, since ChangeCameraMode would call this method again.
      Announce();
    }
    Transform& car = *playerCar;
    switch (cameraMode) {
      case CameraMode::TPS:
        transform().SetParent(&car, true);
        SetFieldOfView(TPSMaximumFOV);
        orbitX = orbitY = 0;
        // Starts from the car's own heading, so the view doesn't swing round from an old angle.
        currentRotationAngle = car.EulerAngles().y;
        transform().SetPosition(car.Position() + Vector3::up * TPSHeight);
        break;
      case CameraMode::FPS:
        MountUnder(&hoodCam->transform(), hoodCameraFOV);
        orbitX = orbitY = 0;
        break;
      case CameraMode::WHEEL:
        MountUnder(wheelCam.Get(), wheelCameraFOV);
        break;
      case CameraMode::FIXED:
        MountUnder(&fixedCam->transform(), 60);
        fixedCam->player = &car;
        fixedCam->canTrackNow = true;
        break;
      case CameraMode::CINEMATIC:
        MountUnder(&cinematicCam->Mount(), 30);
        cinematicCam->player = &car;
        break;
      case CameraMode::TOP:
        // Detached from the car, so that the car's turns don't turn the view from above.
        transform().SetParent(nullptr, true);
        // The smallest size doubles as the opening field of view; TOPUpdate sets both from one
        // value too.
        SetFieldOfView(minimumOrtSize);
        targetPosition = car.Position() + car.Forward() * distanceOffset;
        transform().SetPosition(car.Position());
        // The starting points for SmoothApproach, which would otherwise work from positions left
        // by an earlier use of this view.
        pastFollowerPosition = car.Position();
        pastTargetPosition = targetPosition;
        break;
      case CameraMode::ORBIT:
        transform().SetParent(&car, true);
        orbitX = orbitY = smoothedOrbitX = smoothedOrbitY = 0;
        // Just the target is set, so the lens eases over from the previous view.
        targetFieldOfView = orbitCameraFOV;
        break;
    }
  }
  // Reparenting with the world pose kept can leave a scale on the rig; this takes it off.
  transform().SetLocalScale(Vector3::one);
  cameraModeIndex = static_cast<int>(cameraMode);
}

void Vexa_Camera::Update() {
  if (!playerCar) return;
  // Looked up again while missing, because LateUpdate does nothing without a body.
  if (!playerRigid) playerRigid = playerCar->gameObject().GetComponent<engine::Rigidbody>();
  const float dt = engine::Time::deltaTime();
  if (playerRigid) {
    // Metres per second to km/h: 10 m/s becomes 36. The value is negative in reverse, so the views
    // take its absolute value.
    const float forward = playerCar->InverseTransformDirection(playerRigid->Velocity()).z * 3.6f;
    speed = Mathf::Lerp(speed, forward, dt * 3);
  }
  // Closes a share of the gap per frame: with a 0.02 s frame, a tenth of it.
  if (cam) cam->fieldOfView = Mathf::Lerp(cam->fieldOfView, targetFieldOfView, dt * 5);
  SlowMotion();
}

void Vexa_Camera::SlowMotion() {
  const engine::KeyCode key = Vexa_Settings::Instance().slowMotionKey;
  if (key == engine::KeyCode::None) return;
  const bool held = engine::Input::GetKey(key);
  // A pause owns the time scale: slow motion neither starts nor ends under it.
  if (GamePause::Paused()) return;
  if (held) {
    engine::Time::SetTimeScale(SLOW_MOTION_TIME_SCALE);
    // Remembers that the slow scale came from here, so releasing the key doesn't touch a time
    // scale set by other code. A key let go during a pause is dealt with on the first frame after
    // it.
    slowMotion_ = true;
  } else if (slowMotion_) {
    engine::Time::SetTimeScale(orgTimeScale);
    slowMotion_ = false;
  }
}

void Vexa_Camera::LateUpdate() {
  // Without a body the views can't read a velocity, and an inactive car is not followed.
  if (!playerCar || !playerRigid || !playerCar->gameObject().ActiveInHierarchy()) return;
  switch (cameraMode) {
    case CameraMode::TPS: TPSUpdate(); break;
    case CameraMode::FPS: FPSUpdate(); break;
    case CameraMode::WHEEL: break;
    case CameraMode::FIXED: FixedUpdateRig(); break;
    case CameraMode::CINEMATIC: CinematicUpdate(); break;
    case CameraMode::TOP: TOPUpdate(); break;
    case CameraMode::ORBIT: OrbitUpdate(); break;
  }
  // Counts the time since the last drag, which OnDrag sets back to 0; the TPS and FPS views
  // recentre once it passes resetCameraTime.
  if (!IsCameraMoving) timeWhileNotDrag += engine::Time::deltaTime();
  const engine::KeyCode key = Vexa_Settings::Instance().changeCameraKey;
  // Checked after the view has been updated, so the new view's own method first runs on the next
  // frame.
  if (key != engine::KeyCode::None && engine::Input::GetKeyDown(key)) NextCameraMode();
}

void Vexa_Camera::TPSUpdate() {
  const float dt = engine::Time::deltaTime();
  if (timeWhileNotDrag > resetCameraTime) orbitX = orbitY = 0;
  // The lens widens with speed up to 150 km/h. With limits of 50 and 70, 75 km/h gives 60 + 5 =
  // 65.
  targetFieldOfView = Mathf::Lerp(TPSMinimumFOV, TPSMaximumFOV, Mathf::Abs(speed) / 150) + 5;

  Transform& follow = followTransform ? *followTransform : *playerCar;
  const Vector3 v = follow.InverseTransformDirection(playerRigid->Velocity());
  // Whole -1, 0 or 1 only: no tilt below 1 m/s of sideways speed.
  const float side = std::trunc(Mathf::Clamp(-v.x, -1, 1));
  // The tilt grows with sideways speed and reaches maximumTilt at 50 m/s, so 25 m/s gives half of
  // it. Whatever the setting, the roll applied below stays within 10 degrees.
  tiltAngle = Mathf::Lerp(0, maximumTilt * side, Mathf::Abs(v.x) / 50);

  const float wantedYaw = LookingBack ? 180 : follow.EulerAngles().y + orbitY;
  // LerpAngle takes the short way round: from 350 to 10 degrees it turns through 0, not back
  // through 180.
  currentRotationAngle = Mathf::LerpAngle(currentRotationAngle, wantedYaw, TPSRotationDamping * dt);
  const Vector3 followPoint = follow.Position();
  // Height is damped on its own, while the horizontal distance stays at TPSDistance. Bumps are
  // softened this way without the rig falling behind.
  const float height = Mathf::Lerp(transform().Position().y, followPoint.y + TPSHeight, TPSHeightDamping * dt);

  Vector3 position = followPoint - Quaternion::Euler(0, currentRotationAngle, 0) * Vector3::forward * TPSDistance;
  position.y = height;
  transform().SetPosition(position);
  transform().LookAt(followPoint + Vector3::up);
  Vector3 euler = transform().EulerAngles();
  // The roll is written after LookAt, which sets the whole rotation and would wipe it out.
  euler.z = Mathf::Clamp(tiltAngle, -10, 10);
  transform().SetEulerAngles(euler);

  if (!pivot) return;
  const Vector3 toRig = transform().Position() - followPoint;
  engine::RaycastHit hit;
  // Looks for a wall between the car and the rig, leaving triggers out. With a TPSDistance of 6, a
  // hit at 4 brings the pivot forward to the hit point, while one at 2 is under half the distance
  // and leaves the pivot on the rig.
  if (engine::Physics::Raycast(followPoint, toRig.normalized(), hit, TPSDistance, clipMask,
                               engine::QueryTriggerInteraction::Ignore) &&
      hit.distance > TPSDistance * 0.5f) {
    pivot->SetPosition(hit.point);
  } else {
    pivot->SetLocalPosition(Vector3::zero);
  }
}

void Vexa_Camera::FPSUpdate() {
  if (timeWhileNotDrag > resetCameraTime) orbitX = orbitY = 0;
  // The rig itself stays fixed to the hood mount; the head turn goes to the pivot alone.
  orbitRotation = Quaternion::Euler(orbitX, orbitY, 0);
  if (!pivot) return;
  pivot->SetLocalRotation(useRotationInFPSMode
                              ? Quaternion::Slerp(pivot->LocalRotation(), orbitRotation, engine::Time::deltaTime() * 10)
                              : Quaternion::identity);
}

void Vexa_Camera::FixedUpdateRig() {
  // The fixed camera leaves its parent on the first frame of this view and keeps its world pose.
  // The rig hangs below it and goes along.
  if (fixedCam && fixedCam->transform().Parent()) fixedCam->transform().SetParent(nullptr, true);
}

void Vexa_Camera::CinematicUpdate() {
  if (!cinematicCam) return;
  // Freed from its parent in the same way as the fixed camera, so it no longer moves with it.
  if (cinematicCam->transform().Parent()) cinematicCam->transform().SetParent(nullptr, true);
  targetFieldOfView = cinematicCam->targetFOV;
}

void Vexa_Camera::TOPUpdate() {
  Transform& car = *playerCar;
  targetPosition = car.Position() + car.Forward() * distanceOffset;
  if (cam) cam->orthographic = useOrthoForTopCamera;
  // Both the look-ahead and the picture size grow with speed until 100 km/h; at 50 they stand
  // midway.
  const float ratio = Mathf::Abs(speed) / 100;
  distanceOffset = Mathf::Lerp(0, maximumZDistanceOffset, ratio);
  const float size = Mathf::Lerp(minimumOrtSize, maximumOrtSize, ratio);
  if (cam) cam->orthographicSize = size;
  // One size feeds the orthographic size and the field of view, so the zoom works with either
  // projection.
  targetFieldOfView = size;
  const Vector3 position =
      SmoothApproach(pastFollowerPosition, pastTargetPosition, targetPosition, Mathf::Max(0.5f, Mathf::Abs(speed)));
  transform().SetPosition(position);
  transform().SetRotation(Quaternion::Euler(topCameraAngle));
  // Stored after the step, since SmoothApproach needs the values of the previous frame.
  pastFollowerPosition = position;
  pastTargetPosition = targetPosition;
  // The rig sits at the target point, and the pivot moves the camera back along the view
  // direction.
  if (pivot) pivot->SetLocalPosition({0, 0, -topCameraDistance});
}

// Follows a moving target in a way that depends little on the frame rate: the target is taken to
// move evenly during the frame, and the gap shrinks exponentially.
Vector3 Vexa_Camera::SmoothApproach(const Vector3& pastPosition, const Vector3& pastTarget, const Vector3& target,
                                    float rate) const {
  const Vector3 here = transform().Position();
  // A zero vector is taken as a position not yet set, and the rig stays where it is.
  if (!std::isfinite(rate) || pastPosition == Vector3::zero || pastTarget == Vector3::zero || target == Vector3::zero)
    return here;
  // Paused (no frame time) the step would divide by zero and throw the rig to infinity.
  const float t = engine::Time::deltaTime() * rate;
  // Written as a negation so that a value that is not a number is turned away too.
  if (!(t > 0)) return here;
  // v is how far the rig trails a steadily moving target. On one axis with t = 1, a target going
  // from 10 to 12 and a rig at 9 give v = 2 and a result of 12 - 2 + (9 - 10 + 2) * 0.368, about
  // 10.37.
  const Vector3 v = (target - pastTarget) / t;
  const Vector3 result = target - v + (pastPosition - pastTarget + v) * Mathf::Exp(-t);
  return IsFinite(result) ? result : here;
}

void Vexa_Camera::OrbitUpdate() {
  orbitRotation = Quaternion::Euler(orbitX, orbitY, 0);
  // The rotation is set in world space, so the view holds its angle while the car turns beneath
  // it.
  transform().SetRotation(orbitRotation);
  transform().SetPosition(playerCar->Position() + orbitRotation * Vector3(0, 0, -TPSDistance));
}

void Vexa_Camera::OnDrag(engine::PointerEventData& data) {
  const float dx = data.delta.x, dy = data.delta.y;
  switch (cameraMode) {
    case CameraMode::TPS:
      if (useRotationInTPSMode) {
        // Degrees per drag unit: a drag of 100 at speed 10 turns the view by 20.
        orbitY += dx * orbitXSpeed * 0.02f;
        orbitX -= dy * orbitYSpeed * 0.02f;
      }
      break;
    case CameraMode::FPS:
      if (useRotationInFPSMode) {
        orbitY += dx * FpsSentsivity * 0.1f;
        orbitX -= dy * FpsSentsivity * 0.1f;
        // The limits go by drag direction: the Y pair bounds the up-and-down angle orbitX, the X
        // pair the sideways angle orbitY.
        orbitX = Mathf::Clamp(orbitX, minFpsRotationY, maxFpsRotationY);
        orbitY = Mathf::Clamp(orbitY, minFpsRotationX, maxFpsRotationX);
      }
      break;
    case CameraMode::ORBIT:
      orbitY += dx * orbitXSpeed * 0.02f;
      // Up and down is clamped, while sideways the view may go round without end.
      orbitX = Mathf::Clamp(orbitX - dy * orbitYSpeed * 0.02f, minOrbitY, maxOrbitY);
      break;
    default: break;
  }
  // Restarts the recentring delay, also in views that ignore the drag itself.
  timeWhileNotDrag = 0;
}
