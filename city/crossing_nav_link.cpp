/*
 * Overwrites every stored value, both flags included, so a second call keeps nothing of the first.
 */
#include "city/crossing_nav_link.h"

void CrossingNavLink::Configure(engine::GameObject& /*owner*/, engine::Transform* from, engine::Transform* to,
                                int linkArea) {
  startTransform.Reset(from);
  endTransform.Reset(to);
  area = linkArea;
  biDirectional = true;
  autoUpdatePositions = true;
}
