#pragma once
// One stage of a guided mission: a short sequence of dialogs the player steps through. Passing
// the last dialog completes the stage; the mission that listens then sets the stage's task.
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/event.h"
#include "engine/runtime/world_event.h"

class TutorialMissionDialog;

class TutorialMissionStage : public engine::Behaviour {
 public:
  /// The stage's dialogs in hierarchy order, collected once by Init.
  std::vector<engine::Ref<TutorialMissionDialog>> dialogs;
  /// The dialogs were collected.
  bool init = false;

  /// Raised when any stage's last dialog is passed / when any stage starts.
  static inline engine::WorldEvent<TutorialMissionStage*> onTutorialStageComplete;
  static inline engine::WorldEvent<TutorialMissionStage*> onTutorialStageStart;
  /// Raised when this stage moves to another dialog, with the new dialog's index.
  engine::Event<TutorialMissionStage*, int> onCurrentDialogChanged;

  /// Index of the dialog shown.
  int Current() const { return current_; }

  /// The dialogs' buttons call Next.
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;

  /// Once only: collects every dialog under the stage (inactive ones too) and hides them.
  void Init();
  /// Shows the first dialog and raises onTutorialStageStart; a stage without dialogs completes
  /// at once (logged).
  void StartStage();
  /// Hides the current dialog and shows the next one, or raises onTutorialStageComplete after
  /// the last (again on every further call).
  void Next();

 private:
  int current_ = 0;
};
