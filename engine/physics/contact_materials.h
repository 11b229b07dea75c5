#pragma once
// Private to engine/physics: friction and bounce of a new contact from the two colliders'
// materials (installed as Bullet's contact-added callback).
#include "engine/physics/body_records.h"

namespace engine::detail {

bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int partId0, int index0,
                      const btCollisionObjectWrapper* w1, int partId1, int index1);

}  // namespace engine::detail
