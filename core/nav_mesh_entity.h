#pragma once
// Marks an object's navigation mesh in the editor; nothing reads it at run time.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/render/mesh.h"

class NavMeshEntity : public engine::Behaviour {
 public:
  engine::Ref<engine::Mesh> mesh;

  void Describe(engine::Fields& f) override;
};
