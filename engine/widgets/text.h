#pragma once
// A text label.
#include <string>

#include "engine/reflect/fields.h"
#include "engine/widgets/graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

class Text final : public Graphic {
 public:
  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;

  void Describe(Fields& f) override {
    Graphic::Describe(f);
    f("text", text);
    f("fontSize", fontSize);
    f("alignment", alignment);
  }
};

}  // namespace engine
