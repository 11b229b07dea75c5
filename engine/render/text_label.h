#pragma once
// What a camera rendering into a texture needs of a text label: the label lives above the render
// module (in widgets) and lists itself with the world's render system while it is enabled.
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/render/font.h"

namespace engine {

class GameObject;

class TextLabel {
 public:
  struct Layout {
    std::string_view text;
    /// Null draws with Font::Default.
    const Font* font = nullptr;
    FontStyle style = FontStyle::Normal;
    /// In the label's own units (its rectangle's).
    int fontSize = 14;
    Color color = Color::white;
    /// 0 left / top, 1 centre, 2 right / bottom.
    int horizontal = 0;
    int vertical = 0;
    /// The label's rectangle in its own space and that space's world matrix.
    Rect rect;
    Matrix4x4 localToWorld = Matrix4x4::identity;
  };

  virtual ~TextLabel() = default;
  /// The object that holds the label (its layer decides which cameras see it).
  virtual GameObject& LabelObject() = 0;
  /// The label as it should be drawn now.
  virtual Layout LabelLayout() = 0;
};

}  // namespace engine
