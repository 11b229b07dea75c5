#pragma once
// A text widget on the car that shows the plate text, after the bad-words filter.
#include <functional>
#include <string>

#include "engine/object/component.h"
#include "engine/reflect/fields.h"

class CarNumberText final : public engine::Component {
 public:
  /// Shows the text on the text widget of the same object, filtered.
  void UpdateNumber(const std::string& text);

  /// The word filter of online play replaces listed words; until it is installed texts pass as they are.
  static void SetWordFilter(std::function<std::string(const std::string&)> filter);
};
