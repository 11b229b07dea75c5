/*
 * Turns a pedestrian into an actor that missions pose directly, keeping seat, agent, colliders and
 * the animator's stage in step. SitInCar records the seat, and GetOutFromCar needs that record to
 * place the human before clearing it. The arrest flag is separate from the stage, so a later stage
 * change leaves it set until Refresh. FromPedestrian swaps the component on a copy.
 */
#include "missions/mission_human.h"

#include "city/city_life_settings.h"
#include "driving/sit_place.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/world.h"

MissionHuman::TransformData::TransformData(const engine::Transform& from)
    : position(from.Position()), rotation(from.Rotation()) {}

void MissionHuman::Refresh() {
  Citizen::Refresh();
  SetStage(STAGE_NORMAL);
  if (!useSharedWalkableMask) {
    if (const CityLifeSettings* settings = CityLifeSettings::Instance())
      SetWalkableArea(settings->citizenConfig.navMeshAgentConfig.walkableMask);
  }
  // Follows the base refresh, so the agent ends up off whatever that did; GetOutFromCar turns it
  // on again.
  if (agent) agent->SetEnabled(false);
  isArrested_ = false;
}

void MissionHuman::OnEnable() { Citizen::OnEnable(); }

void MissionHuman::SetStage(int stage) {
  if (animator) animator->SetInteger(STAGE_PARAMETER, stage);
}

void MissionHuman::Arrest() {
  SetStage(STAGE_ARRESTED);
  isArrested_ = true;
}

void MissionHuman::SetCollidersEnabled(bool enabled) {
  for (engine::Collider* c : GetComponentsInChildren<engine::Collider>(true)) c->SetEnabled(enabled);
}

void MissionHuman::SitInCar(::SitPlace& place) {
  isInCar_ = true;
  sitPlace_.Reset(&place);
  SetCollidersEnabled(false);
  walkable = false;
  if (agent) agent->SetEnabled(false);
  // The agent is off by now, since an enabled one would move the transform itself.
  transform().SetParent(&place.transform(), true);
  transform().SetLocalPosition(engine::Vector3::zero);
  transform().SetLocalRotation(engine::Quaternion::identity);
  SetStage(STAGE_IN_CAR);
}

void MissionHuman::GetOutFromCar(engine::Transform* parent) {
  if (!isInCar_) return;
  transform().SetParent(parent, true);
  // Set after the new parent and before the agent goes on, so the agent starts at the enter
  // position and not on the seat.
  if (sitPlace_) transform().SetPosition(sitPlace_->EnterPosition());
  walkable = true;
  if (agent) agent->SetEnabled(true);
  SetStage(STAGE_NORMAL);
  isInCar_ = false;
  sitPlace_.Reset();
  SetCollidersEnabled(true);
}

void MissionHuman::RemoveRagdoll() {
  const std::vector<engine::Collider*> colliders = GetComponentsInChildren<engine::Collider>(true);
  // Backwards means children first: a bone's joint goes before the parent body it is connected to.
  // Within one bone, the joint goes before the body it needs.
  for (auto it = colliders.rbegin(); it != colliders.rend(); ++it) {
    engine::GameObject& bone = (*it)->gameObject();
    if (auto* joint = bone.GetComponent<engine::Joint>()) engine::DestroyImmediate(joint);
    if (auto* body = bone.GetComponent<engine::Rigidbody>()) engine::DestroyImmediate(body);
    engine::DestroyImmediate(*it);
  }
  // Centre 0.9 and height 1.8 span 0 to 1.8, so the capsule stands on the object's origin.
  auto& capsule = gameObject().AddComponent<engine::CapsuleCollider>();
  capsule.center = engine::Vector3(0, 0.9f, 0);
  capsule.height = 1.8f;
  capsule.radius = 0.3f;
}

MissionHuman* MissionHuman::FromPedestrian(engine::GameObject& copy) {
  if (auto* human = copy.GetComponent<MissionHuman>()) return human;
  Citizen* citizen = copy.GetComponent<Citizen>();
  if (!citizen) return nullptr;
  // Copied out first, because the citizen is destroyed before its replacement exists.
  const bool walkable = citizen->walkable, sharedMask = citizen->useSharedWalkableMask;
  const float walkSpeed = citizen->walkSpeed, runSpeed = citizen->runSpeed;
  const bool hittable = citizen->hittable, dodge = citizen->haveDodge, hitRun = citizen->haveHitRun;
  const engine::Ref<engine::SpriteRenderer> shadow = citizen->shadowSprite;
  const Citizen::DamageState damage = citizen->initDamageState;
  const Citizen::AnimationConfig animation = citizen->animationConfig;
  // Inactive during the swap, so the new component goes active with its settings already in. The
  // copy ends up active even if it came in inactive.
  copy.SetActive(false);
  engine::DestroyImmediate(citizen);
  auto& human = copy.AddComponent<MissionHuman>();
  human.walkable = walkable;
  human.useSharedWalkableMask = sharedMask;
  human.walkSpeed = walkSpeed;
  human.runSpeed = runSpeed;
  human.hittable = hittable;
  human.haveDodge = dodge;
  human.haveHitRun = hitRun;
  human.shadowSprite = shadow;
  human.initDamageState = damage;
  human.animationConfig = animation;
  copy.SetActive(true);
  return &human;
}
