#include "services/play/present.h"

#include "core/player_blueprints.h"
#include "core/player_coins.h"
#include "core/simple_waypoints_move_object.h"
#include "core/utilities.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"
#include "services/play/get_present_ui.h"
#include "ui/camera_target_manager.h"

void Present::Describe(engine::Fields& f) {
  f("mask", mask);
  f("moveObject", moveObject);
  f("trigger", trigger);
  f("cameraTargetPosition", cameraTargetPosition);
  f("dropPoint", dropPoint);
  f("coins", coins);
  f("blueprints", blueprints);
}

void Present::Awake() {
  body_.Reset(GetComponent<engine::Rigidbody>());
  ui.Reset(engine::World::Current().FindObjectOfType<GetPresentUI>(true));
  if (trigger) trigger->SetEnabled(false);
}

void Present::OnEnable() {
  if (moveObject)
    reachListener_ = moveObject->OnReachPoint.Subscribe([this](int index) {
      if (index == dropPoint && trigger && !trigger->Enabled()) Activate();
    });
}

void Present::OnDisable() {
  if (moveObject && reachListener_ >= 0) moveObject->OnReachPoint.Unsubscribe(reachListener_);
  reachListener_ = -1;
}

void Present::Activate() {
  if (trigger) trigger->SetEnabled(true);
  transform().SetParent(nullptr, true);
  if (body_) {
    body_->isKinematic = false;
    // A body carried by its parent has no motion of its own: the drop starts it from rest with a
    // velocity change of 1 m/s forward (set directly, as the body turns dynamic only next step).
    body_->SetVelocity(transform().Forward() * 1.0f);
  }
  if (cameraTargetPosition)
    CameraTargetManager::ShowTarget(*cameraTargetPosition, TAKE_LABEL, false, true, true, nullptr, nullptr, true);
}

void Present::OnTriggerEnter(engine::Collider& other) {
  // A car brings several colliders into the zone in one step: the present pays once.
  if (taken_ || !TZ::Global::Utilities::IsMaskContainsLayer(mask, other.gameObject().Layer())) return;
  taken_ = true;
  PlayerCoins::AddCoins(coins, true);
  PlayerBlueprints::AddBlueprints(blueprints, true);
  OnGetPresent.Raise();
  if (cameraTargetPosition) CameraTargetManager::HideTarget(*cameraTargetPosition);
  if (ui) ui->SetDataAndShow(coins, blueprints);
  engine::World::Current().Destroy(&gameObject());
}
