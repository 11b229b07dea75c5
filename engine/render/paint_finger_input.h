#pragma once
// The painting package's own fingers: simulated touches that editors place by id on the screen.
// Real touches never reach it, so a finger on the screen orbits cameras and presses buttons
// without painting. Each world keeps its own fingers; a screen hit takes every finger added or
// moved since it last looked.
#include <vector>

#include "engine/math/vector2.h"

namespace engine {

class PaintFingerInput {
 public:
  struct Finger {
    int id = 0;
    /// Screen pixels, origin at the bottom left.
    Vector2 position;
    float pressure = 0;
    /// A lifted finger hovers: its hits are previews; a pressed one paints.
    bool up = true;
    /// Added or moved since the screen hits last took it.
    bool changed = true;
  };

  /// Adds the finger, or moves the one with that id (a move to the same place still counts).
  static void AddOrMoveFinger(int id, Vector2 screenPosition, float pressure, bool up);
  /// Removes every finger.
  static void ClearFingers();
  static const std::vector<Finger>& Fingers();
  /// The fingers added or moved since the last call, in the order they were first added; they
  /// count as seen afterwards.
  static std::vector<Finger> TakeChanged();
};

}  // namespace engine
