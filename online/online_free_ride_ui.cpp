/*
 * Puts the online notices, controls and chat on screen by passing calls on to the widgets bound in
 * Describe. A missing overlay, control group, chat, dialog or popup template is skipped, so a
 * scene may leave those empty. OnStarted shows the private-room notice, then the controls, then
 * starts the chat; Close hides the controls again. Joined and left players share ShowPlayerPopup
 * and differ by template alone.
 */
#include "online/online_free_ride_ui.h"

#include "core/game_state.h"
#include "core/prefab_pool.h"
#include "core/preloader_ui.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/text/utf8.h"
#include "engine/widgets/text.h"
#include "online/bad_words_filter_proxy.h"
#include "online/chat_ui.h"
#include "ui/ui_popup.h"

void OnlineFreeRideUI::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("preloaderUI", preloaderUI);
  f("mainGroup", mainGroup);
  f("chatUI", chatUI);
  f("container", container);
  f("playerConnectedPopup", playerConnectedPopup);
  f("playerDisconnectedPopup", playerDisconnectedPopup);
  f("multiplayerConnectionUI", multiplayerConnectionUI);
}

void OnlineFreeRideUI::OnDisable() { StopAllRoutines(); }

void OnlineFreeRideUI::OnStarted() {
  ShowPrivateRoomPopupIfNeeded();
  if (mainGroup) mainGroup->SetActive(true);
  if (chatUI) chatUI->OnStarted();
}

void OnlineFreeRideUI::ShowPrivateRoomPopupIfNeeded() {
  // Recorded as viewed right after it is shown, so joining a second private room brings no notice.
  if (!GameState::ConnectionConfig().isPrivateRoom || GameState::IsPopupViewed(PRIVATE_ROOM_POPUP_ID)) return;
  UIPopup::ShowPopup("label_private_room", "notification_private_room_description", true, PRIVATE_ROOM_POPUP_TIME,
                     PRIVATE_ROOM_POPUP_FADE);
  GameState::OnPopupViewed(PRIVATE_ROOM_POPUP_ID);
}

void OnlineFreeRideUI::Close() {
  if (mainGroup) mainGroup->SetActive(false);
}

void OnlineFreeRideUI::ShowConnectionUI(MultiplayerConnectionUIDialog::DialogResult onClosed) {
  if (multiplayerConnectionUI) multiplayerConnectionUI->Show(std::move(onClosed));
}

// Finishes at once when no overlay is set, so a caller can await it either way.
engine::Routine OnlineFreeRideUI::ShowPreloaderAsync() {
  if (preloaderUI) co_await preloaderUI->ShowAsync();
}

engine::Routine OnlineFreeRideUI::HidePreloaderAsync() {
  if (preloaderUI) co_await preloaderUI->HideAsync();
}

void OnlineFreeRideUI::OnPlayerConnected(const engine::net::NetPlayer& player) { ShowPlayerPopup(playerConnectedPopup, player); }

void OnlineFreeRideUI::OnPlayerDisconnected(const engine::net::NetPlayer& player) {
  ShowPlayerPopup(playerDisconnectedPopup, player);
}

void OnlineFreeRideUI::ShowPlayerPopup(engine::Prefab* popupTemplate, const engine::net::NetPlayer& player) {
  if (!popupTemplate) return;
  engine::GameObject* popup = PrefabPool::InstantiatePooledObj(popupTemplate, engine::Vector3::zero, engine::Quaternion::identity,
                                                                container.Get());
  if (!popup) return;
  // A reused popup may still hold its old place among the siblings; moving it to the front keeps
  // the newest first.
  popup->transform().SetAsFirstSibling();
  if (auto* label = popup->GetComponentInChildren<engine::Text>(true)) {
    // Another player's name: filtered, cut and drawn as typed.
    label->supportRichText = false;
    // The cut comes before the filter, which therefore sees the shortened name. A plain substr at
    // a fixed byte count could split a multi-byte character, hence Utf8CutPoint. A name of 26
    // Latin letters is shown as its first 24.
    label->text = TZ::BadWordsFilter::BadWordsFilterExtensions::ReplaceBadWords(
        player.nickName.substr(0, engine::Utf8CutPoint(player.nickName, ChatUI::MAX_NICKNAME_LENGTH)));
  }
}
