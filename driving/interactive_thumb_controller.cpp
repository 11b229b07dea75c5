/*
 * Decides each frame which thumbs around the walking player are on screen. Thumbs register
 * themselves when enabled and are grouped under an owner, a car or an object found by
 * JewelryLookup; those without an owner are kept singly in activeThumbs_. Update shows a thumb
 * that is near and not behind a wall, and hides it otherwise. Wall tests are cached in lastCheck_,
 * keyed by the owner's or the lone thumb's instance id, and renewed as the player moves. Being in
 * a car or in a service pauses Update.
 */
#include "driving/interactive_thumb_controller.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/global_events.h"
#include "driving/car_behaviour.h"
#include "driving/car_service_events.h"
#include "driving/interactive_thumb.h"
#include "driving/jewelry_lookup.h"
#include "driving/play_scene_services.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/physics.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"
#include "ui/camera_target_v2.h"

namespace {
struct ControllerState {
  engine::Ref<InteractiveThumbController> instance;
};

// The ranges are squared so that they compare with sqrMagnitude without a square root: 3 m from an
// owner gives 9, which is under 25.
constexpr float OWNER_RANGE_SQR = 25;  // 5 m
constexpr float THUMB_RANGE_SQR = 4;   // 2 m
constexpr float RECHECK_SQR = 0.16f;   // 0.4 m

void Erase(std::vector<engine::Ref<InteractiveThumb>>& list, const InteractiveThumb* thumb) {
  // Compares the raw pointer without asking whether the thumb is still alive, unlike Contains
  // below.
  list.erase(std::remove_if(list.begin(), list.end(), [thumb](const auto& t) { return t.Raw() == thumb; }),
             list.end());
}

bool Contains(const std::vector<engine::Ref<InteractiveThumb>>& list, const InteractiveThumb* thumb) {
  return std::any_of(list.begin(), list.end(), [thumb](const auto& t) { return t.Get() == thumb; });
}
}  // namespace

InteractiveThumbController* InteractiveThumbController::Instance() {
  engine::World* world = engine::World::TryCurrent();
  if (!world) return nullptr;
  auto& stored = engine::WorldLocal<ControllerState>(*world).instance;
  // Covers callers that arrive before Awake has stored the controller, such as a thumb enabled
  // earlier, and a stored one that has since gone.
  if (!stored) stored.Reset(world->FindObjectOfType<InteractiveThumbController>());
  return stored.Get();
}

engine::Transform* InteractiveThumbController::Player() { return PlaySceneServices::Player(); }

void InteractiveThumbController::Awake() {
  engine::WorldLocal<ControllerState>(gameObject().world()).instance.Reset(this);
  CameraTargetV2::ClosestDistance = 2;
  // The event reports only changes, so the starting state comes from the saved value; with none
  // saved, the player counts as outside.
  inCarState = GameData::GetInt("player_in_car", 0) == 1;
}

void InteractiveThumbController::OnDestroy() {
  auto& stored = engine::WorldLocal<ControllerState>(gameObject().world()).instance;
  // Leaves the slot alone if another controller has taken it.
  if (stored.Get() == this) stored.Reset();
}

void InteractiveThumbController::OnEnable() {
  GlobalEvents::onPlayerInCarStateChanged.Subscribe(this, &InteractiveThumbController::InsideThumbs);
  CarServiceEvents::onEnterService.Subscribe(this, &InteractiveThumbController::EnterService);
  CarServiceEvents::onExitService.Subscribe(this, &InteractiveThumbController::ExitService);
}

void InteractiveThumbController::OnDisable() {
  GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(this, &InteractiveThumbController::InsideThumbs);
  CarServiceEvents::onEnterService.Unsubscribe(this, &InteractiveThumbController::EnterService);
  CarServiceEvents::onExitService.Unsubscribe(this, &InteractiveThumbController::ExitService);
}

engine::Transform* InteractiveThumbController::OwnerOf(InteractiveThumb& thumb, bool includeInactive) {
  // The car wins over any JewelryLookup match, so all thumbs of one car share a group.
  if (CarBehaviour* car = thumb.GetCar()) return &car->transform();
  return JewelryLookup::FindInParents(thumb.transform(), includeInactive);
}

void InteractiveThumbController::AddThumb(InteractiveThumb* thumb) {
  // RemoveThumb applies the same layer test, so a thumb has to keep its layer while registered.
  // Thumbs on other layers are ignored by both.
  if (!thumb || thumb->gameObject().Layer() != THUMB_LAYER) return;
  engine::Transform* owner = OwnerOf(*thumb, false);
  if (!owner) {
    if (Contains(activeThumbs_, thumb)) return;
    activeThumbs_.emplace_back(thumb);
    lastCheck_[thumb->GetInstanceID()] = WallCheck{};
    return;
  }
  const int key = owner->GetInstanceID();
  // An existing group is returned untouched; its owner and wall record are set up only with the
  // first thumb.
  auto [it, isNew] = outsideThumbs_.try_emplace(key);
  if (isNew) {
    it->second.owner = owner;
    lastCheck_[key] = WallCheck{};
  }
  if (!Contains(it->second.thumbs, thumb)) it->second.thumbs.emplace_back(thumb);
}

