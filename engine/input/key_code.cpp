/*
 * Turns a key's name into its KeyCode: fixed names come from a table, while letters, "Alpha"
 * digits and function keys are computed as offsets from the first code of their range.
 */
#include "engine/input/key_code.h"

namespace engine {

// Matching is exact and case-sensitive. An unknown name gives nullopt, while "None" is a known
// name and gives KeyCode::None.
std::optional<KeyCode> ParseKeyCode(std::string_view name) {
  struct Named {
    const char* name;
    KeyCode key;
  };
  static const Named named[] = {
      {"None", KeyCode::None},         {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab},
      {"Return", KeyCode::Return},     {"Escape", KeyCode::Escape},       {"Space", KeyCode::Space},
      {"Delete", KeyCode::Delete},     {"UpArrow", KeyCode::UpArrow},     {"DownArrow", KeyCode::DownArrow},
      {"RightArrow", KeyCode::RightArrow}, {"LeftArrow", KeyCode::LeftArrow},
      {"RightShift", KeyCode::RightShift}, {"LeftShift", KeyCode::LeftShift},
      {"RightControl", KeyCode::RightControl}, {"LeftControl", KeyCode::LeftControl},
      {"RightAlt", KeyCode::RightAlt}, {"LeftAlt", KeyCode::LeftAlt},   {"Menu", KeyCode::Menu},
  };
  for (const auto& n : named)
    if (name == n.name) return n.key;
  // The offset needs A to Z to be consecutive in KeyCode. A lone "F" is taken here as the letter.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
  if (name.size() == 6 && name.substr(0, 5) == "Alpha" && name[5] >= '0' && name[5] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[5] - '0'));
  // "F12" reads as 1, then 12, and gives F1 + 11. "F0" and "F13" fail the range check and end as
  // nullopt.
  if ((name.size() == 2 || name.size() == 3) && name[0] == 'F') {
    int n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + (c - '0');
    }
    if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
  }
  return std::nullopt;
}

}  // namespace engine
