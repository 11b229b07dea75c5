#pragma once
// The language list of the connection dialog: one option per room language of the list asset;
// a choice is stored at once as the player's online room language.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Dropdown;
}
class ScriptableLanguageRooms;

class OnlineLanguageDropdown final : public engine::Behaviour {
 public:
  ScriptableLanguageRooms* languageRooms = nullptr;
  engine::Ref<engine::Dropdown> dropdown;

  /// Stores the entry's language for an index inside the list; other indexes are ignored.
  void OnValueChanged(int index);

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
};
