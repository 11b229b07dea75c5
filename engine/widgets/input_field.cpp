/*
 * Holds the typed text within its limit and mirrors it in the labels. Editing is tracked apart
 * from the text: it starts only while interactable and ends by raising onEndEdit.
 */
#include "engine/widgets/input_field.h"

#include "engine/text/utf8.h"

namespace engine {
void InputField::Describe(Fields& f) {
  Selectable::Describe(f);
  f("text", text_);
  f("characterLimit", characterLimit);
  f("textComponent", textComponent);
  f("placeholder", placeholder);
  f("onValueChanged", onValueChanged);
  f("onEndEdit", onEndEdit);
  // Text that was read in is cut directly rather than through Set, so loading raises no change
  // event.
  if (f.IsReading() && characterLimit > 0) text_.resize(Utf8CutPoint(text_, characterLimit));
}

void InputField::Set(const std::string& text, bool notify) {
  std::string t = characterLimit > 0 ? text.substr(0, Utf8CutPoint(text, characterLimit)) : text;
  // Compared after the cut: with a limit of 3, "abcd" over a stored "abc" is no change.
  if (t == text_) return;
  text_ = std::move(t);
  Show();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::Show() {
  if (textComponent) textComponent->text = text_;
  if (placeholder) placeholder->SetEnabled(text_.empty());
}

bool InputField::ActivateInputField() {
  if (!IsInteractable()) return false;
  focused_ = true;
  return true;
}

void InputField::DeactivateInputField(bool cancelled) {
  if (!focused_) return;
  focused_ = false;
  // Stored before the event, so a listener can ask WasCanceled.
  wasCanceled_ = cancelled;
  onEndEdit.Invoke(text_);
}

}  // namespace engine
