#include "ui/praise_texts.h"

#include "core/text_localization.h"
#include "engine/math/random.h"

void PraiseTexts::OnEnable() {
  if (!praiseText || praisePhrases.empty()) return;
  int i = engine::Random::Range(0, static_cast<int>(praisePhrases.size()));
  praiseText->text = TextLocalization::Localize(praisePhrases[i]);
}
