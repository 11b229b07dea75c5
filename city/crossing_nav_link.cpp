#include "city/crossing_nav_link.h"

void CrossingNavLink::Configure(engine::GameObject& /*owner*/, engine::Transform* from, engine::Transform* to,
                                int linkArea) {
  start.Reset(from);
  end.Reset(to);
  area = linkArea;
  bidirectional = true;
  autoUpdatePositions = true;
}
