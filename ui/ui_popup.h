#pragma once
// The scene's timed notice: a title and a message on a panel that hides itself after a given
// time. Any part raises it with free texts or with a preset kind configured on the component;
// without an enabled popup in the scene a notice is dropped.
#include <string>
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "ui/popup_config.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
class TimedPopup;

class UIPopup : public engine::Behaviour {
 public:
  using PopupConfig = ::PopupConfig;

  engine::Ref<engine::Transform> popupTransform;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> message;
  /// The preset notices, shown in this order for a kind several share.
  std::vector<PopupConfig> popups;

  /// The enabled popup of the current world, or null.
  static UIPopup* Instance();

  /// Shows the texts on the scene's popup for `time` seconds with fades of `fadeTime` seconds.
  static void ShowPopup(const std::string& title, const std::string& message, bool localized, float time,
                        float fadeTime);
  /// Shows every preset of that kind, in array order; the last stays on screen.
  static void ShowPopup(PopupConfig::Type type, float time, float fadeTime);

  /// Writes the texts, sets the timed panel's duration and fade and activates it; a notice
  /// while one shows only replaces the texts.
  void Show(const std::string& title, const std::string& message, bool localized, float time, float fadeTime);

  /// The timed panel found among the children when enabled.
  TimedPopup* Panel() const { return timedPopup.Get(); }

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<TimedPopup> timedPopup;
};
