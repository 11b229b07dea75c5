#pragma once
// A tutorial assembled in a scene: a sequence of stage components among its children, run one
// at a time; completing the last stores the viewed flag in the saved game. A tutorial may wait
// for another one (by its object, or by the key of its viewed flag) before it starts by itself.
#include <string>
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"
#include "ui/stage_events.h"

class TutorialCanvas;
class TutorialStage;

class TutorialBehaviour : public engine::Behaviour {
 public:
  static constexpr int STAGE_UNDEFINED = -1;

  StageEvents events;
  /// Key of the viewed flag in the saved game (used as it is).
  std::string prefsTag = "tutorial";
  /// Stages log "Activate stage " and "Complete stage " with their names.
  bool logStates = false;
  /// Starts by itself at its first frame when it needs to.
  bool runOnStart = false;
  /// Kept for the scene.
  bool showAlways = false;
  /// Waits for the tutorial whose viewed flag is under dependedTutorialId.
  bool depended = false;
  std::string dependedTutorialId;
  /// Waits for the tutorial previous.
  bool hyerarhycal = false;
  engine::Ref<TutorialBehaviour> previous;

  bool IsActive() const { return isActive_; }
  /// The scene's tutorial overlay, found at creation.
  TutorialCanvas* canvas() const { return canvas_.Get(); }
  int currentStageIndex = STAGE_UNDEFINED;

  /// The saved-game flag under prefsTag is 1.
  bool IsViewed() const;
  void SetViewed(bool viewed);
  int StagesCount() const { return static_cast<int>(tutorialStages.size()); }
  /// The running stage, or null.
  TutorialStage* Current() const;
  /// Not viewed, and what it waits for is viewed.
  bool NeedToStart() const;
  /// The saved-game flag under that key is 1.
  static bool IsTutorialViewed(const std::string& id);

  virtual void StartTutorial();
  /// Marks the tutorial viewed and fires complete.
  virtual void CompleteTutorial();
  /// Makes stage i the running one.
  void SetCurrentStage(int index);

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  void Start() override;

 protected:
  /// The active stage components of the object and its children, in hierarchy order.
  std::vector<engine::Ref<TutorialStage>> tutorialStages;

 private:
  void OnStageComplete(TutorialStage& stage);
  engine::Ref<TutorialCanvas> canvas_;
  bool isActive_ = false;
};
