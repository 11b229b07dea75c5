/*
 * Walks a transform tree depth first, so that a group runs after the groups below it, and counts
 * the groups it ran.
 */
#include "engine/widgets/layout_rebuilder.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

namespace {
int Rebuild(Transform& node) {
  int groups = 0;
  for (int i = 0; i < node.ChildCount(); ++i) {
    Transform& child = *node.GetChild(i);
    // Activity is tested on children only, so a root that is itself inactive is still laid out.
    if (child.gameObject().ActiveSelf()) groups += Rebuild(child);
  }
  if (auto* group = node.gameObject().GetComponent<LayoutGroup>(); group && group->Enabled()) {
    group->RebuildNow();
    ++groups;
  }
  return groups;
}
}  // namespace

int LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) { return Rebuild(layoutRoot.transform()); }

}  // namespace engine
