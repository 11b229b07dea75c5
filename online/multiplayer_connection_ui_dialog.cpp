/*
 * Edits one DrivoConnectionConfig between opening and closing. Start or Show, whichever runs
 * first, loads it from GameState; after that the field listeners added in Awake and the toggle
 * listeners added in ResetRoomSubjectToggles write each change straight into it. Confirm and
 * Cancel hand that same object to GameState and to the callback kept by Show, which is used once
 * and then dropped.
 */
#include "online/multiplayer_connection_ui_dialog.h"

#include "core/game_state.h"
#include "core/gui_group.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/toggle_group.h"

void MultiplayerConnectionUIDialog::RoomModeConfig::Describe(engine::Fields& f) {
  f("languageName", languageName);
  f("isPrivate", isPrivate);
  f("textKey", textKey);
  f("toggle", toggle);
}

void MultiplayerConnectionUIDialog::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("ui", ui);
  f("nicknameField", nicknameField);
  f("customRoomKeyField", customRoomKeyField);
  f("dropdownLanguage", dropdownLanguage);
  f("modeToggleGroup", modeToggleGroup);
  f("privateRoomSettings", privateRoomSettings);
  f("roomModes", roomModes);
}

void MultiplayerConnectionUIDialog::Handlers(engine::HandlerTable& h) {
  h("OnEnterNicknameButtonPressed", &MultiplayerConnectionUIDialog::OnEnterNicknameButtonPressed);
  h("Cancel", &MultiplayerConnectionUIDialog::Cancel);
  h("Hide", &MultiplayerConnectionUIDialog::Hide);
}

// The field listeners need to be in place before Show fills the fields, because the filled text
// reaches connectionConfig through them. The private-room part stays hidden until the room mode is
// known.
void MultiplayerConnectionUIDialog::Awake() {
  if (nicknameField) nicknameField->onValueChanged.AddListener([this](std::string text) { OnNicknameChanged(std::move(text)); });
  if (customRoomKeyField)
    customRoomKeyField->onValueChanged.AddListener([this](std::string text) { OnCustomNicknameChanged(std::move(text)); });
  SetPrivateRoomSettingsShown(false);
}

void MultiplayerConnectionUIDialog::Start() {
  // If Show has already run, the player may have typed something; reading GameState again would
  // throw those edits away.
  if (!configRead_) {
    connectionConfig = GameState::ConnectionConfig();
    configRead_ = true;
  }
  ResetRoomSubjectToggles();
}

void MultiplayerConnectionUIDialog::Show(DialogResult result) {
  if (ui) ui->Show();
  // The dialog may open before its first frame: it then reads the stored settings here.
  if (!configRead_) {
    connectionConfig = GameState::ConnectionConfig();
    configRead_ = true;
  }
  // Read afresh at each opening: the nickname follows GameState, while the key and the room mode
  // carry on from the edited copy.
  const DrivoConnectionConfig stored = GameState::ConnectionConfig();
  // Filling a field is a value change, so the edited settings take the filled values.
  if (nicknameField) nicknameField->SetText(stored.nickname);
  if (customRoomKeyField) customRoomKeyField->SetText(connectionConfig.customKey);
  onDialogResult = std::move(result);
}

void MultiplayerConnectionUIDialog::OnNicknameChanged(std::string text) { connectionConfig.nickname = std::move(text); }

void MultiplayerConnectionUIDialog::OnCustomNicknameChanged(std::string text) { connectionConfig.customKey = std::move(text); }

// A private room drops the language, whatever languageName the mode carries. Picking "system"
// afterwards gives isPrivateRoom false and roomLanguage "system".
void MultiplayerConnectionUIDialog::OnRoomModeChanged(const RoomModeConfig& mode) {
  connectionConfig.isPrivateRoom = mode.isPrivate;
  connectionConfig.roomLanguage = mode.isPrivate ? std::string() : mode.languageName;
  SetPrivateRoomSettingsShown(mode.isPrivate);
}

void MultiplayerConnectionUIDialog::OnEnterNicknameButtonPressed() {
  Hide();
  // std::exchange empties the callback before the call, so a second press finds nothing to call
  // and a callback that opens the dialog again keeps its new one.
  if (DialogResult result = std::exchange(onDialogResult, nullptr)) result(true, connectionConfig);
  GameState::SetConnectionConfig(connectionConfig);
}

void MultiplayerConnectionUIDialog::Cancel() {
  Hide();
  GameState::SetConnectionConfig(connectionConfig);
  if (DialogResult result = std::exchange(onDialogResult, nullptr)) result(false, connectionConfig);
}

void MultiplayerConnectionUIDialog::Hide() {
  if (ui) ui->Hide();
}

void MultiplayerConnectionUIDialog::ResetRoomSubjectToggles() {
  SetDropdownInteractable(connectionConfig.roomLanguage == DrivoConnectionConfig::LANGUAGE_SYSTEM);
  for (std::size_t i = 0; i < roomModes.size(); ++i) {
    engine::Toggle* toggle = roomModes[i].toggle.Get();
    if (!toggle) continue;
    toggle->SetGroup(modeToggleGroup.Get());
    const RoomModeConfig& mode = roomModes[i];
    // With isPrivateRoom false and roomLanguage "system", the default modes give off, on, off;
    // with isPrivateRoom true only the third is on.
    const bool on = connectionConfig.isPrivateRoom ? mode.isPrivate
                                                   : !mode.isPrivate && mode.languageName == connectionConfig.roomLanguage;
    // The mode that holds the language list makes it usable while it is on; any other mode
    // makes it unusable.
    const bool holdsDropdown = dropdownLanguage && dropdownLanguage->transform().IsChildOf(toggle->transform());
    // On a repeated run the earlier listener goes first; otherwise one switch would call
    // OnRoomModeChanged twice.
    if (i < toggleTokens_.size()) toggle->onValueChanged.RemoveListener(toggleTokens_[i]);
    toggleTokens_.resize(roomModes.size(), -1);
    // The lambda keeps the index, not a reference, so a later change of roomModes leaves nothing
    // dangling; the size check covers a list that became shorter.
    toggleTokens_[i] = toggle->onValueChanged.AddListener([this, i, holdsDropdown](bool isOn) {
      if (isOn && i < roomModes.size()) OnRoomModeChanged(roomModes[i]);
      SetDropdownInteractable(holdsDropdown && isOn);
    });
    if (on) toggle->SetIsOn(true);
  }
  SetPrivateRoomSettingsShown(connectionConfig.isPrivateRoom);
}

void MultiplayerConnectionUIDialog::SetPrivateRoomSettingsShown(bool shown) {
  if (privateRoomSettings) privateRoomSettings->SetActive(shown);
}

void MultiplayerConnectionUIDialog::SetDropdownInteractable(bool interactable) {
  if (dropdownLanguage) dropdownLanguage->SetInteractable(interactable);
}
