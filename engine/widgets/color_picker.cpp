/*
 * Turns text or r, g, b from scene handlers into a colour and passes it to SetColor, which raises
 * the event only for a real change.
 */
#include "engine/widgets/color_picker.h"

#include <cctype>

#include "engine/log/debug.h"

namespace engine {

void ColorPicker::Handlers(HandlerTable& h) {
  h("SetColorHex", &ColorPicker::SetColorHex);
  h("SetColorRgb", &ColorPicker::SetColorRgb);
}

void ColorPicker::SetColor(const Color& color) {
  if (color == color_) return;
  color_ = color;
  onValueChanged.Raise(color_);
}

bool ColorPicker::ParseHex(const std::string& text, Color& out) {
  // Lengths 7 and 9 leave whole pairs after the '#', so text[i + 1] stays inside the string.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  float parts[4] = {1, 1, 1, 1};
  for (std::size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
    // Both digits are checked first because stoi would accept "1G" as 1 and throw on "GG".
    if (!std::isxdigit(static_cast<unsigned char>(text[i])) || !std::isxdigit(static_cast<unsigned char>(text[i + 1])))
      return false;
    // "80" reads as 128 and gives 128 / 255; without a fourth pair alpha keeps its 1.
    parts[k] = static_cast<float>(std::stoi(text.substr(i, 2), nullptr, 16)) / 255.0f;
  }
  out = Color(parts[0], parts[1], parts[2], parts[3]);
  return true;
}

void ColorPicker::SetColorHex(const std::string& text) {
  Color c;
  if (!ParseHex(text, c)) {
    Debug::LogWarning("Colour picker {0}: \"{1}\" is not a #RRGGBB colour", gameObject().Name(), text);
    return;
  }
  SetColor(c);
}

}  // namespace engine
