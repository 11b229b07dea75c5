#include "online/profile.h"

#include "core/prefab_pool.h"
#include "engine/assets/prefab.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "online/profile_holder.h"

void Profile::Awake() {
  self = &transform();
  positionOffset = transform().LocalPosition();
}

ProfileHolder* Profile::GetHolder(bool enableHealthbar, bool enableProfileInfo) {
  if (!holder) {
    if (!holderTemplate) {
      engine::Debug::LogWarning("Profile {0} has no plate template", Name());
      return nullptr;
    }
    engine::GameObject* plate =
        PrefabPool::InstantiatePooledObj(holderTemplate, transform().Position(), transform().Rotation(), &transform());
    holder = plate ? plate->GetComponent<ProfileHolder>() : nullptr;
    if (!holder) {
      engine::Debug::LogWarning("The plate template of profile {0} has no ProfileHolder", Name());
      return nullptr;
    }
  }
  holder->SetHealthEnabled(enableHealthbar);
  holder->SetInfoEnabled(enableProfileInfo);
  return holder.Get();
}

// Along the world axes, so the plate stays above the car however it turns or rolls.
void Profile::LateUpdate() {
  if (engine::Transform* parent = transform().Parent()) transform().SetPosition(parent->Position() + positionOffset);
}

void Profile::OnDisable() {
  if (!holder) return;
  // By the instance alone: the template asset may already be unloaded when the scene closes.
  PrefabPool::Destroy(&holder->gameObject(), 10);
  holder = nullptr;
}

void Profile::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("holderTemplate", holderTemplate);
}
