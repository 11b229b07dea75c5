/*
 * Sends, receives and shows chat messages. Outgoing text goes out as a "Chat" RPC, and what
 * arrives passes through Chat, which checks the sender, cuts and filters the text, stores it and
 * refreshes the views. Stored messages fill a fixed set of rows, while short-lived popups from a
 * pool preview new ones. The visible and expanded flags choose the panel shown and whether the
 * unread counter grows.
 */
#include "online/chat_ui.h"

#include "core/gui_group.h"
#include "core/prefab_pool.h"
#include "engine/log/debug.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/net/network_view.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/text/utf8.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "online/bad_words_filter_proxy.h"
#include "online/chat_message_holder.h"
#include "online/network_utility.h"

namespace {

// Cuts by characters, not bytes, so a multi-byte letter at the limit is not split.
std::string Cut(const std::string& text, int characters) { return text.substr(0, engine::Utf8CutPoint(text, characters)); }

// Empty text counts as blank too, since the search then finds nothing.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

void SetActive(const engine::Ref<GUIGroup>& group, bool active) {
  if (group) group->gameObject().SetActive(active);
}

}  // namespace

void ChatUI::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("newMessagesUI", newMessagesUI);
  f("newMessagesText", newMessagesText);
  f("chatToggle", chatToggle);
  f("sendButton", sendButton);
  f("emptyChatUI", emptyChatUI);
  f("messageField", messageField);
  f("mainChatUI", mainChatUI);
  f("chatPreviewUI", chatPreviewUI);
  f("expandedChatUI", expandedChatUI);
  f("chatPreviewContainer", chatPreviewContainer);
  f("chatMessagesContainer", chatMessagesContainer);
  f("chatMessagePopupTemplate", chatMessagePopupTemplate);
  f("mainChatToggle", mainChatToggle);
  f("expandChatToggle", expandChatToggle);
}

void ChatUI::Handlers(engine::HandlerTable& h) {
  h("SendChatMessage", &ChatUI::SendChatMessage);
  h("SetChatVisible", &ChatUI::SetChatVisible);
  h("SetChatExpanded", &ChatUI::SetChatExpanded);
}

void ChatUI::Awake() {
  chatHolder.clear();
  for (ChatMessageHolder* holder : gameObject().GetComponentsInChildren<ChatMessageHolder>(true)) chatHolder.emplace_back(holder);
  // The toggles are reset without notifying, so their listeners don't run while the panels are
  // being set up.
  if (chatToggle) chatToggle->SetIsOnWithoutNotify(false);
  SetActive(chatPreviewUI, false);
  SetActive(newMessagesUI, false);
  isChatExpanded_ = false;
  isChatVisible_ = false;
  SetActive(mainChatUI, false);
  SetActive(chatPreviewUI, false);
  SetActive(expandedChatUI, false);
  if (expandChatToggle) expandChatToggle->SetIsOnWithoutNotify(false);
  if (mainChatToggle) mainChatToggle->SetIsOnWithoutNotify(false);
  if (messageField) messageField->onEndEdit.AddListener([this](std::string text) { OnMessageEndEdit(std::move(text)); });
  // The name and the argument order must match the RPC sent by SendChatMessage. The sender is read
  // from the view while the call is handled, so Chat can compare it with the id in the message.
  if (auto* view = GetComponent<engine::net::NetworkView>())
    view->RegisterRpc<std::string, int>("Chat", [this, view](std::string message, int playerId) {
      Chat(message, playerId, view->CurrentSender());
    });
}

void ChatUI::OnDisable() {
  StopAllRoutines();
  ReplacedBadWordsCache.clear();
}

// Starts with no history: UpdateChat then hides the rows and shows the empty-chat panel.
void ChatUI::OnStarted() {
  SetActive(chatPreviewUI, false);
  SetActive(newMessagesUI, false);
  chatMessages.clear();
  newMessages = 0;
  UpdateChat();
  UpdateNewMessagesUI();
}

