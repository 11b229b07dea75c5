#pragma once
// A hand-placed connection between two points of the navigation mesh (a road crossing, a jump
// down): paths may use it wherever its area is in their mask. Its ends are its two transforms;
// with autoUpdatePositions the link follows them when they move (the tiles holding it are rebuilt).
// Detour keeps a link in the tile of its start: its end must lie in that tile or a neighbouring one.
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {

class NavMeshSystem;
class Transform;

class OffMeshLink : public Behaviour {
 public:
  Ref<Transform> startTransform;
  Ref<Transform> endTransform;
  /// Navigation area of the link (0 .. NavMesh::MaxAreas - 1); agents need its bit in their mask.
  int area = 0;
  /// Usable from end to start too.
  bool biDirectional = true;
  /// Off keeps the link out of paths while it stays enabled.
  bool activated = true;
  /// The link follows its transforms when they move; when false it stays where it was made
  /// until UpdatePositions.
  bool autoUpdatePositions = false;

  ~OffMeshLink() override;
  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Takes the transforms' current positions into the mesh at the next navigation update.
  void UpdatePositions() { positionsWanted_ = true; }
  /// Both ends are set, the link is enabled and activated, and it is part of the current mesh.
  bool IsInNavMesh() const { return inMesh_; }

 private:
  friend class NavMeshSystem;
  NavMeshSystem* system_ = nullptr;
  unsigned int id_ = 0;
  bool positionsWanted_ = true;
  bool inMesh_ = false;
  // What the mesh holds now.
  Vector3 builtStart_, builtEnd_;
  int builtArea_ = 0;
  bool builtBidirectional_ = true;
};

}  // namespace engine
