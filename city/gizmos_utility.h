#pragma once
// The arrowhead the scene editor draws on links between points (traffic points, crosswalks).
// The running game draws nothing; the lines are given for tools that show them.
#include <array>

#include "engine/math/vector3.h"

class GizmosUtility {
 public:
  /// One line of the arrowhead: from the centre to its end.
  struct Line {
    engine::Vector3 from, to;
  };
  /// The two 0.5 m lines of an arrowhead whose tip is the centre, pointing along the direction.
  static std::array<Line, 2> ArrowLines(const engine::Vector3& center, const engine::Vector3& direction);
  /// Draws the arrowhead in the editor; nothing in the game.
  static void DrawGizmoArrow(const engine::Vector3& center, const engine::Vector3& direction);
};
