/*
 * Lists the text and its layout values for the field visitor, after the component's own fields.
 */
#include "engine/render/text_mesh.h"

#include "engine/reflect/fields.h"

namespace engine {

void TextMesh::Describe(Fields& f) {
  Component::Describe(f);
  f("text", text);
  f("fontSize", fontSize);
  f("characterSize", characterSize);
  f("lineSpacing", lineSpacing);
  f("anchor", anchor);
  f("color", color);
}

}  // namespace engine
