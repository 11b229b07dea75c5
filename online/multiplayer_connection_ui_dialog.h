#pragma once
// The dialog in front of online play: the player types a nickname and picks one of the room
// modes (every language, the player's own language, or a private room with a key). Confirm and
// cancel both store the edited settings; only confirm tells the opener to go on.
#include <functional>
#include <string>
#include <vector>

#include "core/drivo_connection_config.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"

namespace engine {
class Dropdown;
class GameObject;
class InputField;
class Toggle;
class ToggleGroup;
}  // namespace engine
class GUIGroup;

class MultiplayerConnectionUIDialog final : public engine::Behaviour {
 public:
  /// One room mode of the dialog.
  struct RoomModeConfig {
    /// "all", "system", or empty for none (the private mode).
    std::string languageName;
    bool isPrivate = false;
    /// The label's localization key (scene only).
    std::string textKey;
    engine::Ref<engine::Toggle> toggle;
    void Describe(engine::Fields& f);
  };
  using DialogResult = std::function<void(bool, const DrivoConnectionConfig&)>;

  engine::Ref<GUIGroup> ui;
  engine::Ref<engine::InputField> nicknameField;
  engine::Ref<engine::InputField> customRoomKeyField;
  /// The language list (it carries an OnlineLanguageDropdown).
  engine::Ref<engine::Dropdown> dropdownLanguage;
  engine::Ref<engine::ToggleGroup> modeToggleGroup;
  /// The private-room part (the key field).
  engine::Ref<engine::GameObject> privateRoomSettings;
  std::vector<RoomModeConfig> roomModes = {{DrivoConnectionConfig::LANGUAGE_ALL, false, "label_all_languages", {}},
                                           {DrivoConnectionConfig::LANGUAGE_SYSTEM, false, "label_system_language", {}},
                                           {"", true, "label_private_room", {}}};
  /// The settings being edited.
  DrivoConnectionConfig connectionConfig;
  /// Whoever opened the dialog; empty while closed.
  DialogResult onDialogResult;

  /// Opens the dialog with the stored nickname and the edited key, remembering the callback.
  void Show(DialogResult onDialogResult);
  void OnNicknameChanged(std::string text);
  void OnCustomNicknameChanged(std::string text);
  void OnRoomModeChanged(const RoomModeConfig& mode);
  /// Confirm: hides, tells the opener (true, settings), stores the settings.
  void OnEnterNicknameButtonPressed();
  /// Hides, stores the settings and tells the opener (false, settings).
  void Cancel();
  void Hide();
  /// Puts the mode toggles (and the language list's interactable state) in line with the settings.
  void ResetRoomSubjectToggles();

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  void Start() override;

 private:
  void SetPrivateRoomSettingsShown(bool shown);
  void SetDropdownInteractable(bool interactable);
  bool configRead_ = false;
  std::vector<int> toggleTokens_;
};
