/*
 * Lists the label with the render system while enabled and describes how to draw it when asked.
 * LabelLayout gathers font, colour, rectangle and matrix, and takes its characters from
 * VisibleText, which drops the tags TagLength recognises. listed_ keeps AddLabel and RemoveLabel
 * paired when enabling or disabling repeats.
 */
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
  f("supportRichText", supportRichText);
}

namespace {
// The length of the markup tag at s[i] ('<'), 0 when none starts there.
std::size_t TagLength(std::string_view s, std::size_t i) {
  const std::size_t end = s.find('>', i);
  if (end == std::string_view::npos) return 0;
  std::string_view tag = s.substr(i + 1, end - i - 1);
  if (!tag.empty() && tag[0] == '/') tag.remove_prefix(1);
  const std::size_t eq = tag.find('=');
  const std::string_view name = tag.substr(0, eq);
  // Other text in angle brackets, as in "1 <2> 3", is no tag and stays visible.
  if (name != "b" && name != "i" && name != "size" && name != "color") return 0;
  // A '=' needs a value after it and an end tag takes none, so <size=> and </size=3> are drawn as
  // typed.
  if (eq != std::string_view::npos && (tag.size() == eq + 1 || s[i + 1] == '/')) return 0;
  if (eq == std::string_view::npos && (name == "size" || name == "color") && s[i + 1] != '/') return 0;
  // Both brackets count: for <b> at i, end is i + 2 and the length 3.
  return end - i + 1;
}
}  // namespace

std::string Text::VisibleText() const {
  if (!supportRichText) return text;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = text[i] == '<' ? TagLength(text, i) : 0;
    if (n > 0) {
      i += n;
    } else {
      out += text[i++];
    }
  }
  return out;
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
  drawn_ = VisibleText();
  l.text = drawn_;
  l.font = font;
  l.style = fontStyle;
  l.fontSize = fontSize;
  l.color = DrawnColor();
  const int a = static_cast<int>(alignment);
  // The anchors run in rows of three: MiddleRight is 5, so column 2 and row 1.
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
