#pragma once
// A label that shows one random praise phrase each time it is enabled.
#include <string>
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/text.h"

class PraiseTexts : public engine::Behaviour {
 public:
  /// Localization ids.
  std::vector<std::string> praisePhrases{"label_praise_1", "label_praise_2", "label_praise_3",
                                         "label_praise_4", "label_praise_5", "label_praise_6"};

  void Describe(engine::Fields& f) override { f("praisePhrases", praisePhrases); }

  void Awake() override { praiseText = GetComponent<engine::Text>(); }
  void OnEnable() override;

 private:
  engine::Ref<engine::Text> praiseText;
};
