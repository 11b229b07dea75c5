// The online classes on a real room server in the process: several worlds, each its own client.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/game_state.h"
#include "core/spawn_points.h"
#include "engine/physics/box_collider.h"
#include "online/online_free_ride_spawner.h"
#include "engine/log/debug.h"
#include "engine/net/enet_transport.h"
#include "engine/net/in_process_server.h"
#include "engine/net/network_view.h"
#include "engine/net/room_client.h"
#include "engine/object/game_object.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/text.h"
#include "online/drivo_network.h"
#include "online/network_players_text.h"
#include "online/online_mode.h"
#include "core/timed_popup.h"
#include "engine/widgets/canvas_group.h"
#include "ui/ui_popup.h"
#include "online/bad_words_filter_proxy.h"
#include "online/chat_message_holder.h"
#include "online/chat_ui.h"
#include "online/online_free_ride_ui.h"
#include "online/register_online.h"
#include "core/gui_group.h"
#include "engine/assets/prefab.h"
#include "engine/reflect/json.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/register_widgets.h"

namespace {

// A stay with no scene work of its own: it asks for the room it is given.
class TestMode final : public OnlineMode {
 public:
  // These defaults match the JSON and room properties the tests expect, so two peers left
  // unchanged ask for the same room.
  std::string map = "online_city", key = "free_ride", language = "English";
  int maxPlayers = 8;

 protected:
  // Ends after the first request; the connection callbacks of OnlineMode carry the rest of the
  // chain.
  engine::Routine StartProcessRoutine() override {
    JoinOrCreateRoom(map, key, language, maxPlayers);
    co_return;
  }
  // Has no wait, so the whole end sequence runs inside ExitOnline.
  engine::Routine EndRoutine() override {
    Disconnect();
    co_return;
  }
};

// One player: a world of its own and the mode living in it. The mode pointer is valid as long as
// the world exists.
struct Peer {
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  TestMode* mode = nullptr;
  // Makes this peer's world current as a side effect. Code that uses DrivoNetwork or creates
  // objects after asking another peer for its client must switch back first.
  engine::net::RoomClient& Client() {
    world->MakeCurrent();
    return world->GetSystem<engine::net::RoomClient>();
  }
};

// InProcess is pumped by Run on the test's own thread; Enet goes through loopback sockets to a
// server on a second thread.
enum class Transport { InProcess, Enet };

class OnlineRoomTest : public engine::testing::ResetFixture, public ::testing::WithParamInterface<Transport> {
 protected:
  bool Enet() const { return GetParam() == Transport::Enet; }
  void SetUp() override {
    ResetFixture::SetUp();
    // The version is global to the process, so it is kept here and put back in TearDown.
    version_ = engine::Application::version();
    engine::Application::SetVersion("1.4.2");
    if (Enet()) {
      // Port 0 lets the system pick a free one; the connect hook below asks the host for the
      // actual number.
      enet = std::make_unique<engine::net::EnetServerHost>("127.0.0.1", 0, 64, engine::net::RoomServerOptions{});
      ASSERT_TRUE(enet->Ok());
      // Must be set before the thread starts, or its loop could read false and end at once.
      serving = true;
      thread = std::thread([this] {
        while (serving) enet->Service(1);
      });
      // The hook runs when a peer connects, not here. It captures the fixture, which is why
      // TearDown clears it.
      DrivoNetwork::connectUsingSettings = [this](engine::net::RoomClient& client) {
        client.ConnectToServer("127.0.0.1", enet->Port());
      };
    } else {
      DrivoNetwork::connectUsingSettings = [this](engine::net::RoomClient& client) { client.ConnectInProcess(server); };
    }
  }
  void TearDown() override {
    // The order matters: the worlds go while their servers still exist, then the flag stops the
    // loop, and the host is destroyed after its thread has been joined.
    peers.clear();
    serving = false;
    if (thread.joinable()) thread.join();
    enet.reset();
    DrivoNetwork::connectUsingSettings = nullptr;
    engine::Application::SetVersion(version_);
    ResetFixture::TearDown();
  }
  void ResetGame() override { GameData::Unload(); }

