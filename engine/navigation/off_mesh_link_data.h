#pragma once
// The link an agent is crossing (NavMeshAgent::CurrentOffMeshLinkData), ends in the direction
// of travel.
#include "engine/math/vector3.h"
#include "engine/navigation/off_mesh_link.h"
#include "engine/object/ref.h"

namespace engine {

struct OffMeshLinkData {
  /// False when the agent is on no link.
  bool valid = false;
  bool activated = false;
  /// Where the agent got on and where it gets off, on the mesh.
  Vector3 startPos;
  Vector3 endPos;
  /// The component that made the link (its object carries what the game attached to it).
  Ref<OffMeshLink> offMeshLink;
};

}  // namespace engine
