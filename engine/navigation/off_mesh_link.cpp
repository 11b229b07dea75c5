/*
 * Keeps the navigation system's list of links in step with the component's life: enabling adds the
 * link, disabling or destroying removes it.
 */
#include "engine/navigation/off_mesh_link.h"

#include "engine/navigation/nav_mesh_system.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"

namespace engine {

OffMeshLink::~OffMeshLink() {
  if (system_) system_->RemoveLink(*this);
}

void OffMeshLink::Describe(Fields& f) {
  Behaviour::Describe(f);
  f("startTransform", startTransform);
  f("endTransform", endTransform);
  f("area", area);
  f("biDirectional", biDirectional);
  f("activated", activated);
  f("autoUpdatePositions", autoUpdatePositions);
}

void OffMeshLink::OnEnable() {
  // Set before AddLink, so a link enabled again asks for its transforms' present positions even
  // with autoUpdatePositions off.
  positionsWanted_ = true;
  gameObject().world().GetSystem<NavMeshSystem>().AddLink(*this);
}

void OffMeshLink::OnDisable() {
  if (system_) system_->RemoveLink(*this);
}

}  // namespace engine
