#pragma once
// A simpler tutorial whose stages are records of a panel and a "next" element: a copy of the
// element on the overlay advances it. While it runs the back key is off; finishing, or the
// controller going away mid-run (a scene switch), gives the key back.
#include <utility>
#include <vector>

#include "engine/object/ref.h"
#include "ui/tutorial_behaviour.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class TutorialController : public TutorialBehaviour {
 public:
  struct Stage {
    /// The element whose copy advances the tutorial; may be empty.
    engine::Ref<engine::RectTransform> nextStageButton;
    engine::Ref<engine::RectTransform> stageUI;
    void Describe(engine::Fields& f);
  };

  std::vector<Stage> stages;
  int currentStage = 0;

  void StartTutorial() override;
  /// Only the end of the controller's own stages marks it viewed.
  void CompleteTutorial() override {}
  /// Advances by one stage (bound to the copied buttons).
  void CompleteStage();

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void OnDisable() override;

 private:
  void ShowCurrentStageOrCompleteTutorial();
  void SetStageActive(Stage& stage, bool active);
  void DropButtonListeners();
  void GiveBackKeyBack();

  std::vector<std::pair<engine::Ref<engine::Button>, int>> listeners_;
  bool tookBackKey_ = false;
};
