// Going online from the demo city: the connect event opens the dialog, a confirm loads the
// online scene beside the city and joins a room on the room server, the chat shows filtered
// text, and leaving unloads the online scene.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/global_events.h"
#include "core/gui_group.h"
#include "core/scriptable_language_rooms.h"
#include "engine/assets/resources.h"
#include "engine/net/room_client.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "online/chat_message_holder.h"
#include "online/chat_ui.h"
#include "online/drivo_network.h"
#include "online/multiplayer_connection_ui_dialog.h"
#include "online/online_free_ride.h"
#include "online/online_free_ride_ui.h"
#include "tests/play/city_test_support.h"

namespace {

using city_test::CityTest;

// Gives null for a path that finds no object, so a test can stop at an ASSERT_NE instead of
// dereferencing a missing object.
template <class T>
T* At(const char* path) {
  engine::GameObject* go = engine::GameObject::Find(path);
  return go ? go->GetComponent<T>() : nullptr;
}

// Both stays share one test because the second starts from what the first leaves behind: the same
// dialog, still holding the typed key, and the same client, now disconnected.
TEST_F(CityTest, APrivateStayJoinsItsRoomChatsFilteredLeavingUnloadsTheOnlineSceneAndTheNextStayTakesTheOwnLanguage) {
  FirstStart();
  LoadCity();
  world_.StepSeconds(1);  // the word filter loads
  GlobalEvents::OnConnectMultiplayePressed();
  auto* dialog = At<MultiplayerConnectionUIDialog>("OnlineCanvas/Dialog");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->ui->IsShown());
  // The size tags must not reach other players: the nickname checked after joining is plain "Max".
  dialog->nicknameField->SetText("<size=60>Max</size>");
  // Mode 2 takes the room key from the text field and opens the room to every language, hence
  // "test" and "all" below.
  dialog->roomModes[2].toggle->SetIsOn(true);
  dialog->customRoomKeyField->SetText("test");
  dialog->OnEnterNicknameButtonPressed();

  world_.StepSeconds(6);
  auto* freeRide = world_.FindObjectOfType<OnlineFreeRide>();
  ASSERT_NE(freeRide, nullptr);
  EXPECT_TRUE(freeRide->IsStarted());
  engine::net::RoomClient& client = DrivoNetwork::Client();
  ASSERT_TRUE(client.InRoom());
  EXPECT_EQ(client.CurrentRoom()->customProperties.Text("key"), "test");
  EXPECT_EQ(client.CurrentRoom()->customProperties.Text("language"), "all");
  EXPECT_EQ(static_cast<int>(client.CurrentRoom()->maxPlayers), 8);
  EXPECT_EQ(client.LocalPlayer().nickName, "Max");
  EXPECT_TRUE(engine::GameObject::Find("OnlineCanvas/Main")->ActiveSelf());
  EXPECT_EQ(At<engine::Text>("OnlineCanvas/Main/Players")->text, "1 / 8");
  EXPECT_TRUE(GameState::IsPopupViewed("private_room_description"));

  auto* chat = At<ChatUI>("OnlineCanvas/Main/Chat");
  ASSERT_NE(chat, nullptr);
  // No send button is pressed: the message goes out when the field is deactivated, so the text has
  // to be set while the field is active.
  ASSERT_TRUE(chat->messageField->ActivateInputField());
  chat->messageField->SetText("you idiot");
  chat->messageField->DeactivateInputField();
  world_.StepSeconds(0.5f);
  ASSERT_EQ(chat->chatMessages.size(), 1u);
  // The filter keeps a bad word's first letter and stars the rest: the five letters of "idiot"
  // become "i" and four stars.
  EXPECT_EQ(chat->chatHolder[0]->message->text, "you i****");
  EXPECT_EQ(chat->chatHolder[0]->nickname->text, "Max : ");

  GlobalEvents::OnDisconnectMultiplayerPressed();
  world_.StepSeconds(2);
  EXPECT_FALSE(client.IsConnected());
  // Passing true counts inactive objects too, so null means the object is gone, not just hidden.
  // The UI checked next outlives it with its main group switched off.
  EXPECT_EQ(world_.FindObjectOfType<OnlineFreeRide>(true), nullptr);
  EXPECT_FALSE(world_.FindObjectOfType<OnlineFreeRideUI>()->mainGroup->ActiveSelf());

  // A second stay in the player's own language asks for a public room of that language.
  GlobalEvents::OnConnectMultiplayePressed();
  ASSERT_TRUE(dialog->ui->IsShown());
  // The old key is still in the field, yet mode 1 must ignore it: the room joined below has the
  // key "free_ride".
  EXPECT_EQ(dialog->customRoomKeyField->GetText(), "test");
  dialog->roomModes[1].toggle->SetIsOn(true);
  dialog->OnEnterNicknameButtonPressed();
  world_.StepSeconds(6);
  ASSERT_TRUE(client.InRoom());
  const auto* rooms = engine::Resources::Load<ScriptableLanguageRooms>("Settings");
  ASSERT_NE(rooms, nullptr);
  EXPECT_EQ(client.CurrentRoom()->customProperties.Text("key"), "free_ride");
  // The expected language comes from the settings asset, so the check holds whichever language is
  // the player's own.
  EXPECT_EQ(client.CurrentRoom()->customProperties.Text("language"), RoomLanguageName(rooms->OnlineLanguage()));
  GlobalEvents::OnDisconnectMultiplayerPressed();
  world_.StepSeconds(2);
  EXPECT_FALSE(client.IsConnected());
}

}  // namespace
