#pragma once
// Which drag of the decal gizmo is in progress; the touch surface holds the one value.

enum class Drags {
  Free = 0,
  /// A drag on the touch surface (camera orbit).
  TouchScreen = 1,
  DragPosition = 2,
  DragSize = 3,
  DragRotation = 4,
};
