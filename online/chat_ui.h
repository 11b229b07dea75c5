#pragma once
// The room chat: a message travels as one "Chat" call to every player, the sender included;
// each receiver filters it and shows it in a preview stack while the chat is collapsed and in
// the list of rows, newest first. A badge counts other players' messages that arrived while the
// chat was hidden. Peer text is shown without markup, names cut to 24 characters and messages to
// 200; the stay keeps its last 100 messages.
#include <map>
#include <string>
#include <vector>

#include "engine/assets/prefab.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"
#include "online/drivo_network.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
class Toggle;
class Transform;
}  // namespace engine
class ChatMessageHolder;
class GUIGroup;

class ChatUI final : public engine::Behaviour {
 public:
  struct ChatMessage {
    DrivoNetwork::NetworkPlayer player;
    /// Already filtered.
    std::string message;
  };

  static constexpr int MAX_VISIBLE_MESSAGES = 5;
  static constexpr int MAX_STORED_MESSAGES = 100;
  static constexpr int MAX_NICKNAME_LENGTH = 24;
  static constexpr int MAX_MESSAGE_LENGTH = 200;
  static constexpr float SEND_PAUSE = 1;
  static constexpr float POPUP_CACHE_TIME = 5;

  engine::Ref<GUIGroup> newMessagesUI;
  engine::Ref<engine::Text> newMessagesText;
  engine::Ref<engine::Toggle> chatToggle;
  engine::Ref<engine::Button> sendButton;
  engine::Ref<GUIGroup> emptyChatUI;
  engine::Ref<engine::InputField> messageField;
  engine::Ref<GUIGroup> mainChatUI;
  engine::Ref<GUIGroup> chatPreviewUI;
  engine::Ref<GUIGroup> expandedChatUI;
  engine::Ref<engine::Transform> chatPreviewContainer;
  /// Scene only.
  engine::Ref<engine::Transform> chatMessagesContainer;
  /// One preview popup, carrying a ChatMessageHolder.
  engine::Prefab* chatMessagePopupTemplate = nullptr;
  engine::Ref<engine::Toggle> mainChatToggle;
  engine::Ref<engine::Toggle> expandChatToggle;
  /// The list rows, in hierarchy order.
  std::vector<engine::Ref<ChatMessageHolder>> chatHolder;
  /// The stay's messages, oldest first.
  std::vector<ChatMessage> chatMessages;
  /// Other players' messages that arrived while the chat was hidden.
  int newMessages = 0;
  /// Nickname to filtered nickname, for as long as the chat is enabled.
  std::map<std::string, std::string> ReplacedBadWordsCache;

  bool IsChatExpanded() const { return isChatExpanded_; }
  bool IsChatVisible() const { return isChatVisible_; }

  /// A new stay: no messages, no badge.
  void OnStarted();
  /// Sends the typed text when editing ended by submitting a text that is not empty.
  void OnMessageEndEdit(std::string text);
  /// Sends the field's text (unless blank) to every player; empties the field; pauses the button.
  void SendChatMessage();
  /// The receiving end of "Chat" on every player; `sender` is the actor the server stamped.
  void Chat(const std::string& message, int playerId, int sender);
  void SetChatVisible(bool visible);
  void SetChatExpanded(bool expanded);
  /// The cached filtered nickname (cached only once the filter has loaded).
  std::string ReplaceBadWordsInNickname(const std::string& nickname);

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  void OnDisable() override;

 private:
  void UpdateChat();
  void UpdateNewMessagesUI();
  void ApplyMessage(const ChatMessage& message, ChatMessageHolder& holder);
  engine::Routine SendButtonPause();
  bool isChatExpanded_ = false;
  bool isChatVisible_ = false;
};
