/*
 * Starts an additive load or an unload when a new body enters, provided the scene's present state
 * calls for it. The layer mask filters first, then the body counter, then the operation still
 * running, if there is one.
 */
#include "core/additional_scene_zone.h"

#include "core/scene_loader.h"
#include "core/utilities.h"
#include "engine/assets/scene_manager.h"
#include "engine/physics/collider.h"
#include "engine/reflect/fields.h"

void AdditionalSceneZone::Describe(engine::Fields& f) {
  ColliderTrigger::Describe(f);
  f("mask", mask);
  f("type", type);
  f("sceneIndex", sceneIndex);
}

void AdditionalSceneZone::OnTriggerEnter(engine::Collider& other) {
  ColliderTrigger::OnTriggerEnter(other);
  if (!TZ::Global::Utilities::IsMaskContainsLayer(mask, other.gameObject().Layer())) return;
  if (!bodies_.Enter(other)) return;
  // The body is already counted here, so one that arrives during a running operation starts
  // nothing later either, unless it leaves and enters again.
  if (pending_ && !pending_->isDone) return;
  pending_.reset();
  const bool loaded = engine::SceneManager::IsSceneLoaded(sceneIndex);
  if (type == ZoneType::LOAD && !loaded) pending_ = TZ::SceneLoader::LoadSceneAdditive(sceneIndex);
  if (type == ZoneType::UNLOAD && loaded) pending_ = TZ::SceneLoader::UnloadScene(sceneIndex);
}

void AdditionalSceneZone::OnTriggerExit(engine::Collider& other) {
  ColliderTrigger::OnTriggerExit(other);
  if (TZ::Global::Utilities::IsMaskContainsLayer(mask, other.gameObject().Layer())) (void)bodies_.Exit(other);
}

void AdditionalSceneZone::OnDisable() { bodies_.Clear(); }
