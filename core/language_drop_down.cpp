/*
 * Fills a drop-down with the offered languages and turns a choice into the game's language. Awake
 * adds the options and the listener, and each enable selects the option of the current language.
 */
#include "core/language_drop_down.h"

#include <algorithm>

#include "core/localization_settings.h"
#include "engine/widgets/dropdown.h"

namespace LocalizationWizard {

void LanguageDropDown::Awake() {
  dropdown.Reset(GetComponent<engine::Dropdown>());
  if (!dropdown) return;
  std::vector<engine::Dropdown::OptionData> options;
  // Options are added in the order of LanguageStates, because OnEnable and OnValueChanged use an
  // option's index as an index into that list.
  for (auto& state : LocalizationSettings::GetSettings().LanguageStates) options.push_back({state.name, state.icon});
  dropdown->AddOptions(options);
  dropdown->onValueChanged.AddListener(this, &LanguageDropDown::OnValueChanged);
}

void LanguageDropDown::OnEnable() {
  if (!dropdown) return;
  const LocalizationSettings& settings = LocalizationSettings::GetSettings();
  auto languages = settings.Languages();
  auto indexOf = [&](SystemLanguage l) {
    auto it = std::find(languages.begin(), languages.end(), l);
    return it == languages.end() ? -1 : static_cast<int>(it - languages.begin());
  };
  int index = indexOf(LocalizationSettings::UserLanguage());
  // A stored language that is no longer offered shows as the default; if that is not offered
  // either, the index stays -1.
  if (index < 0) index = indexOf(settings.defaultLanguage);
  // A notification would run OnValueChanged, storing and broadcasting a language merely because
  // the menu was enabled.
  dropdown->SetValueWithoutNotify(index);
  dropdown->RefreshShownValue();
}

void LanguageDropDown::OnValueChanged(int index) {
  const auto& states = LocalizationSettings::GetSettings().LanguageStates;
  if (index >= 0 && index < static_cast<int>(states.size())) LocalizationSettings::SetUserLanguage(states[index].language);
}

void LanguageDropDown::OnApplicationFocus(bool focused) {
  if (focused && gameObject().ActiveInHierarchy()) StartRoutine(ReopenNextFrame());
}

engine::Routine LanguageDropDown::ReopenNextFrame() {
  // Refreshes the shown list after the app comes back.
  co_await engine::Wait::NextFrame();
  // Tested after the wait, since the drop-down may be gone by the next frame.
  if (!dropdown) co_return;
  dropdown->Show();
  dropdown->Hide();
}

}  // namespace LocalizationWizard
