#pragma once
// Sets the navigation area of the static geometry of its object and all its children when the
// scene's mesh is baked (the nearest modifier up the hierarchy wins), or leaves it out.
#include "engine/object/behaviour.h"

namespace engine {

class NavMeshModifier : public Behaviour {
 public:
  /// Use area instead of the default area 0.
  bool overrideArea = false;
  /// 0 .. NavMesh::MaxAreas - 1.
  int area = 0;
  /// The geometry is not walked on and blocks nothing.
  bool ignoreFromBuild = false;

  void Describe(Fields& f) override;
};

}  // namespace engine
