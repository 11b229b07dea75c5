/*
 * Writes a localized format, filled with one argument, into the Text on the same object.
 */
#include "core/localized_format_text.h"

#include "core/text_localization.h"
#include "engine/log/format.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/text.h"

void LocalizedFormatText::Describe(engine::Fields& f) {
  f("formatId", formatId);
  f("arg", arg);
}

void LocalizedFormatText::OnEnable() {
  // Runs only on enabling, so later field changes wait for the next one.
  if (auto* label = GetComponent<engine::Text>()) label->text = engine::Format(TextLocalization::Localize(formatId), arg);
}
