#pragma once
// A tutorial stage with a popup that may point at one interface element by showing a copy of it
// on the overlay; the marked buttons in the popup or on the overlay complete it. Each such
// button completes the stage once: its listener is added once and removed at completion.
#include <utility>
#include <vector>

#include "engine/object/ref.h"
#include "ui/tutorial_stage.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class TutorialStageGUI : public TutorialStage {
 public:
  /// The element to point at; may be empty.
  engine::Ref<engine::RectTransform> highlightUI;
  engine::Ref<engine::RectTransform> popupUI;
  /// Completing hides the overlay rather than only clearing it.
  bool hideCanvasOnComplete = false;
  /// The completing buttons are looked for in the popup, else on the overlay.
  bool completeButtonInPopup = false;
  /// Activating makes every button on the overlay non-interactable.
  bool disablePopupButtons = false;

  void Activate() override;
  void Complete() override;

  void Describe(engine::Fields& f) override;

 private:
  void DropButtonListeners();
  std::vector<std::pair<engine::Ref<engine::Button>, int>> listeners_;
};
