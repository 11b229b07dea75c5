/*
 * Fades a colour multiplier over time and builds the element's mesh on demand. The CrossFade
 * methods record a start, a target and a duration, and Update moves the multiplier between them.
 * Mesh returns its stored geometry unless the dirty flag asks for a new one.
 */
#include "engine/widgets/graphic.h"

#include "engine/object/game_object.h"
#include "engine/runtime/time.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
  Color to = target;
  if (!useAlpha) to.a = fade_.a;
  if (duration <= 0) {
    fade_ = to;
    fading_ = false;
    return;
  }
  // Starts from the multiplier as it stands, so a fade that replaces a running one does not jump.
  from_ = fade_;
  to_ = to;
  elapsed_ = 0;
  duration_ = duration;
  ignoreTimeScale_ = ignoreTimeScale;
  fading_ = true;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  Color to = fade_;
  // Keeps the colour a running fade is heading for; taking the current one would stop the colour
  // halfway.
  if (fading_) to = to_;
  to.a = alpha;
  CrossFadeColor(to, duration, ignoreTimeScale, true);
}

void Graphic::Update() {
  if (!fading_) return;
  elapsed_ += ignoreTimeScale_ ? Time::unscaledDeltaTime() : Time::deltaTime();
  // The duration is above zero here, as CrossFadeColor applies shorter ones at once. After 0.1 of
  // 0.4 seconds t is 0.25.
  float t = elapsed_ / duration_;
  fade_ = Color::Lerp(from_, to_, t);
  if (t >= 1) fading_ = false;
}

const VertexHelper& Graphic::Mesh() {
  if (verticesDirty_) {
    // Cleared before the mesh is filled, so a SetVerticesDirty call made from OnPopulateMesh holds
    // for the next read.
    verticesDirty_ = false;
    ++rebuilds_;
    mesh_.Clear();
    OnPopulateMesh(mesh_);
  }
  return mesh_;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  const auto* rt = GetComponent<RectTransform>();
  const Rect r = rt ? rt->rect() : Rect();
  AddQuad(vh, r.xMin(), r.yMin(), r.xMax(), r.yMax(), DrawnColor());
}

void Graphic::AddQuad(VertexHelper& vh, float xMin, float yMin, float xMax, float yMax, const Color& color) {
  // Indices count from the vertices already present, so a quad can be appended to a mesh that is
  // not empty.
  const int first = vh.CurrentVertCount();
  vh.AddVert(Vector3(xMin, yMin, 0), color, Vector2(0, 0));
  vh.AddVert(Vector3(xMin, yMax, 0), color, Vector2(0, 1));
  vh.AddVert(Vector3(xMax, yMax, 0), color, Vector2(1, 1));
  vh.AddVert(Vector3(xMax, yMin, 0), color, Vector2(1, 0));
  vh.AddTriangle(first, first + 1, first + 2);
  vh.AddTriangle(first + 2, first + 3, first);
}

}  // namespace engine
