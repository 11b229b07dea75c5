/*
 * Puts the value it is handed into its object's Text component, if there is one.
 */
#include "core/text_localizable_entity.h"

#include "engine/widgets/text.h"

namespace LocalizationWizard {

void TextLocalizableEntity::ApplyValue(const std::string& value) {
  if (auto* label = GetComponent<engine::Text>()) label->text = value;
}

}  // namespace LocalizationWizard
