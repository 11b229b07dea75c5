#pragma once
// What the decal gizmo and the applied-decal list call on the paint editor (the paint panel's
// editor implements it).
#include "engine/math/vector3.h"

class IDecalEditor {
 public:
  virtual ~IDecalEditor() = default;
  /// The station camera focuses the point.
  virtual void SetCameraPosition(const engine::Vector3& position) = 0;
  /// Opens the applied decal at index for editing.
  virtual void SetCurrentDecal(int index) = 0;
  /// Drops unapplied reorders and edits; gives the index the decal at index has in the applied
  /// order.
  virtual int ResetData(int index) = 0;
  virtual void DeleteDecal(int index) = 0;
  virtual void ChangePriority(int before, int after) = 0;
};
