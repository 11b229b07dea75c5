#include "core/scenes/init_controller.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/game_save_manager.h"
#include "core/game_state.h"
#include "core/register_core.h"
#include "core/save_converter.h"
#include "core/scenes/register_core_scenes.h"
#include "engine/assets/scene_manager.h"
#include "engine/widgets/button.h"
#include "engine/widgets/register_widgets.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/platform/game_services.h"
#include "engine/platform/permissions.h"
#include "engine/platform/saved_games.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"
#include "services/register_services.h"
#include "services/social_cloud.h"
#include "services/social_instance.h"

namespace {

using engine::LocalSavedGames;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

GameData Record(std::int64_t firstLaunch, std::int64_t lastSave, int marker) {
  GameData r;
  r.integers.push_back(IntValue("marker", marker));
  r.firstLaunch = firstLaunch;
  r.lastSave = lastSave;
  return r;
}

// Start-up on a real world with the real game services and cloud on their local clients, the
// store on a temporary folder. Times are game seconds since the world began.
class InitControllerTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    RegisterServices(engine::TypeRegistry::Global());
  }
  void TearDown() override {
    world.reset();
    CloudSaveHook::Install({});
    ResetFixture::TearDown();
  }
  // A fresh process: a new world, the platform's clients reset, no local record.
  void Begin() {
    world.reset();
    ResetGame();
    engine::KeyValueStore::Instance().Apply([](engine::KeyValueStore::Batch& b) { b.DeleteKey(GameData::FILE_NAME); });
    world.emplace(FiftyFrames());
    finished.clear();
    loadedAt = failedAt = authAt = resolvedAt = std::nullopt;
    SocialCloud::onGameLoaded.Subscribe([this](std::vector<std::uint8_t>) { loadedAt = Now(); });
    SocialCloud::onLoadingFail.Subscribe([this](SocialCloud::Status) { failedAt = Now(); });
    SocialInstance::onAuthResult.Subscribe([this](bool) { authAt = Now(); });
    GameSaveManager::onConflictResolved.Subscribe([this](const GameData&) { resolvedAt = Now(); });
  }
  void ResetGame() override {
    GameData::Unload();
    engine::LocalGameServices::Instance().Reset();
    LocalSavedGames::Instance().Reset();
    engine::LocalPermissions::Instance().Reset();
  }

  float Now() const { return static_cast<float>(world->time().time); }

  // The start-up scene: the save manager, the game services (which sign in at creation), the
  // policy panel and the controller with its converter.
  InitController& Build(std::vector<AdsMarket> markets = {}) {
    engine::GameObject::Create("GameSaveManager")->AddComponent<GameSaveManager>();
    engine::GameObject::Create("SocialInstance")->AddComponent<SocialInstance>();
    panel = &engine::GameObject::Create("Policy")->AddComponent<GUIGroup>();
    panel->fade = false;
    engine::GameObject* go = engine::GameObject::Create("Init");
    go->SetActive(false);
    go->AddComponent<SaveConverter>();
    auto& init = go->AddComponent<InitController>();
    init.privacyPolicyUI.Reset(panel);
    init.marketsToShowPolicy = std::move(markets);
    init.onLoadingProcessFinished.AddListener([this] { finished.push_back(Now()); });
    go->SetActive(true);
    return init;
  }
  void StepUntil(float seconds) {
    while (Now() < seconds) world->Step();
  }

  static engine::World::Settings FiftyFrames() {
    engine::World::Settings s;
    s.frameTime = 0.02f;
    return s;
  }
  std::optional<engine::World> world;
  engine::LocalGameServices& services = engine::LocalGameServices::Instance();
  LocalSavedGames& slots = LocalSavedGames::Instance();
  GUIGroup* panel = nullptr;
  std::vector<float> finished;
  std::optional<float> loadedAt, failedAt, authAt, resolvedAt;
};

constexpr float kFrame = 0.05f;  // a couple of frames of slack

