#pragma once
// An interface graphic that takes the current point of the player's path: at its next mesh
// rebuild it adds one vertex there in the path colour, then forgets the point.
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/widgets/graphic.h"

class MinimapPathGraphic final : public engine::Graphic {
 public:
  engine::Color pathColor = engine::Color::red;
  /// Zero: no point.
  engine::Vector3 pathPoint;

  /// Takes the point and marks the mesh for a rebuild.
  void DrawPoint(const engine::Vector3& point);

  void Describe(engine::Fields& f) override;

 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override;
};
