/*
 * Writes plate text to the text widget on its own object, through one filter shared by all
 * instances; with no widget the call does nothing.
 */
#include "car_model/car_number_text.h"

#include "engine/widgets/text.h"

namespace {
std::function<std::string(const std::string&)>& Filter() {
  static std::function<std::string(const std::string&)> filter;
  return filter;
}
}  // namespace

void CarNumberText::SetWordFilter(std::function<std::string(const std::string&)> filter) {
  Filter() = std::move(filter);
}

void CarNumberText::UpdateNumber(const std::string& text) {
  engine::Text* widget = GetComponent<engine::Text>();
  if (!widget) return;
  widget->text = Filter() ? Filter()(text) : text;
}
