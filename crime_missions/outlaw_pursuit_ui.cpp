/*
 * Keeps the health bar in step with the car camera's mode: the camera-changed event, heard only
 * between enable and disable, and a direct read at mission start both end in SetHealthBarActive.
 * The exit button goes the other way, from the screen to the active mission, and then puts the
 * panels away.
 */
#include "crime_missions/outlaw_pursuit_ui.h"

#include "core/gui_group.h"
#include "crime_missions/outlaw_pursuit.h"
#include "driving/vexa_camera.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/image.h"
#include "missions/mission_scene_services.h"

void OutlawPursuitUI::Describe(engine::Fields& f) {
  MissionUI::Describe(f);
  f("healthBar", healthBar);
  f("health", health);
  f("healthColor", healthColor);
}

void OutlawPursuitUI::Handlers(engine::HandlerTable& h) {
  MissionUI::Handlers(h);
  h("ExitMission", &OutlawPursuitUI::ExitMission);
}

void OutlawPursuitUI::OnEnable() {
  MissionUI::OnEnable();
  Vexa_Camera::onCameraChanged.Subscribe(this, &OutlawPursuitUI::OnCameraChanged);
}

void OutlawPursuitUI::OnDisable() {
  Vexa_Camera::onCameraChanged.Unsubscribe(this, &OutlawPursuitUI::OnCameraChanged);
  MissionUI::OnDisable();
}

void OutlawPursuitUI::OnCameraChanged(Vexa_Camera* /*camera*/, CameraMode mode) { SetHealthBarActive(mode); }

void OutlawPursuitUI::OnStartMission() {
  MissionUI::OnStartMission();
  engine::Transform* carCamera = MissionSceneServices::CarCamera();
  Vexa_Camera* camera = carCamera ? carCamera->gameObject().GetComponent<Vexa_Camera>() : nullptr;
  // Read directly, without waiting for a camera-changed event. With no car camera, or no
  // Vexa_Camera on it, TPS is assumed and the bar stays hidden.
  SetHealthBarActive(camera ? camera->cameraMode : CameraMode::TPS);
}

void OutlawPursuitUI::RestartMission() {
  MissionUI::RestartMission();
  if (failUI && failUI->IsShown()) failUI->Hide();
}

void OutlawPursuitUI::ExitMission() {
  // The cast yields null for no mission or another kind, and the panels below are hidden all the
  // same.
  if (auto* pursuit = dynamic_cast<OutlawPursuit*>(ActiveMission.Get())) pursuit->ExitMission(true, true);
  if (finishUI && finishUI->IsShown()) finishUI->Hide();
  if (failUI && failUI->IsShown()) failUI->Hide();
}

void OutlawPursuitUI::SetHealth(float healthPart) {
  if (!health) return;
  health->SetFillAmount(healthPart);
  // The colour is taken from the fill the image reports back, not from healthPart, so the two
  // agree.
  health->color = healthColor.Evaluate(health->FillAmount());
}

void OutlawPursuitUI::SetHealthBarActive(CameraMode mode) {
  if (healthBar) healthBar->SetActive(mode == CameraMode::FPS);
}