// A cancelled edit must not send what was typed. SendChatMessage reads the field itself, so the
// text here just decides whether to send.
void ChatUI::OnMessageEndEdit(std::string text) {
  if (!text.empty() && !(messageField && messageField->WasCanceled())) SendChatMessage();
}

void ChatUI::SendChatMessage() {
  if (messageField) {
    const std::string text = messageField->GetText();
    if (!IsBlank(text)) {
      const DrivoNetwork::NetworkPlayer* local = DrivoNetwork::Player();
      // Nothing is stored here: the target includes the sender, whose own message comes back
      // through Chat like everybody else's.
      DrivoNetwork::RPC(*this, "Chat", engine::net::RpcTarget::All, false,
                        {engine::net::RpcValue(text), engine::net::RpcValue(local ? local->ActorNumber() : 0)});
    }
    // Blank input is cleared as well, although it was not sent.
    messageField->SetText("");
  }
  StartRoutine(SendButtonPause());
}

// Limits how fast the button can send. The button is checked again after the wait because it may
// be gone by then.
engine::Routine ChatUI::SendButtonPause() {
  if (sendButton) sendButton->SetInteractable(false);
  co_await engine::Wait::Seconds(SEND_PAUSE);
  if (sendButton) sendButton->SetInteractable(true);
}

// Handles one received message, from the sender check to the unread counter. The order matters:
// the message is stored before the rows and the popup read it back from chatMessages.
void ChatUI::Chat(const std::string& message, int playerId, int sender) {
  // A message names its sender; one naming anybody but the actor the server stamped is forged.
  if (playerId != sender) {
    engine::Debug::LogWarning("Chat from actor {0} names actor {1}: dropped", sender, playerId);
    return;
  }
  std::optional<DrivoNetwork::NetworkPlayer> player = DrivoNetwork::NetworkPlayer::With(DrivoNetwork::FindPlayer(playerId));
  // The sender may no longer be in the room; without a player there is no name or avatar to show.
  if (!player) return;
  // Cutting first bounds the text the filter has to scan, and masking keeps the character count,
  // so the result still fits the limit.
  chatMessages.push_back({*player, TZ::BadWordsFilter::BadWordsFilterExtensions::ReplaceBadWords(Cut(message, MAX_MESSAGE_LENGTH))});
  // One message is added per call, so dropping the one at the front is enough to hold the limit.
  if (static_cast<int>(chatMessages.size()) > MAX_STORED_MESSAGES) chatMessages.erase(chatMessages.begin());
  UpdateChat();
  if (!isChatExpanded_ && chatPreviewContainer) {
    // Popups handed back stay children until the pool takes them: count the shown ones only.
    for (;;) {
      // Rebuilt on each turn, because hiding a popup changes which ones are shown.
      std::vector<engine::GameObject*> shown;
      for (int i = 0; i < chatPreviewContainer->ChildCount(); ++i)
        if (engine::GameObject& child = chatPreviewContainer->GetChild(i)->gameObject(); child.ActiveSelf()) shown.push_back(&child);
      // Leaves room for one more: with a limit of 3 and three shown, one is hidden and the new
      // popup makes three again. The limit must be at least 1, or back() would be called on an
      // empty list.
      if (static_cast<int>(shown.size()) < MAX_VISIBLE_MESSAGES) break;
      // New popups are inserted as the first child, so the last one shown is the oldest.
      engine::GameObject* oldest = shown.back();
      // Hiding takes the popup out of the count at once; if it stayed active, this loop would pick
      // it again and not end.
      oldest->SetActive(false);
      PrefabPool::Destroy(chatMessagePopupTemplate, oldest, POPUP_CACHE_TIME);
    }
    if (engine::GameObject* popup = PrefabPool::InstantiatePooledObj(chatMessagePopupTemplate, engine::Vector3::zero,
                                                                      engine::Quaternion::identity, chatPreviewContainer.Get())) {
      popup->transform().SetAsFirstSibling();
      if (auto* holder = popup->GetComponent<ChatMessageHolder>()) ApplyMessage(chatMessages.back(), *holder);
    }
  }
  // Your own messages, and those arriving while the chat is open, are not unread.
  if (!player->IsLocal() && !isChatVisible_) ++newMessages;
  UpdateNewMessagesUI();
}

