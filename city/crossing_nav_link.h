#pragma once
// The navigation link under a pedestrian crossing, as the crossing asks for it: from kerb to
// kerb, in the crossing area, both ways, its ends following the two transforms. The one place
// where the city names the navigation link; it keeps the request in the link's own terms.
#include "engine/object/ref.h"
#include "engine/object/transform.h"

namespace engine {
class GameObject;
}

class CrossingNavLink {
 public:
  engine::Ref<engine::Transform> startTransform;
  engine::Ref<engine::Transform> endTransform;
  int area = 0;
  bool biDirectional = true;
  bool autoUpdatePositions = true;

  /// Sets up the link on owner between the two transforms in the area.
  void Configure(engine::GameObject& owner, engine::Transform* from, engine::Transform* to, int linkArea);
};
