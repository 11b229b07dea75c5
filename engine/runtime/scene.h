#pragma once
// A loaded scene: its name, build index and root objects in order.
#include <string>

#include "engine/object/ordered_slots.h"

namespace engine {

class GameObject;
struct SiblingSlot;

struct SceneData {
  int handle = 0;
  std::string name;
  std::string path;
  int buildIndex = -1;
  bool isLoaded = true;
  /// The scene that keeps objects across scene loads.
  bool dontDestroyOnLoad = false;
  /// Root objects in hierarchy order (removal is O(1); see OrderedSlots).
  OrderedSlots<GameObject, SiblingSlot> roots;

  int rootCount() const { return static_cast<int>(roots.size()); }
};

}  // namespace engine
