#pragma once
// The scene's tutorial overlay: a panel above the interface that shows copies of the elements a
// tutorial points at, at their places.
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
class GUIGroup;

class TutorialCanvas final : public engine::Behaviour {
 public:
  engine::Ref<GUIGroup> overlay;
  /// The overlay's transform, taken at every show.
  engine::Ref<engine::Transform> overlayTransform;

  /// Copies each element onto the overlay at its world position and rotation, and shows the
  /// overlay unless it is shown.
  void ShowTutorialUI(const std::vector<engine::GameObject*>& elements);
  void ShowTutorialUI(engine::RectTransform* element);
  /// Removes every copy at once (so a search of the overlay right after finds only new ones).
  void ClearCanvas();
  /// Clears, then hides the overlay.
  void HideTutorialUI();

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
};