void InteractiveThumbController::RemoveFromOwner(InteractiveThumb& thumb, engine::Transform& owner) {
  // An owner never registered (its thumbs came and went elsewhere): hide, remove nothing.
  thumb.Hide();
  auto it = outsideThumbs_.find(owner.GetInstanceID());
  if (it == outsideThumbs_.end()) return;
  Erase(it->second.thumbs, &thumb);
  if (!it->second.thumbs.empty()) return;
  // Must come before the group is erased, because the key is read through the iterator. The wall
  // record goes together with the group's last thumb.
  lastCheck_.erase(it->first);
  outsideThumbs_.erase(it);
}

void InteractiveThumbController::RemoveThumb(InteractiveThumb* thumb) {
  if (!thumb || thumb->gameObject().Layer() != THUMB_LAYER) return;
  // The owner is worked out again rather than remembered, so it must resolve to the one used when
  // adding. Inactive objects are included here because a thumb can be leaving just as its parents
  // are switched off.
  if (engine::Transform* owner = OwnerOf(*thumb, true)) {
    RemoveFromOwner(*thumb, *owner);
    return;
  }
  thumb->Hide();
  Erase(activeThumbs_, thumb);
  lastCheck_.erase(thumb->GetInstanceID());
}

void InteractiveThumbController::InsideThumbs(bool inCar, Vexa_EnterExitCar* /*car*/) {
  if (inCar)
    HideInsideThumb();
  else
    ShowInsideThumbs();
}

// Lowering the flag is enough: the next Update shows whatever is in reach.
void InteractiveThumbController::ShowInsideThumbs() { inCarState = false; }

void InteractiveThumbController::HideInsideThumb() {
  inCarState = true;
  // Update stops running once the flag is set, so the thumbs have to be taken down here.
  HideAll();
}

void InteractiveThumbController::HideAll() {
  for (auto& [key, group] : outsideThumbs_)
    for (auto& thumb : group.thumbs)
      if (thumb) thumb->Hide();
  for (auto& thumb : activeThumbs_)
    if (thumb) thumb->Hide();
}

// Only pauses Update; thumbs keep the state they had.
void InteractiveThumbController::EnterService(ICarService*) { inService = true; }

void InteractiveThumbController::ExitService(ICarService*) { inService = false; }

bool InteractiveThumbController::IsBlocked(int key, const engine::Vector3& player, const engine::Vector3& target) {
  WallCheck& record = lastCheck_[key];
  // A cached answer holds while the player stays within 0.4 m of the last check position. A step
  // of 0.3 m gives 0.09 and reuses it; 0.5 m gives 0.25 and casts again.
  if (!record.newCheck && (player - lastCheckPos).sqrMagnitude() <= RECHECK_SQR) return record.posState;
  if (player != lastCheckPos) {
    // The player moved on: every cached wall is stale.
    for (auto& [k, check] : lastCheck_) check.newCheck = true;
    // Moving the reference point here means the other stale records checked in this frame find the
    // player already on it: each casts once and does not mark everything stale again.
    lastCheckPos = player;
  }
  record.newCheck = false;
  ++wallCasts_;
  // Triggers are ignored, so only solid colliders on wallLayer count as walls.
  record.posState = engine::Physics::Linecast(player, target, wallLayer, engine::QueryTriggerInteraction::Ignore);
  return record.posState;
}

void InteractiveThumbController::Update() {
  if (inCarState || inService) return;
  engine::Transform* playerTransform = Player();
  if (!playerTransform) return;
  const engine::Vector3 player = playerTransform->Position();

  for (auto& [key, group] : outsideThumbs_) {
    // Skips a distant owner's whole group before any averaging or casting.
    if (!group.owner || (group.owner->Position() - player).sqrMagnitude() >= OWNER_RANGE_SQR) continue;
    engine::Vector3 sum;
    int count = 0;
    for (auto& thumb : group.thumbs)
      if (thumb) {
        sum += thumb->transform().Position();
        ++count;
      }
    // One cast toward the thumbs' average position answers for the whole group: thumbs at x 1 and
    // 3 are tested at x 2. The count test also prevents a division by zero when no thumb is alive.
    const bool blocked = count > 0 && IsBlocked(key, player, sum / static_cast<float>(count));
    for (auto& thumb : group.thumbs) {
      if (!thumb) continue;
      // Runs every frame; Show returns early for a thumb that already has its element.
      if (!blocked && (thumb->transform().Position() - player).sqrMagnitude() < THUMB_RANGE_SQR)
        thumb->Show();
      else
        thumb->Hide();
    }
  }
  for (auto& thumb : activeThumbs_) {
    if (!thumb) continue;
    const engine::Vector3 at = thumb->transform().Position();
    // Distance comes first, so thumbs out of reach cost no line cast.
    if ((at - player).sqrMagnitude() < THUMB_RANGE_SQR && !IsBlocked(thumb->GetInstanceID(), player, at))
      thumb->Show();
    else
      thumb->Hide();
  }
}

void InteractiveThumbController::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("wallLayer", wallLayer);
}
