#pragma once
// A text label. While enabled it is listed with the render system, so a camera rendering into a
// texture draws it (in its font and style) when it is in view.
#include <string>

#include "engine/reflect/fields.h"
#include "engine/render/font.h"
#include "engine/render/text_label.h"
#include "engine/widgets/graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

class Text final : public Graphic, public TextLabel {
 public:
  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  /// Null draws with the engine's default font.
  Font* font = nullptr;
  FontStyle fontStyle = FontStyle::Normal;
  /// Markup tags (<b>, <i>, <size=N>, <color=X> and their ends) style the text and are not
  /// drawn; off, the text is drawn as it stands (for text other players typed).
  bool supportRichText = true;

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  GameObject& LabelObject() override { return gameObject(); }
  /// The label's rectangle (its RectTransform's, else 100 x 100 units around the pivot).
  Layout LabelLayout() override;
  /// The characters drawn: the text without its markup tags while rich text is on.
  std::string VisibleText() const;

 private:
  bool listed_ = false;
  std::string drawn_;
};

}  // namespace engine
