#pragma once
// One dialog of a tutorial stage (a speech bubble or hint panel). It may bring a fresh copy of a
// decoration with it each time it is shown, and takes one copy away when hidden.
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"

class TutorialMissionDialog : public engine::Behaviour {
 public:
  /// Copied under container each time the dialog is shown; none: no copy.
  engine::Ref<engine::GameObject> duplicateGameObject;
  /// Where the copies go.
  engine::Ref<engine::Transform> container;

  void Describe(engine::Fields& f) override;
  /// Shown: a copy of the decoration, placed where the template stands, active.
  void OnEnable() override;
  /// Hidden: the container's first child goes.
  void OnDisable() override;
};
