/*
 * Keeps one text manager reference per world: Awake registers in the world of its own object,
 * while Instance reads the slot of the current world.
 */
#include "core/text_localization_manager.h"

#include "engine/object/ref.h"
#include "engine/runtime/world_local.h"

namespace LocalizationWizard {
namespace {
// The text manager of a world.
struct CurrentManager {
  engine::Ref<TextLocalizationManager> manager;
};
engine::Ref<TextLocalizationManager>& InstanceOf(engine::World& world) {
  return engine::WorldLocal<CurrentManager>(world).manager;
}
}  // namespace

TextLocalizationManager* TextLocalizationManager::Instance() { return InstanceOf(engine::World::Current()).Get(); }

void TextLocalizationManager::Awake() {
  ILocalizationManager::Awake();
  InstanceOf(gameObject().world()).Reset(this);
}

void TextLocalizationManager::OnDestroy() {
  auto& instance = InstanceOf(gameObject().world());
  // A manager that woke later has taken the slot, and destroying the older one must not clear it.
  if (instance.Get() == this) instance.Reset();
}

}  // namespace LocalizationWizard
