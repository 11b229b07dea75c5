/*
 * On each enable, asks the subclass for an id and writes its localised text into the label, if one
 * is set.
 */
#include "car_model/text_id_switcher.h"

#include "core/text_localization.h"

void TextIdSwitcher::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("text", text);
}

void TextIdSwitcher::OnEnable() {
  if (text) text->text = TextLocalization::Localize(GetID(EngineUISettings::CurrentData()));
}
