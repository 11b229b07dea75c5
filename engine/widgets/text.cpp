#include "engine/widgets/text.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/render_system.h"
#include "engine/runtime/world.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

void Text::Describe(Fields& f) {
  Graphic::Describe(f);
  f("text", text);
  f("fontSize", fontSize);
  f("alignment", alignment);
  f("font", font);
  f("fontStyle", fontStyle);
}

void Text::OnEnable() {
  if (listed_) return;
  gameObject().world().GetSystem<RenderSystem>().AddLabel(*this);
  listed_ = true;
}

void Text::OnDisable() {
  if (!listed_) return;
  gameObject().world().GetSystem<RenderSystem>().RemoveLabel(*this);
  listed_ = false;
}

TextLabel::Layout Text::LabelLayout() {
  Layout l;
  l.text = text;
  l.font = font;
  l.style = fontStyle;
  l.fontSize = fontSize;
  l.color = DrawnColor();
  const int a = static_cast<int>(alignment);
  l.horizontal = a % 3;
  l.vertical = a / 3;
  if (auto* rt = GetComponent<RectTransform>()) {
    l.rect = rt->rect();
    l.localToWorld = rt->localToWorldMatrix();
  } else {
    l.rect = Rect(-50, -50, 100, 100);
    l.localToWorld = transform().LocalToWorldMatrix();
  }
  return l;
}

}  // namespace engine