  Peer& AddPeer(const std::string& nickname, const std::string& language = "English", int maxPlayers = 8,
                const std::string& key = "free_ride") {
    // The peers are held by pointer, so this reference stays valid when adding another one makes
    // the vector grow.
    Peer& peer = *peers.emplace_back(std::make_unique<Peer>());
    // Objects are created in the current world, so the switch comes before the mode is made.
    peer.world->MakeCurrent();
    DrivoConnectionConfig config;
    config.nickname = nickname;
    // The settings are shared by the process and the nickname is read on reaching the master
    // server. A peer must therefore start and Run before the next AddPeer, or it would publish the
    // next one's name.
    GameState::SetConnectionConfig(config);
    peer.mode = &engine::GameObject::Create("Online")->AddComponent<TestMode>();
    peer.mode->language = language;
    peer.mode->maxPlayers = maxPlayers;
    peer.mode->key = key;
    return peer;
  }
  // Every world a few frames, the server in between (over ENet, with time for the packets).
  void Run(int frames = 6) {
    // Six frames are 6 rounds in process but 240 over ENet, which with the pause below gives the
    // packets at least 240 milliseconds.
    const int rounds = Enet() ? frames * 40 : frames;
    for (int i = 0; i < rounds; ++i) {
      for (auto& peer : peers) {
        // Pumped before each world's step, so what one peer sends can reach the next within the
        // same round.
        server.Pump();
        peer->world->MakeCurrent();
        peer->world->Step();
      }
      if (Enet()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  engine::net::InProcessServer server;
  std::unique_ptr<engine::net::EnetServerHost> enet;
  // Atomic because the test thread writes it while the server thread reads it.
  std::atomic<bool> serving{false};
  std::thread thread;
  std::vector<std::unique_ptr<Peer>> peers;
  std::string version_;
};

TEST_P(OnlineRoomTest, AColdStartConnectsJoinsOrCreatesAndPublishesThePlayerInOrder) {
  engine::LogCapture log;
  Peer& first = AddPeer("<size=40>Max</size>");
  first.mode->StartOnline();
  Run();
  ASSERT_TRUE(first.Client().InRoom());
  std::vector<std::string> lines;
  // Keeps just the lines that begin with a known step, in log order. The brace after "CreateRoom"
  // ties that step to the logged request.
  for (const auto& e : log.Entries())
    for (const char* step : {"JoinOrCreateRoom", "OnConnectedToNexo", "OnConnectedToMaster", "OnNexoRandomJoinFailed",
                             "CreateRoom {", "OnCreatedRoom", "OnJoinedRoom"})
      if (e.message.starts_with(step)) lines.push_back(step);
  // JoinOrCreateRoom appears twice: the first call finds no connection and connects, the second
  // comes from reaching the master server. The random join then fails because the server has no
  // room yet.
  EXPECT_EQ(lines, (std::vector<std::string>{"JoinOrCreateRoom", "OnConnectedToNexo", "OnConnectedToMaster", "JoinOrCreateRoom",
                                             "OnNexoRandomJoinFailed", "CreateRoom {", "OnCreatedRoom", "OnJoinedRoom"}));
  // The field order is that of RoomState::Describe, so reordering the fields there changes this
  // text.
  EXPECT_TRUE(log.Contains(R"(JoinOrCreateRoom {"map":"online_city","key":"free_ride","language":"English","maxPlayers":8})"));
  // "1.4.2" from SetUp without its patch number.
  EXPECT_EQ(first.Client().GameVersion, "1.4");
  EXPECT_EQ(first.Client().LocalPlayer().nickName, "Max");
  EXPECT_FALSE(first.mode->tempRoom.has_value());
  const engine::net::NetRoom* room = first.Client().CurrentRoom();
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->customProperties.Text("language"), "English");
  EXPECT_EQ(static_cast<int>(room->maxPlayers), 8);
  EXPECT_TRUE(first.Client().LocalPlayer().customProperties.Contains("tuning_state"));
  // Other players may instantiate the cars' game models here, nothing else.
  const std::vector<std::string>& prefabs = first.Client().NetworkPrefabs();
  // Both checks follow the list of car models, so adding, removing or reordering cars means
  // updating them.
  EXPECT_EQ(prefabs.size(), 7u);
  EXPECT_EQ(prefabs.front(), "prefabs/cars/car_priora");
}

TEST_P(OnlineRoomTest, SameKeysJoinOneRoomAndAnotherLanguageSizeOrKeyMakesItsOwn) {
  Peer& host = AddPeer("Host");
  host.mode->StartOnline();
  Run();
  // Copied as a string, so the comparison does not depend on the room object staying in place.
  const std::string hostRoom = host.Client().CurrentRoom()->name;
  // The first case equals the host's request; the others change one value each, so a separate room
  // can be put down to that value.
  struct Case {
    const char* language;
    int maxPlayers;
    const char* key;
    bool sameRoom;
  } cases[] = {
      {"English", 8, "free_ride", true},
      {"Russian", 8, "free_ride", false},
      {"English", 4, "free_ride", false},
      {"English", 8, "test", false},
  };
  // Earlier guests stay connected, so each new one chooses among all the rooms made so far.
  for (const Case& c : cases) {
    Peer& guest = AddPeer("Guest", c.language, c.maxPlayers, c.key);
    guest.mode->StartOnline();
    Run();
    ASSERT_TRUE(guest.Client().InRoom()) << c.language;
    EXPECT_EQ(guest.Client().CurrentRoom()->name == hostRoom, c.sameRoom) << c.language << " " << c.maxPlayers << " " << c.key;
  }
  host.world->MakeCurrent();
  // The host and the first guest; the other three guests sit in rooms of their own.
  EXPECT_EQ(DrivoNetwork::PlayerList().size(), 2u);
}

TEST_P(OnlineRoomTest, PlayersAreFoundByActorUntilTheyLeaveAndCallsAreGuardedAndLogged) {
  Peer& a = AddPeer("A");
  // Before any room the local player is found by its own number only.
  a.world->MakeCurrent();
  // A has not connected yet, so number 1, which a first player would get in a room, finds nobody.
  EXPECT_EQ(DrivoNetwork::FindPlayer(1), nullptr);
  a.mode->StartOnline();
  Run();
  a.world->MakeCurrent();
  const int mine = a.Client().LocalActorNumber();
  ASSERT_NE(DrivoNetwork::FindPlayer(mine), nullptr);
  EXPECT_TRUE(DrivoNetwork::FindPlayer(mine)->isLocal);

  Peer& b = AddPeer("B");
  b.mode->StartOnline();
  Run();
  const int theirs = b.Client().LocalActorNumber();
  // Reading B's number made B's world current, so the lookup needs A's world again.
  a.world->MakeCurrent();
  ASSERT_NE(DrivoNetwork::FindPlayer(theirs), nullptr);
  EXPECT_EQ(DrivoNetwork::FindPlayer(theirs)->nickName, "B");
  EXPECT_EQ(DrivoNetwork::FindPlayer(99), nullptr);

  // The guard: master-only from the non-master and anything offline neither send nor log.
  engine::LogCapture log;
  b.world->MakeCurrent();
  auto& view = engine::GameObject::Create("Board")->AddComponent<engine::net::NetworkView>();
  // A made the room and is its master, so this master-only call from B must leave no trace in the
  // log.
  DrivoNetwork::RPC(view, "Ping", engine::net::RpcTarget::All, true, {engine::net::RpcValue(1)});
  EXPECT_FALSE(log.Contains("RPC '"));
  // The same call without the master-only flag goes through and is logged with the object's name,
  // "Board".
  DrivoNetwork::RPC(view, "Ping", engine::net::RpcTarget::Others, false, {engine::net::RpcValue(1), engine::net::RpcValue(std::string("x"))});
  EXPECT_TRUE(log.Contains("RPC 'Board.Ping' to Others with args"));

  // Ends in Disconnect, after which A no longer finds B and B has no network player of its own.
  b.mode->ExitOnline();
  Run();
  a.world->MakeCurrent();
  EXPECT_EQ(DrivoNetwork::FindPlayer(theirs), nullptr);
  b.world->MakeCurrent();
  EXPECT_EQ(DrivoNetwork::Player(), nullptr);
  // Cleared because the line of the earlier call that was sent would satisfy the search below.
  log.Clear();
  DrivoNetwork::RPC(view, "Ping", engine::net::RpcTarget::All, false, {});
  EXPECT_FALSE(log.Contains("RPC '"));
}

TEST_P(OnlineRoomTest, VersionsLoseTheirPatchAndAnUnreadableOneMakesNoConnection) {
  // Three numbers are needed: "10.0.7" gives "10.0", while two numbers or four give no result.
  struct Case {
    const char* version;
    std::optional<std::string> result;
  } cases[] = {{"1.4.2", "1.4"}, {"10.0.7", "10.0"}, {"1.4", std::nullopt}, {"1.4.2.1", std::nullopt}};
  engine::LogCapture log;
  for (const Case& c : cases) EXPECT_EQ(DrivoNetwork::VersionWithoutPatch(c.version), c.result) << c.version;
  EXPECT_TRUE(log.Contains("Could not parse version: 1.4"));

  // Set before the peer starts, since the version is read on connecting; TearDown restores the
  // real one.
  engine::Application::SetVersion("1.4");
  Peer& a = AddPeer("A");
  a.mode->StartOnline();
  Run();
  EXPECT_FALSE(a.Client().IsConnected());
}

TEST_P(OnlineRoomTest, TheMasterHandsItsRoleOnWhenItLosesFocusUnlessAlone) {
  Peer& a = AddPeer("A");
  a.mode->StartOnline();
  Run();
  engine::LogCapture log;
  a.world->MakeCurrent();
  // Alone in the room there is nobody to take over, so A stays master and just the message is
  // logged.
  DrivoNetwork::Instance().OnApplicationFocus(false);
  EXPECT_TRUE(log.Contains("Master client gone, but there is 1 player in the room. Master client not change."));
  EXPECT_TRUE(a.Client().IsMasterClient());

  // Started one after the other, so each joins the room that A already made.
  for (const char* name : {"B", "C"}) {
    AddPeer(name).mode->StartOnline();
    Run();
  }
  a.world->MakeCurrent();
  DrivoNetwork::Instance().OnApplicationFocus(false);
  Run();
  EXPECT_TRUE(log.Contains("Master client gone. Change master client."));
  EXPECT_FALSE(a.Client().IsMasterClient());
  // Either of the two may become master; the test does not fix which.
  EXPECT_TRUE(peers[1]->Client().IsMasterClient() || peers[2]->Client().IsMasterClient());
}

TEST_P(OnlineRoomTest, OccupancyShowsTheRoomsCountsOrADash) {
  Peer& a = AddPeer("A");
  a.world->MakeCurrent();
  auto& label = engine::GameObject::Create("Players")->AddComponent<engine::Text>();
  label.gameObject().AddComponent<NetworkPlayersText>();
  a.world->Step();
  // One step without a room is enough for the component to write the dash.
  EXPECT_EQ(label.text, "-");
  a.mode->StartOnline();
  Run();
  for (const char* name : {"B", "C"}) {
    AddPeer(name).mode->StartOnline();
    Run();
  }
  EXPECT_EQ(peers[1]->Client().CurrentRoom()->name, a.Client().CurrentRoom()->name);
  EXPECT_EQ(a.Client().CurrentRoom()->playerCount, 3);
  a.world->MakeCurrent();
  // Three players in a room of size 8, the count first and the limit second.
  EXPECT_EQ(label.text, "3 / 8");
}

// The scene's notice with its disconnected preset; counts the times it is shown.
struct Notice {
  TimedPopup* panel = nullptr;
  engine::Text* title = nullptr;
  explicit Notice(Peer& peer) {
    peer.world->MakeCurrent();
    engine::GameObject* root = engine::GameObject::Create("Popup");
    // Kept inactive until the fields are filled, so the popup does not wake up with an empty
    // title, message or preset list.
    root->SetActive(false);
    auto& popup = root->AddComponent<UIPopup>();
    engine::GameObject* panelObject = engine::GameObject::Create("Panel");
    panelObject->transform().SetParent(&root->transform(), false);
    panelObject->AddComponent<engine::CanvasGroup>();
    panel = &panelObject->AddComponent<TimedPopup>();
    title = &engine::GameObject::Create("Title")->AddComponent<engine::Text>();
    popup.title = title;
    popup.message = &engine::GameObject::Create("Message")->AddComponent<engine::Text>();
    // "Lost" is the title the tests look for to tell that the disconnected preset was shown.
    popup.popups = {{UIPopup::PopupConfig::Type::DISCONNECTED, "Lost", "offline", false}};
    root->SetActive(true);
  }
};

TEST_P(OnlineRoomTest, ALostConnectionOrAFailedJoinEndsTheStayOnceWithTheDisconnectedNotice) {
  if (Enet()) GTEST_SKIP() << "the in-process server is the one a test can crash and fill";
  Peer& a = AddPeer("A");
  Notice notice(a);
  a.mode->StartOnline();
  Run();
  engine::LogCapture log;
  // The server goes away with the player in a room, so the client notices the loss by itself and
  // no exit is called by the test.
  server.Crash();
  Run();
  EXPECT_FALSE(a.mode->IsStarted());
  EXPECT_EQ(log.Count("OnDisconnectedFromNexo"), 1);
  // Ending the stay cleared the listener, so the failure to connect reaches nobody.
  EXPECT_EQ(log.Count("OnFailedToConnectToNexo"), 0);
  EXPECT_EQ(notice.title->text, "Lost");
  EXPECT_TRUE(notice.panel->gameObject().ActiveSelf());
  // The value of OnlineMode::DISCONNECTED_POPUP_TIME.
  EXPECT_FLOAT_EQ(notice.panel->durationSeconds, 8);

  // A server that makes no rooms: the failed creation ends the stay instead of leaving it
  // connected without a room.
  engine::net::RoomServerOptions full;
  // With no rooms allowed the random join fails first and the creation after it, which leads to
  // OnFailedToJoinRoom.
  full.maxRooms = 0;
  engine::net::InProcessServer noRooms(full);
  // Captures a server local to this test, so the hook must be pointed back at the fixture's server
  // before the test returns.
  DrivoNetwork::connectUsingSettings = [&](engine::net::RoomClient& client) { client.ConnectInProcess(noRooms); };
  // Emptied so that finding "Lost" again proves a second notice and not the text left by the
  // first.
  notice.title->text.clear();
  log.Clear();
  // Also shows that a stay can start again after a lost connection.
  a.mode->StartOnline();
  Run();
  EXPECT_TRUE(log.Contains("OnNexoCreateRoomFailed"));
  EXPECT_EQ(log.Count("OnFailedToJoinRoom"), 1);
  EXPECT_FALSE(a.mode->IsStarted());
  EXPECT_FALSE(a.mode->tempRoom.has_value());
  EXPECT_FALSE(a.Client().IsConnected());
  EXPECT_EQ(notice.title->text, "Lost");
  DrivoNetwork::connectUsingSettings = [this](engine::net::RoomClient& client) { client.ConnectInProcess(server); };
}

// The chat as the online scene holds it on every player: a scene view (id 1), three rows, the
// preview stack and the message field.
struct ChatRig {
  ChatUI* chat = nullptr;
  engine::Transform* preview = nullptr;
  // Hidden popups can remain as children for reuse, so the active ones are counted and not the
  // children.
  int ShownPopups() const {
    int n = 0;
    for (int i = 0; i < preview->ChildCount(); ++i) n += preview->GetChild(i)->gameObject().ActiveSelf();
    return n;
  }
};

// Adds a chat to each peer on top of the room fixture, and so runs over both transports as well.
class OnlineChatTest : public OnlineRoomTest {
 protected:
  void SetUp() override {
    OnlineRoomTest::SetUp();
    // The types are registered before the prefab is built, because its JSON refers to components
    // by type name.
    engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
    RegisterOnlineTypes(engine::TypeRegistry::Global());
    popup = engine::Prefab::FromJson(engine::ParseJson(
        R"({"name": "Popup", "components": [{"type": "ChatMessageHolder"}]})"), "popup");
  }
  ChatRig Rig(Peer& peer) {
    peer.world->MakeCurrent();
    engine::GameObject::Create("BadWordsFilterProxy")->AddComponent<TZ::BadWordsFilter::BadWordsFilterProxy>();
    engine::GameObject* root = engine::GameObject::Create("Chat");
    // Inactive while it is put together, so the chat wakes up in SetActive below with its fields,
    // rows and view in place.
    root->SetActive(false);
    // The same number on every peer, so that a call sent by one chat finds its counterpart in the
    // other worlds.
    root->AddComponent<engine::net::NetworkView>().viewID = 1;
    auto& chat = root->AddComponent<ChatUI>();
    auto child = [&](const char* name) {
      engine::GameObject* go = engine::GameObject::Create(name);
      go->transform().SetParent(&root->transform(), false);
      return go;
    };
    for (const char* row : {"Row0", "Row1", "Row2"}) {
      auto& holder = child(row)->AddComponent<ChatMessageHolder>();
      holder.nickname.Reset(&holder.gameObject().AddComponent<engine::Text>());
      engine::GameObject* line = engine::GameObject::Create("Message");
      // The nickname's Text sits on the row itself, so the message gets a child object for its
      // own.
      line->transform().SetParent(&holder.transform(), false);
      holder.message.Reset(&line->AddComponent<engine::Text>());
    }
    chat.messageField.Reset(&child("Field")->AddComponent<engine::InputField>());
    chat.sendButton.Reset(&child("Send")->AddComponent<engine::Button>());
    chat.newMessagesUI.Reset(&child("Badge")->AddComponent<GUIGroup>());
    chat.newMessagesText.Reset(&child("BadgeText")->AddComponent<engine::Text>());
    ChatRig rig{&chat, &child("Preview")->transform()};
    chat.chatPreviewContainer.Reset(rig.preview);
    // A plain pointer to the fixture's prefab, which outlives the worlds because TearDown clears
    // the peers.
    chat.chatMessagePopupTemplate = popup.get();
    root->SetActive(true);
    // Only begins the stay; the caller has to Run before the chat can reach anyone.
    peer.mode->StartOnline();
    return rig;
  }
  // Sends as a player would, through the field and the chat's own send method. The other peers get
  // the text during the next Run.
  void Say(Peer& peer, ChatRig& rig, const std::string& text) {
    peer.world->MakeCurrent();
    rig.chat->messageField->SetText(text);
    rig.chat->SendChatMessage();
  }
  // The message texts of the visible rows from first to last; rows without a message are expected
  // to be hidden.
  std::vector<std::string> Rows(ChatRig& rig) {
    std::vector<std::string> rows;
    for (auto& holder : rig.chat->chatHolder)
      if (holder->gameObject().ActiveSelf()) rows.push_back(holder->message->text);
    return rows;
  }
  std::unique_ptr<engine::Prefab> popup;
};

TEST_P(OnlineChatTest, MessagesReachEveryoneFilteredAndNewestFirstWithTheBadgeCountingOthers) {
  // The saved game is the process's: each player connects before the next names itself.
  Peer& a = AddPeer("A");
  ChatRig chatA = Rig(a);
  Run(10);
  // The nickname is itself a filtered word, so the same peer checks the filtering of names below.
  Peer& b = AddPeer("idiot");
  ChatRig chatB = Rig(b);
  Run(10);
  a.world->MakeCurrent();
  chatA.chat->OnStarted();
  b.world->MakeCurrent();
  chatB.chat->OnStarted();

  Say(a, chatA, "  hello idiot  ");
  Say(a, chatA, "   ");  // blanks only: not sent, the field still emptied
  EXPECT_EQ(chatA.chat->messageField->GetText(), "");
  EXPECT_FALSE(chatA.chat->sendButton->Interactable());
  Run();
  for (ChatRig* rig : {&chatA, &chatB}) {
    ASSERT_EQ(rig->chat->chatMessages.size(), 1u);
    // The filter keeps the first letter of the word, and the outer blanks are sent as typed.
    EXPECT_EQ(rig->chat->chatMessages[0].message, "  hello i****  ");
  }
  EXPECT_EQ(chatA.chat->newMessages, 0);  // the sender's own message
  EXPECT_EQ(chatB.chat->newMessages, 1);
  EXPECT_EQ(chatA.chat->chatHolder[0]->nickname->text, "A : ");
  EXPECT_FALSE(chatA.chat->chatHolder[0]->nickname->supportRichText);

  for (const char* text : {"2", "3", "4"}) Say(b, chatB, text);
  Run();
  // Four messages have arrived but there are three rows, so the oldest, the greeting, has dropped
  // out.
  EXPECT_EQ(Rows(chatA), (std::vector<std::string>{"4", "3", "2"}));
  EXPECT_EQ(chatA.chat->chatHolder[0]->nickname->text, "i**** : ");
  // The three from B; A's own greeting is not counted.
  EXPECT_EQ(chatA.chat->newMessagesText->text, "3");
  // Five popups at most while collapsed, whatever the pool still holds.
  EXPECT_EQ(chatA.ShownPopups(), 4);
  // Two more bring the total to six, one above the limit of popups shown.
  Say(b, chatB, "5");
  Say(b, chatB, "6");
  Run();
  EXPECT_EQ(chatA.ShownPopups(), 5);

  // Passes both limits: 1 + 3 + 2 + 120 = 126 messages, of which the list keeps 100, and 125
  // unread ones, which the badge shows as "99+".
  for (int i = 0; i < 120; ++i) Say(b, chatB, "spam");
  Run(8);
  EXPECT_EQ(chatA.chat->newMessagesText->text, "99+");
  EXPECT_EQ(chatA.chat->chatMessages.size(), 100u);
  EXPECT_LE(chatA.ShownPopups(), 5);
  a.world->MakeCurrent();
  // Opening the chat counts as reading it, so the count returns to zero and the badge disappears.
  chatA.chat->SetChatVisible(true);
  EXPECT_EQ(chatA.chat->newMessages, 0);
  EXPECT_FALSE(chatA.chat->newMessagesUI->gameObject().ActiveSelf());
}

TEST_P(OnlineChatTest, ArrivalsShowTheNewestFirstWithNamesFilteredAndDrawnAsTyped) {
  Peer& a = AddPeer("A");
  a.world->MakeCurrent();
  engine::GameObject::Create("BadWordsFilterProxy")->AddComponent<TZ::BadWordsFilter::BadWordsFilterProxy>();
  a.world->StepSeconds(0.5f);
  // The Text sits on a child, so the label has to be found by searching below the popup's root.
  auto joined = engine::Prefab::FromJson(engine::ParseJson(
      R"({"name": "Joined", "children": [{"name": "Name", "components": [{"type": "Text"}]}]})"), "joined");
  auto& ui = engine::GameObject::Create("OnlineUI")->AddComponent<OnlineFreeRideUI>();
  ui.container.Reset(&engine::GameObject::Create("Arrivals")->transform());
  ui.playerConnectedPopup = joined.get();
  struct Case {
    const char* nickname;
    const char* shown;
  } cases[] = {{"Max", "Max"}, {"<b>idiot</b>", "<b>i****</b>"}, {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTUVWX"}};
  for (const Case& c : cases) {
    engine::net::NetPlayer player;
    // Set directly on the player, past the nickname validator, as a name from another client could
    // arrive. Markup must then show as plain characters.
    player.nickName = c.nickname;
    ui.OnPlayerConnected(player);
    // The first child is the newest popup, so each turn reads the one just added.
    auto* label = ui.container->GetChild(0)->gameObject().GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, c.shown);
    EXPECT_FALSE(label->supportRichText);
  }
  EXPECT_EQ(ui.container->ChildCount(), 3);
  ui.OnPlayerDisconnected(engine::net::NetPlayer{});  // no template: skipped
  EXPECT_EQ(ui.container->ChildCount(), 3);
}

TEST_P(OnlineChatTest, AMessageNamingAnotherSenderIsDropped) {
  Peer& a = AddPeer("A");
  ChatRig chatA = Rig(a);
  Run(10);
  Peer& b = AddPeer("B");
  ChatRig chatB = Rig(b);
  Run(10);
  const int actorA = a.Client().LocalActorNumber();
  engine::LogCapture log;
  b.world->MakeCurrent();
  // Sent through the client and not through the chat, so that B can put A's number in the message.
  // The target All includes B, which lets both chats be checked for dropping it.
  b.Client().Send(*chatB.chat->GetComponent<engine::net::NetworkView>(), "Chat", engine::net::RpcTarget::All,
                  {engine::net::RpcValue(std::string("I am A")), engine::net::RpcValue(actorA)});
  Run();
  EXPECT_TRUE(chatA.chat->chatMessages.empty());
  EXPECT_TRUE(chatB.chat->chatMessages.empty());
  EXPECT_TRUE(log.Contains("Chat from actor"));
}

// Makes the transport readable in test names; GoogleTest accepts letters, digits and underscores
// there.
const auto kTransportName = [](const ::testing::TestParamInfo<Transport>& info) {
  return info.param == Transport::InProcess ? std::string("InProcess") : std::string("Enet");
};
// Runs each test of the suite once per transport. The spawn test further down is included too,
// because GoogleTest expands the suites when it starts and not at this line.
INSTANTIATE_TEST_SUITE_P(BothTransports, OnlineRoomTest, ::testing::Values(Transport::InProcess, Transport::Enet), kTransportName);
INSTANTIATE_TEST_SUITE_P(BothTransports, OnlineChatTest, ::testing::Values(Transport::InProcess, Transport::Enet), kTransportName);

}  // namespace

namespace {

// Three free spawn points ten metres apart in the current world.
SpawnPoints& ThreePoints() {
  // Built in the current world, so the caller must have made the wanted peer's world current.
  auto& points = engine::GameObject::Create("SpawnPoints")->AddComponent<SpawnPoints>();
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* p = engine::GameObject::Create("P" + std::to_string(i));
    p->transform().SetParent(&points.transform(), false);
    p->transform().SetLocalPosition({10.0f * i, 0, 0});
    // Four wide along x at a spacing of ten, so neighbouring points do not overlap.
    p->AddComponent<engine::BoxCollider>().size = {4, 2, 5};
  }
  return points;
}

}  // namespace

TEST_P(OnlineRoomTest, PlayersJoiningAtOnceStartTheirSpawnSearchAtTheirOwnPoints) {
  Peer& a = AddPeer("A");
  a.mode->StartOnline();
  Run();
  Peer& b = AddPeer("B");
  b.mode->StartOnline();
  Run();
  // Neither car is there yet (as when both join in one moment), so both would take the first free
  // point: each starts at its own.
  std::vector<std::string> picked;
  for (Peer* peer : {&a, &b}) {
    // Asking for the client also makes this peer's world current, and the points below are created
    // there.
    const int actor = peer->Client().LocalActorNumber();
    // Actor numbers in a room start at 1; a zero would make the expected index negative.
    ASSERT_GT(actor, 0);
    TZ::Online::OnlineFreeRideSpawner spawner(&ThreePoints(), engine::LayerMask{1});
    ASSERT_NE(spawner.GetPlayerCarSpawn(), nullptr);
    picked.push_back(spawner.GetPlayerCarSpawn()->gameObject().Name());
    // The start index is the actor number less one, wrapped at three points: actor 1 gets P0,
    // actor 2 gets P1, and actor 4 would be back at P0.
    EXPECT_EQ(picked.back(), "P" + std::to_string((actor - 1) % 3));
  }
  EXPECT_NE(picked[0], picked[1]);
}
