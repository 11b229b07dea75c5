#include "driving/vexa_camera.h"

#include "core/game_state.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

void Vexa_Camera::SetPlayerCar(engine::GameObject* car) { playerCar = car ? &car->transform() : nullptr; }
void Vexa_Camera::UpdatePlayerCar() {}
void Vexa_Camera::ChangeCameraMode(CameraMode mode) {
  cameraMode = mode;
  Announce();
}
void Vexa_Camera::NextCameraMode() { ChangeCameraMode(CameraMode::TPS); }
void Vexa_Camera::ResetCamera() {}
void Vexa_Camera::OnDrag(engine::PointerEventData&) { timeWhileNotDrag = 0; }
engine::Vector3 Vexa_Camera::SmoothApproach(const engine::Vector3&, const engine::Vector3&, const engine::Vector3&,
                                            float) const {
  return transform().Position();
}
bool Vexa_Camera::HasRig(CameraMode) const { return true; }
void Vexa_Camera::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("cameraMode", cameraMode);
}
void Vexa_Camera::Awake() {}
void Vexa_Camera::OnEnable() {}
void Vexa_Camera::OnDisable() {}
void Vexa_Camera::Start() {}
void Vexa_Camera::Update() {}
void Vexa_Camera::LateUpdate() {}
void Vexa_Camera::OnSettingsClosed() {}
void Vexa_Camera::SlowMotion() {}
void Vexa_Camera::TPSUpdate() {}
void Vexa_Camera::FPSUpdate() {}
void Vexa_Camera::FixedUpdateRig() {}
void Vexa_Camera::CinematicUpdate() {}
void Vexa_Camera::TOPUpdate() {}
void Vexa_Camera::OrbitUpdate() {}
void Vexa_Camera::MountUnder(engine::Transform*, float) {}
void Vexa_Camera::SetFieldOfView(float) {}
void Vexa_Camera::Announce() {
  GameState::SetCameraMode(CameraModeName(cameraMode));
  onCameraChanged.Raise(this, cameraMode);
  onViewChanged.Raise(this, IsFirstPerson());
}
