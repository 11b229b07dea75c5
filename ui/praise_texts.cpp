#include "ui/praise_texts.h"

#include "core/text_localization.h"
#include "engine/math/random.h"

void PraiseTexts::OnEnable() {
  if (!praiseText || praisePhrases.empty()) return;
  // Which phrase shows is presentation: it must not move a gameplay roll.
  int i = engine::Random::Cosmetic().Range(0, static_cast<int>(praisePhrases.size()));
  praiseText->text = TextLocalization::Localize(praisePhrases[i]);
}
