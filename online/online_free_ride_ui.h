#pragma once
// The online screens: the loading overlay, the online controls shown while online, the chat and
// the popups of players who joined or left (their names filtered, without markup).
#include "engine/net/room_types.h"
#include "engine/assets/prefab.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"
#include "online/multiplayer_connection_ui_dialog.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class ChatUI;
class PreloaderUI;

class OnlineFreeRideUI final : public engine::Behaviour {
 public:
  static constexpr float PRIVATE_ROOM_POPUP_TIME = 60;
  static constexpr float PRIVATE_ROOM_POPUP_FADE = 0.2f;
  static constexpr const char* PRIVATE_ROOM_POPUP_ID = "private_room_description";

  engine::Ref<PreloaderUI> preloaderUI;
  engine::Ref<engine::GameObject> mainGroup;
  engine::Ref<ChatUI> chatUI;
  /// Where the joined and left popups stack, newest first.
  engine::Ref<engine::Transform> container;
  engine::Prefab* playerConnectedPopup = nullptr;
  engine::Prefab* playerDisconnectedPopup = nullptr;
  engine::Ref<MultiplayerConnectionUIDialog> multiplayerConnectionUI;

  /// The car is in place: the private-room notice once per saved game, the controls, the chat.
  void OnStarted();
  void ShowPrivateRoomPopupIfNeeded();
  void Close();
  /// Opens the connection dialog with that result callback.
  void ShowConnectionUI(MultiplayerConnectionUIDialog::DialogResult onClosed);
  engine::Routine ShowPreloaderAsync();
  engine::Routine HidePreloaderAsync();
  void OnPlayerConnected(const engine::net::NetPlayer& player);
  void OnPlayerDisconnected(const engine::net::NetPlayer& player);

  void Describe(engine::Fields& f) override;
  void OnDisable() override;

 private:
  void ShowPlayerPopup(engine::Prefab* popupTemplate, const engine::net::NetPlayer& player);
};