// Opening the chat marks everything as read. Of the preview and expanded panels at most one is
// shown, chosen by the remembered expanded flag.
void ChatUI::SetChatVisible(bool visible) {
  isChatVisible_ = visible;
  if (mainChatUI) mainChatUI->SetVisible(visible);
  if (visible) {
    newMessages = 0;
    UpdateNewMessagesUI();
  }
  if (chatPreviewUI) chatPreviewUI->SetVisible(visible && !isChatExpanded_);
  if (expandedChatUI) expandedChatUI->SetVisible(visible && isChatExpanded_);
}

// Swaps the two panels. While the chat is expanded, Chat creates no preview popups, since the rows
// already show new messages.
void ChatUI::SetChatExpanded(bool expanded) {
  isChatExpanded_ = expanded;
  if (chatPreviewUI) chatPreviewUI->SetVisible(!expanded);
  if (expandedChatUI) expandedChatUI->SetVisible(expanded);
}

// Fills the rows newest first. With 2 messages and 3 rows the indexes are 1, 0 and -1, so the
// third row is hidden. Messages beyond the number of rows stay stored but unseen.
void ChatUI::UpdateChat() {
  if (emptyChatUI) emptyChatUI->gameObject().SetActive(chatMessages.empty());
  const int count = static_cast<int>(chatMessages.size());
  for (int i = 0; i < static_cast<int>(chatHolder.size()); ++i) {
    ChatMessageHolder* holder = chatHolder[static_cast<std::size_t>(i)].Get();
    // A row destroyed since Awake leaves an empty reference.
    if (!holder) continue;
    const int index = count - 1 - i;
    holder->gameObject().SetActive(index >= 0);
    if (index >= 0) ApplyMessage(chatMessages[static_cast<std::size_t>(index)], *holder);
  }
}

void ChatUI::UpdateNewMessagesUI() {
  if (newMessagesUI) newMessagesUI->gameObject().SetActive(newMessages > 0);
  // The label stops at "99+", but the counter itself keeps growing.
  if (newMessagesText) newMessagesText->text = newMessages < 100 ? std::to_string(newMessages) : "99+";
}

void ChatUI::ApplyMessage(const ChatMessage& message, ChatMessageHolder& holder) {
  if (NetworkUtility* utility = NetworkUtility::Instance()) {
    // The avatar may arrive after the row is gone, so the callback holds a reference it can test
    // instead of a plain pointer.
    engine::Ref<ChatMessageHolder> target(holder);
    utility->GetAvatar(message.player, [target](engine::Sprite* sprite) {
      if (target && target->avatar) target->avatar->sprite = sprite;
    });
  }
  if (holder.nickname) {
    // Players write this text, so markup in it is shown as typed rather than applied.
    holder.nickname->supportRichText = false;
    // The name is cut before the lookup, so the cache is keyed by the cut name.
    holder.nickname->text = ReplaceBadWordsInNickname(Cut(message.player.Nickname(), MAX_NICKNAME_LENGTH)) + " : ";
  }
  if (holder.message) {
    holder.message->supportRichText = false;
    // Already cut and masked when Chat stored it.
    holder.message->text = message.message;
  }
}

// UpdateChat refills the rows on every message, so the same names come through here again and
// again; the cache spares running the patterns each time.
std::string ChatUI::ReplaceBadWordsInNickname(const std::string& nickname) {
  if (auto it = ReplacedBadWordsCache.find(nickname); it != ReplacedBadWordsCache.end()) return it->second;
  // Nothing is cached before the filter has loaded, so a name seen early is filtered later.
  if (!TZ::BadWordsFilter::BadWordsFilterExtensions::CheckProxyInitialized()) return nickname;
  return ReplacedBadWordsCache[nickname] = TZ::BadWordsFilter::BadWordsFilterExtensions::ReplaceBadWords(nickname);
}
