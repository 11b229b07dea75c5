#pragma once
// The root of an interface tree. A disabled canvas shows nothing and takes no pointer input.
#include "engine/object/behaviour.h"
#include "engine/reflect/fields.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas final : public Behaviour {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  float scaleFactor = 1;

  void Describe(Fields& f) override {
    f("renderMode", renderMode);
    f("sortingOrder", sortingOrder);
    f("scaleFactor", scaleFactor);
  }
};

/// Lets the pointer reach the elements of its canvas; disabled, the canvas is not clickable.
class GraphicRaycaster final : public Behaviour {};

}  // namespace engine
