/*
 * Keeps a component's localized value current. Enabling picks a manager, applies the ID's value if
 * data is loaded and then listens for language updates, each of which applies the ID again;
 * disabling ends the listening.
 */
#include "core/i_localizable_entity.h"

#include "core/i_localization_manager.h"
#include "engine/log/debug.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"

namespace LocalizationWizard {

void ILocalizableEntity::Describe(engine::Fields& f) {
  f("manager", manager);
  f("ID", ID);
}

void ILocalizableEntity::OnEnable() {
  if (!manager) {
    for (ILocalizationManager* m : engine::FindObjectsOfType<ILocalizationManager>())
      if (IsManagerCompatible(m)) {
        manager.Reset(m);
        break;
      }
  }
  if (!manager) {
    engine::Debug::LogError("LocalizableEntity - {0} : LocalizationManager is not assigned!", gameObject().Name());
    return;
  }
  // Before the manager has data, Apply could only log an error, so the first value is left to the
  // next onLanguageUpdated.
  if (manager->Data()) Apply(ID);
  manager->onLanguageUpdated.AddListener(this, &ILocalizableEntity::OnLanguageUpdated);
  // OnDisable must detach from the manager that was really listened to, even if the public manager
  // field has been reassigned since.
  listening_ = manager;
}

void ILocalizableEntity::OnDisable() {
  if (listening_) listening_->onLanguageUpdated.RemoveListener(this, &ILocalizableEntity::OnLanguageUpdated);
  listening_.Reset();
}

void ILocalizableEntity::OnLanguageUpdated(SystemLanguage) { Apply(ID); }

ILocalizationManager* ILocalizableEntity::UsableManager() const {
  ILocalizationManager* m = manager.Get();
  return m && IsManagerCompatible(m) && m->IsAvailable() ? m : nullptr;
}

void ILocalizableEntity::LogNotAvailable() const {
  engine::Debug::LogError("LocalizableEntity - {0} : LocalizationManager is not assigned or not available.",
                          gameObject().Name());
}

}  // namespace LocalizationWizard
