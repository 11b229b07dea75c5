/*
 * Holds one point until the next rebuild, which appends it after the base vertices.
 */
#include "city/minimap_path_graphic.h"

void MinimapPathGraphic::DrawPoint(const engine::Vector3& point) {
  pathPoint = point;
  SetVerticesDirty();
}

void MinimapPathGraphic::OnPopulateMesh(engine::VertexHelper& vh) {
  Graphic::OnPopulateMesh(vh);
  // A point exactly at the origin therefore adds no vertex either.
  if (pathPoint == engine::Vector3::zero) return;
  engine::UIVertex v{};
  v.position = pathPoint;
  v.color = pathColor;
  vh.AddVert(v);
  pathPoint = engine::Vector3::zero;
}

void MinimapPathGraphic::Describe(engine::Fields& f) {
  Graphic::Describe(f);
  f("pathColor", pathColor);
  f("pathPoint", pathPoint);
}
