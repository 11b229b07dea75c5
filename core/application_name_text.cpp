/*
 * Writes the product name into the Text on the same object; with no Text it logs a warning and
 * changes nothing.
 */
#include "core/application_name_text.h"

#include "engine/log/debug.h"
#include "engine/platform/application_info.h"
#include "engine/widgets/text.h"

void ApplicationNameText::Awake() {
  auto* label = GetComponent<engine::Text>();
  if (!label) {
    engine::Debug::LogWarning("ApplicationNameText {0} has no text label", gameObject().Name());
    return;
  }
  label->text = engine::ApplicationInfo::productName();
}
