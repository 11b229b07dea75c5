#include "engine/widgets/input_field.h"

namespace engine {
namespace {
// Byte length of the first `limit` UTF-8 characters.
size_t CutPoint(const std::string& s, int limit) {
  int chars = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    if (chars == limit) return i;
    ++chars;
  }
  return s.size();
}
}  // namespace

void InputField::Describe(Fields& f) {
  Selectable::Describe(f);
  f("text", text_);
  f("characterLimit", characterLimit);
  f("textComponent", textComponent);
  f("placeholder", placeholder);
  f("onValueChanged", onValueChanged);
  f("onEndEdit", onEndEdit);
  if (f.IsReading() && characterLimit > 0) text_.resize(CutPoint(text_, characterLimit));
}

void InputField::Set(const std::string& text, bool notify) {
  std::string t = characterLimit > 0 ? text.substr(0, CutPoint(text, characterLimit)) : text;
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

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Invoke(text_);
}

}  // namespace engine
