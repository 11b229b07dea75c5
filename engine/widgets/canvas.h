#pragma once
// The root of an interface tree. A disabled canvas shows nothing and takes no pointer input.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/render/camera.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas final : public Behaviour {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  float scaleFactor = 1;
  /// The camera that shows a screen-space camera or world-space canvas (the main camera when
  /// unset); an overlay canvas needs none.
  Ref<Camera> worldCamera;

  void Describe(Fields& f) override {
    f("renderMode", renderMode);
    f("sortingOrder", sortingOrder);
    f("scaleFactor", scaleFactor);
    f("worldCamera", worldCamera);
  }

  /// Brings every canvas up to date now instead of at the end of the frame: the layout groups
  /// under each enabled canvas of the current world are laid out. Returns how many groups were.
  static int ForceUpdateCanvases();

  /// The camera pointer events on this canvas carry: null for an overlay canvas.
  Camera* EventCamera() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return worldCamera ? worldCamera.Get() : Camera::main();
  }
};

/// Lets the pointer reach the elements of its canvas; disabled, the canvas is not clickable.
class GraphicRaycaster final : public Behaviour {};

}  // namespace engine
