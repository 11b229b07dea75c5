#include "core/text_localization_manager.h"

#include "engine/object/ref.h"

namespace LocalizationWizard {
namespace {
engine::Ref<TextLocalizationManager> instance;
}

TextLocalizationManager* TextLocalizationManager::Instance() { return instance.Get(); }

void TextLocalizationManager::Awake() {
  ILocalizationManager::Awake();
  instance.Reset(this);
}

void TextLocalizationManager::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

}  // namespace LocalizationWizard
