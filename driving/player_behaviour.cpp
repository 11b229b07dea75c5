/*
 * Keeps a list of shown thumbs in step with what surrounds the player. Enabling starts a coroutine
 * that scans, waits and scans again; disabling stops it first and then hides what is listed. Each
 * scan drops entries out of reach, then either adds newcomers or, behind a wall, clears the list.
 * A thumb is hidden through its entry, so one shown without an entry would stay on screen.
 */
#include "driving/player_behaviour.h"

#include <algorithm>

#include "driving/interactive_thumb.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "ui/camera_target_v2.h"

void PlayerBehaviour::Describe(engine::Fields& f) {
  f("radius", radius);
  f("interactiveLayer", interactiveLayer);
  f("wallLayer", wallLayer);
}

void PlayerBehaviour::OnEnable() {
  posState = false;
  CameraTargetV2::ClosestDistance = radius;
  scan_ = StartRoutine(ScanRoutine());
}

void PlayerBehaviour::OnDisable() {
  StopRoutine(scan_);
  HideAll();
}

engine::Routine PlayerBehaviour::ScanRoutine() {
  for (;;) {
    Scan();
    co_await engine::Wait::Seconds(UPDATE_TIME);
  }
}

void PlayerBehaviour::HideAll() {
  for (ThumbEntry& entry : interactiveThumbs)
    if (entry.thumb) entry.thumb->Hide();
  interactiveThumbs.clear();
}

void PlayerBehaviour::Scan() {
  const engine::Vector3 here = transform().Position();
  // Collide makes the query return trigger colliders too, which interactive objects may carry.
  const std::vector<engine::Collider*> found =
      engine::Physics::OverlapSphere(here, radius, interactiveLayer, engine::QueryTriggerInteraction::Collide);
  const auto inSet = [&](const engine::Collider* c) { return c && std::find(found.begin(), found.end(), c) != found.end(); };
  const auto hasEntry = [&](const engine::Collider* c) {
    return std::any_of(interactiveThumbs.begin(), interactiveThumbs.end(),
                       [&](const ThumbEntry& e) { return e.collider.Get() == c; });
  };

  // Thumbs whose collider left the reach (or is gone) go.
  std::erase_if(interactiveThumbs, [&](ThumbEntry& e) {
    // A destroyed collider reads as null, which inSet rejects, so its entry goes as well.
    if (inSet(e.collider.Get())) return false;
    if (e.thumb) e.thumb->Hide();
    return true;
  });

  bool blocked = false;
  if (wallLayer.value != 0 && !found.empty()) {
    // Both sides are squared: a move of 0.3 m gives 0.09 and keeps the old result, 0.5 m gives
    // 0.25 and tests again.
    if ((here - lastCheckPos).sqrMagnitude() > RECHECK_SQR_DISTANCE) {
      lastCheckPos = here;
      engine::Vector3 centre;
      // One line to the average position decides for all objects: colliders at (0, 1, 1) and (1,
      // 1, 0) give (0.5, 1, 0.5).
      for (const engine::Collider* c : found) centre += c->transform().Position();
      centre /= static_cast<float>(found.size());
      posState = engine::Physics::Linecast(here, centre, wallLayer, engine::QueryTriggerInteraction::Ignore);
    }
    blocked = posState;
  }

  if (!blocked) {
    for (engine::Collider* c : found) {
      if (hasEntry(c)) continue;
      auto* thumb = c->GetComponent<InteractiveThumb>();
      if (!thumb) continue;
      thumb->Show();
      interactiveThumbs.push_back({c, thumb});
    }
    return;
  }
  // Entries out of reach are already gone, so this empties the list.
  std::erase_if(interactiveThumbs, [&](ThumbEntry& e) {
    if (!inSet(e.collider.Get())) return false;
    if (e.thumb) e.thumb->Hide();
    return true;
  });
}
