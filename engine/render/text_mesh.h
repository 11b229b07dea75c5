#pragma once
// A text drawn in the scene itself (a road sign's numbers): its text and how it is laid out.
// Headless, so every value is kept for the game and tests to read back.
#include <string>

#include "engine/math/color.h"
#include "engine/object/component.h"

namespace engine {

enum class TextMeshAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8
};

class TextMesh final : public Component {
 public:
  std::string text;
  /// 0 takes the font's own size.
  int fontSize = 0;
  /// World size of one font unit.
  float characterSize = 1;
  float lineSpacing = 1;
  TextMeshAnchor anchor = TextMeshAnchor::UpperLeft;
  Color color = Color::white;

  void Describe(Fields& f) override;
};

}  // namespace engine
