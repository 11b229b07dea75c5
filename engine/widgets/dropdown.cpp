/*
 * Keeps the index of the chosen option and mirrors that option in a caption label and icon. Set,
 * AddOptions and ClearOptions each finish by refreshing the caption, while a direct edit of the
 * public options needs its own RefreshShownValue call.
 */
#include "engine/widgets/dropdown.h"

#include <algorithm>

namespace engine {

void Dropdown::Describe(Fields& f) {
  Selectable::Describe(f);
  f("options", options);
  f("captionText", captionText);
  f("captionImage", captionImage);
  f("value", value_);
  f("onValueChanged", onValueChanged);
}

void Dropdown::Set(int value, bool notify) {
  // With three options, 7 becomes 2 and -1 becomes 0. An empty list is handled apart because its
  // upper bound would be -1, below the lower one, which std::clamp does not allow.
  int v = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
  if (v == value_) {
    RefreshShownValue();
    return;
  }
  value_ = v;
  // The caption is refreshed before the event, so listeners already see the new choice.
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(v);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
  options.insert(options.end(), more.begin(), more.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // The index can lie outside the options, for instance when the list is empty; the caption is
  // then blanked.
  const OptionData* o = value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
  if (captionText) captionText->text = o ? o->text : std::string();
  if (captionImage) {
    captionImage->sprite = o ? o->image : nullptr;
    captionImage->SetEnabled(captionImage->sprite != nullptr);
  }
}

void Dropdown::Show() {
  if (IsInteractable()) expanded_ = true;
}

void Dropdown::OnPointerClick(PointerEventData& data) {
  if (data.button != 0) return;
  Show();
}

}  // namespace engine
