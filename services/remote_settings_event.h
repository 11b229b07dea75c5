#pragma once
// Passes a boolean remote setting to a scene event: once when enabled and again after every
// update of the remote settings.
#include <string>

#include "engine/object/behaviour.h"
#include "engine/widgets/scene_event.h"

class RemoteSettingsEvent final : public engine::Behaviour {
 public:
  /// The remote setting's name.
  std::string key;
  /// Raised with the setting (false by default).
  engine::SceneEvent<bool> onSettingsActive;

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Raise();
};
