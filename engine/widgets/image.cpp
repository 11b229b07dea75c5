/*
 * Works out where the sprite goes inside the element's rectangle and fills the mesh with a single
 * quad of that size.
 */
#include "engine/widgets/image.h"

#include "engine/widgets/rect_transform.h"

namespace engine {

Rect Image::DrawnRect() const {
  const auto* rt = GetComponent<RectTransform>();
  Rect r = rt ? rt->rect() : Rect();
  // An empty sprite or rectangle keeps the plain rectangle, which also keeps zero out of the
  // divisions below.
  if (!preserveAspect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0 || r.width <= 0 ||
      r.height <= 0)
    return r;
  const float spriteRatio = sprite->rect.width / sprite->rect.height;
  const float rectRatio = r.width / r.height;
  const Vector2 pivot = rt ? rt->pivot : Vector2(0.5f, 0.5f);
  // A relatively wider sprite keeps the full width and loses height: at 2:1 in 100 by 100 the
  // height is 50, and a pivot.y of 0.5 raises y by 25.
  if (spriteRatio > rectRatio) {
    const float height = r.width / spriteRatio;
    r.y += (r.height - height) * pivot.y;
    r.height = height;
  } else {
    const float width = r.height * spriteRatio;
    r.x += (r.width - width) * pivot.x;
    r.width = width;
  }
  return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  const Rect r = DrawnRect();
  AddQuad(vh, r.xMin(), r.yMin(), r.xMax(), r.yMax(), DrawnColor());
}

}  // namespace engine