// Each way through start-up ends in exactly one finished event, at its own time: right after
// the delay without game services, 2 s after the step that settled the saved game otherwise.
TEST_F(InitControllerTest, EveryWayThroughStartUpFinishesOnceAtItsTime) {
  constexpr std::int64_t T = 638'000'000'000'000'000;
  enum class Way { NoServices, Refused, SignedIn, Conflict, CloudFails, CloudUnreadable };
  struct Case {
    const char* name;
    Way way;
    const char* line;
    int marker;  // the record applied: 2 for the cloud's, 0 for the (empty) local one
  };
  const Case cases[] = {
      {"no game services", Way::NoServices, "Game services are not available", 0},
      {"sign-in refused", Way::Refused, "Auth result False", 0},
      {"signed in, no local record", Way::SignedIn, "Local data is empty. Apply cloud data", 2},
      {"signed in, another history", Way::Conflict, "Conflict resolved", 2},
      {"cloud read fails", Way::CloudFails, "Automatic conflict resolution result TimeoutError", 0},
      {"cloud bytes unreadable", Way::CloudUnreadable, "Cannot read the cloud saved game", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Begin();
    const std::vector<std::uint8_t> unreadable = Bytes("{\"integers\":[{\"key\":");
    if (c.way == Way::NoServices) services.SetAvailable(false);
    if (c.way == Way::Refused) services.SetSignInResult(false);
    if (c.way == Way::CloudFails) slots.SetStatus(LocalSavedGames::Call::Open, engine::SavedGameStatus::TimeoutError);
    if (c.way == Way::Conflict) {
      engine::KeyValueStore::Instance().Apply([&](engine::KeyValueStore::Batch& b) {
        b.SetString(GameData::FILE_NAME, GameData::ToJson(Record(T + 7, T + 8, 1)));
      });
      GameData::Unload();
    }
    if (c.way == Way::SignedIn || c.way == Way::Conflict) slots.Store(SocialCloud::SAVE_NAME, Bytes(GameData::ToJson(Record(T, T + 1, 2))), "");
    if (c.way == Way::CloudUnreadable) slots.Store(SocialCloud::SAVE_NAME, unreadable, "");
    engine::LogCapture log;
    const float start = Now();
    Build();
    if (c.way == Way::Conflict) {
      // The player takes 10 s over the dialog; start-up waits for the choice.
      std::optional<GameData> offered;
      GameSaveManager::onConflictDetected.Subscribe([&](const GameData&, const GameData& cloud) { offered = cloud; });
      StepUntil(start + 20);
      ASSERT_TRUE(offered);
      EXPECT_TRUE(finished.empty());
      GameSaveManager::ResolveConflict(*offered);
    }
    StepUntil(Now() + 20);

    ASSERT_EQ(finished.size(), 1u);
    EXPECT_GE(log.Count(c.line), 1);
    const float settled = [&]() -> float {
      switch (c.way) {
        case Way::NoServices: return start + 5 - 2;  // finishing runs at once after the delay
        case Way::Refused: return *authAt;
        case Way::SignedIn:
        case Way::Conflict: return *resolvedAt;
        case Way::CloudFails: return *failedAt;
        case Way::CloudUnreadable: return *loadedAt;
      }
      return 0;
    }();
    EXPECT_NEAR(finished[0], settled + 2, kFrame);
    EXPECT_EQ(GameData::GetInt("marker"), c.marker);
    // The converter ran once at the end: the mark is set and the record stored with it.
    EXPECT_EQ(GameData::GetInt(SaveConverter::VERSION_KEY), SaveConverter::SAVE_VERSION);
    if (c.way == Way::CloudUnreadable) {
      EXPECT_FALSE(resolvedAt);
      EXPECT_EQ(log.Count(engine::LogType::Error, "Cannot read the cloud saved game"), 1);
      EXPECT_EQ(engine::KeyValueStore::Instance().GetString(
                    engine::KeyValueStore::UnreadableKey(GameData::CLOUD_FILE_NAME, 0)),
                std::string(unreadable.begin(), unreadable.end()));
    }
  }
}

// The policy panel shows 2 s after start only on a listed market and until it is accepted
// once; start-up waits for it, a double tap counts once, and the services' own early sign-in
// result does not start loading.
TEST_F(InitControllerTest, PolicyIsAskedOnListedMarketsUntilAcceptedOnce) {
  struct Case {
    const char* name;
    std::vector<AdsMarket> markets;
    bool acceptedBefore;
    bool asked;
  };
  const Case cases[] = {
      {"listed market", {AdsMarket::GooglePlay}, false, true},
      {"market not listed", {AdsMarket::Amazon, AdsMarket::LudoStores}, false, false},
      {"accepted before", {AdsMarket::GooglePlay}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Begin();
    ASSERT_EQ(AdsSettingsV2::Instance()->market, AdsMarket::GooglePlay);
    GameState::SetPrivacyPolicyAccepted(c.acceptedBefore);
    engine::LogCapture log;
    const float start = Now();
    InitController& init = Build(c.markets);
    StepUntil(start + 1.9f);
    EXPECT_FALSE(panel->IsShown());
    StepUntil(start + 2.1f);
    EXPECT_EQ(panel->IsShown(), c.asked);
    if (c.asked) {
      StepUntil(start + 30);
      EXPECT_TRUE(finished.empty());  // waiting for the player, whatever sign-in did meanwhile
      const float accepted = Now();
      init.OnAcceptButtonPressed();
      init.OnAcceptButtonPressed();
      EXPECT_TRUE(GameState::PrivacyPolicyAccepted());
      StepUntil(accepted + 20);
      ASSERT_EQ(finished.size(), 1u);
      EXPECT_GT(finished[0], accepted + 5);
    } else {
      StepUntil(start + 20);
      ASSERT_EQ(finished.size(), 1u);
      EXPECT_FALSE(panel->IsShown());
    }
    EXPECT_EQ(log.Count("Loading save started"), 1);
  }
}

// The shipped start-up scene: the policy panel asks on the shipped market, its accept button
// ends the step, and the finished event opens the main menu.
TEST_F(InitControllerTest, ShippedSceneAsksThePolicyThenOpensTheMenu) {
  Begin();
  engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
  RegisterCoreTypes(engine::TypeRegistry::Global());
  RegisterCoreScenesTypes(engine::TypeRegistry::Global());
  ASSERT_TRUE(engine::SceneManager::LoadScene("startup"));
  StepUntil(Now() + 2.1f);
  engine::GameObject* policy = engine::GameObject::Find("Canvas/PrivacyPolicy/Panel");
  ASSERT_NE(policy, nullptr);
  EXPECT_TRUE(policy->ActiveInHierarchy());
  engine::GameObject* accept = engine::GameObject::Find("Canvas/PrivacyPolicy/Panel/Accept");
  ASSERT_NE(accept, nullptr);
  accept->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(GameState::PrivacyPolicyAccepted());
  for (int i = 0; i < 20 * 50 && engine::SceneManager::GetActiveScene().name != "main_menu"; ++i) world->Step();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "main_menu");
}

}  // namespace
