/*
 * Fills a dropdown from the language list, shows the stored choice on enabling and writes a new
 * choice back. Option indexes are used directly as LanguageStates indexes, so the dropdown must
 * have no options of its own before Awake appends these.
 */
#include "online/online_language_dropdown.h"

#include "core/scriptable_language_rooms.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/dropdown.h"

void OnlineLanguageDropdown::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("languageRooms", languageRooms);
}

void OnlineLanguageDropdown::Awake() {
  dropdown.Reset(GetComponent<engine::Dropdown>());
  if (!dropdown) return;
  if (languageRooms) {
    std::vector<engine::Dropdown::OptionData> options;
    for (const RoomLanguageState& state : languageRooms->LanguageStates) options.push_back({state.name, state.icon});
    dropdown->AddOptions(options);
  }
  dropdown->onValueChanged.AddListener([this](int index) { OnValueChanged(index); });
}

void OnlineLanguageDropdown::OnEnable() {
  if (!dropdown || !languageRooms) return;
  // Set without notifying, so that showing the stored language does not run OnValueChanged and
  // store it again.
  dropdown->SetValueWithoutNotify(languageRooms->IndexOf(languageRooms->OnlineLanguage()));
  dropdown->RefreshShownValue();
}

void OnlineLanguageDropdown::OnValueChanged(int index) {
  // With three languages, indexes 0 to 2 are stored while -1 and 3 are ignored.
  if (!languageRooms || index < 0 || index >= static_cast<int>(languageRooms->LanguageStates.size())) return;
  languageRooms->SetOnlineLanguage(languageRooms->LanguageStates[static_cast<std::size_t>(index)].language);
}
