#pragma once
// Status panels of the cloud save: "connecting" while signing in, then exactly the panel of the
// current cloud state. Every panel is optional.
#include "core/gui_group.h"
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"

class GameSavingUI final : public engine::Behaviour {
 public:
  engine::Ref<GUIGroup> connecting;
  engine::Ref<GUIGroup> loading;
  engine::Ref<GUIGroup> loaded;
  engine::Ref<GUIGroup> loadingFail;
  engine::Ref<GUIGroup> saving;
  engine::Ref<GUIGroup> saved;
  engine::Ref<GUIGroup> savingError;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Shows exactly the panel of the state (the cloud's State as its number); the rest are hidden.
  void OnStateChanged(int state);

 private:
  void OnAuthentificationStart();
  void OnAuthResult(bool result);
  std::vector<int> tokens;
};
