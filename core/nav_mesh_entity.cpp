/*
 * Describes the mesh through a raw pointer, stored back only when reading.
 */
#include "core/nav_mesh_entity.h"

#include "engine/reflect/fields.h"

void NavMeshEntity::Describe(engine::Fields& f) {
  engine::Mesh* shared = mesh.Get();
  f("mesh", shared);
  if (f.IsReading()) mesh.Reset(shared);
}
