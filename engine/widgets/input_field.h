#pragma once
// A text the player types, with an optional character limit.
#include <string>

#include "engine/object/ref.h"
#include "engine/widgets/scene_event.h"
#include "engine/widgets/selectable.h"
#include "engine/widgets/text.h"

namespace engine {

class InputField : public Selectable {
 public:
  /// 0: no limit.
  int characterLimit = 0;
  /// The label that shows the text, and the one shown while it is empty.
  Ref<Text> textComponent;
  Ref<Text> placeholder;
  SceneEvent<std::string> onValueChanged;
  SceneEvent<std::string> onEndEdit;

  void Describe(Fields& f) override;

  const std::string& GetText() const { return text_; }
  /// Cuts to the limit (whole UTF-8 characters) and notifies when the text changes.
  void SetText(const std::string& text) { Set(text, true); }
  void SetTextWithoutNotify(const std::string& text) { Set(text, false); }

  bool IsFocused() const { return focused_; }
  /// The player starts typing (only when interactable).
  bool ActivateInputField();
  /// The player finishes (or, with `cancelled`, backs out): raises onEndEdit with the text.
  void DeactivateInputField(bool cancelled = false);
  /// Whether the last end of editing was a cancel (the back key) rather than a submit.
  bool WasCanceled() const { return wasCanceled_; }

 private:
  void Set(const std::string& text, bool notify);
  void Show();
  std::string text_;
  bool focused_ = false;
  bool wasCanceled_ = false;
};

}  // namespace engine
