#pragma once
// Marks a scene whose static geometry is walkable: enabled, it makes the world's navigation
// exist, so the scene's load bakes the mesh then instead of at the first agent's frame or
// query (a city without agents yet still has its mesh ready at load).
#include "engine/object/behaviour.h"

namespace engine {

class NavMeshSurface : public Behaviour {
 public:
  void OnEnable() override;
};

}  // namespace engine
