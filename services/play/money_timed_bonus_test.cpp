/*
 * Plays the daily bonus from a menu scene built as JSON, with a local time server and a clock the
 * tests set. A test sets the clock, stores an earlier claim where it needs one, and calls Open,
 * which builds a new world, loads the scene and runs three seconds. Run moves the world and the
 * clock together, so after Open the clock stands three seconds past the value that was set. Cards
 * are pressed through their buttons, and the results are read from the controller, the player's
 * stores and the log.
 */
#include "services/play/money_timed_bonus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_data.h"
#include "core/gui_group.h"
#include "core/player_coins.h"
#include "core/register_core_ui.h"
#include "driving/engine_ui_settings.h"
#include "engine/assets/scene_manager.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/register_widgets.h"
#include "engine/widgets/text.h"
#include "services/internet_time_test_support.h"
#include "services/play/register_services_play.h"
#include "services/register_services.h"
#include "services/timed_bonus_controller.h"
#include "services/twenty_min_bonus_controller.h"

namespace {

using bonus_test::At;
// One second in the ticks the test clock counts in; Run adds half of this per step.
constexpr std::int64_t kSecond = bonus_test::TICKS_PER_SECOND;

// The daily bonus as the main menu carries it: the panel, the window with seven cards (coins 500,
// 1000, 2000, blueprints 2, 3, canisters 1, 2) and the twenty-minute menu beside it.
std::string MenuScene() {
  const char* kinds[] = {"MoneyTimedBonus", "MoneyTimedBonus", "MoneyTimedBonus", "BlueprintTimedBonus",
                         "BlueprintTimedBonus", "CanisterTimedBonus", "CanisterTimedBonus"};
  // Runs parallel to kinds: index i describes the card of day i + 1, so both arrays need seven
  // entries in the same order.
  const int amounts[] = {500, 1000, 2000, 2, 3, 1, 2};
  std::string cards;
  for (int i = 0; i < 7; ++i) {
    // The scene refers to objects by path, so this must match the nesting written below: i = 0
    // gives "TimedBonus/Window/Card1".
    const std::string path = "TimedBonus/Window/Card" + std::to_string(i + 1);
    // The comma goes before each card except the first, which keeps the joined list valid JSON.
    // The card's kind is written twice, as its component type and as the target of the button's
    // onClick, and the two must agree.
    cards += std::string(i ? "," : "") + R"({"name": "Card)" + std::to_string(i + 1) + R"(", "components": [{"type": ")" +
             kinds[i] + R"(", "money": )" + std::to_string(amounts[i]) + R"(, "moneyTextFormatID": "+{0}",
               "dayTextFormatID": "Day {0}", "earn": ")" + path + R"(/Earn", "earned": ")" + path + R"(/Earned",
               "dayText": ")" + path + R"(/Day", "moneyText": ")" + path + R"(/Money"}],
             "children": [{"name": "Earn", "components": [{"type": "Button", "onClick": [{"target": ")" + path +
             R"(", "component": ")" + kinds[i] + R"(", "method": "Earn"}]}]}, {"name": "Earned"},
               {"name": "Day", "components": [{"type": "Text"}]}, {"name": "Money", "components": [{"type": "Text"}]}]})";
  }
  return R"({"objects": [
  {"name": "Bonus", "components": [{"type": "TwentyMinBonusController"}]},
  {"name": "TwentyMin", "components": [{"type": "TwentyMinMenu"}]},
  {"name": "TimedBonus", "components": [{"type": "TimedBonusController", "mainUI": "TimedBonus/Window", "panelUI": "TimedBonus/Panel",
      "buttonUI": "TimedBonus/Panel/Button", "loadUI": "TimedBonus/Panel/Load", "lockedUI": "TimedBonus/Panel/Locked",
      "unlockedUI": "TimedBonus/Panel/Unlocked", "noConnection": "TimedBonus/Panel/NoConnection",
      "timeText": "TimedBonus/Panel/Locked/Time", "loadingPanel": "TimedBonus/Loading"}],
   "children": [
    {"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "GUIGroup", "fade": false}],
     "children": [{"name": "Button"}, {"name": "Load"}, {"name": "Locked", "children": [{"name": "Time", "components": [{"type": "Text"}]}]},
                  {"name": "Unlocked"}, {"name": "NoConnection", "active": false}]},
    {"name": "Window", "active": false, "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "GUIGroup", "fade": false}],
     "children": [)" + cards + R"(]},
    {"name": "Loading", "active": false}]}
]})";
}

class DailyBonusTest : public engine::testing::ResetFixture {
 protected:
  // The scene names its components by type string, so the types have to be registered before Open
  // loads it.
  void SetUp() override {
    ResetFixture::SetUp();
    engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
    RegisterCoreUiTypes(engine::TypeRegistry::Global());
    RegisterServices(engine::TypeRegistry::Global());
    RegisterServicesPlayTypes(engine::TypeRegistry::Global());
  }
  void ResetGame() override { GameData::Unload(); }

  // Opens the menu with what is stored and waits for its time.
  void Open() {
    // Destroys the old world before the new one is built; assigning alone would have both alive
    // for a moment.
    world.reset();
    engine::World::Settings settings;
    // A frame lasts half a second, and the cap on the frame time is equal to it so that the whole
    // half second counts.
    settings.frameTime = 0.5f;
    settings.maximumDeltaTime = 0.5f;
    world = std::make_unique<engine::World>(settings);
    GameData::Load();
    ASSERT_NE(engine::SceneManager::LoadSceneFile(scene.Write("menu.json", MenuScene())), nullptr);
    controller = engine::GameObject::Find("TimedBonus")->GetComponent<TimedBonusController>();
    // Six steps, enough for the time request to be answered and a card to be unlocked.
    Run(3);
  }
  // The stage is the index of the next card to claim: a stored 2 means cards 0 and 1 are taken.
  void Store(std::int64_t claimDay, int stage) {
    GameData::Load();
    TimedBonusController::SetLastBonusTime(claimDay);
    TimedBonusController::SetBonusStage(stage);
  }
  void Run(float seconds) {
    // Two steps per second, rounded to the nearest: 1.5 seconds give 3 steps.
    for (int i = 0, n = static_cast<int>(seconds * 2 + 0.5f); i < n; ++i) {
      world->Step();
      // Moved after the step, so a step still sees the time from before it.
      clock.now += kSecond / 2;
    }
  }
  TimedBonusStage& Card(int i) { return *controller->stages[static_cast<std::size_t>(i)]; }
  // The card shown as available, or -1.
  int AvailableCard() {
    // Returns the lowest available index.
    for (int i = 0; i < 7; ++i)
      if (Card(i).Available()) return i;
    return -1;
  }
  bool Shown(const engine::Ref<engine::GameObject>& panel) { return panel->ActiveSelf(); }
  // Clicking the real button also covers the scene's onClick link to Earn.
  void Press(int card) { ASSERT_TRUE(Card(card).earn->GetComponent<engine::Button>()->Click()); }

  engine::testing::TempDir scene;
  bonus_test::TimeServer clock;
  // Declared after the scene directory and the time server, so it is destroyed before them.
  std::unique_ptr<engine::World> world;
  // Points into the current world; Open replaces it along with that world.
  TimedBonusController* controller = nullptr;
};

// With nothing stored the row starts at card 0, and a second press before the answer must not pay
// again.
TEST_F(DailyBonusTest, AFirstClaimPaysDayOneOnceAndStoresTheDay) {
  clock.now = At(2022, 1, 5, 12);
  bonus_test::LogLines log;
  Open();
  EXPECT_EQ(log.Count("Unlock stage 0"), 1);
  EXPECT_EQ(AvailableCard(), 0);
  EXPECT_TRUE(controller->mainUI->IsShown());
  EXPECT_TRUE(Shown(controller->unlockedUI));
  EXPECT_EQ(Card(1).GetComponent<MoneyTimedBonus>()->moneyText->text, "+1.000");
  EXPECT_EQ(Card(2).dayText->text, "Day 3");
  const int coins = PlayerCoins::Coins();
  const int requests = clock.server.RequestCount();
  Press(0);
  Press(0);
  Run(2);
  // One payment of 500 for two presses.
  EXPECT_EQ(PlayerCoins::Coins(), coins + 500);
  EXPECT_EQ(clock.server.RequestCount(), requests + 2);
  // The claim is stored as the start of its day, although it was made at noon.
  EXPECT_EQ(GameData::GetLong("-676987505"), At(2022, 1, 5));
  EXPECT_EQ(GameData::GetInt("1947983038"), 1);
  // Written to the store with the claim.
  EXPECT_NE(engine::KeyValueStore::Instance().GetString(GameData::FILE_NAME).find("-676987505"), std::string::npos);
  EXPECT_FALSE(controller->mainUI->IsShown());
  EXPECT_TRUE(Shown(controller->lockedUI));
  EXPECT_EQ(AvailableCard(), -1);
  EXPECT_TRUE(Card(0).Earned());
}

TEST_F(DailyBonusTest, TheRowGoesOnAfterADayAndStartsOverAfterAMiss) {
  const std::int64_t D = At(2022, 1, 5);
  struct Case {
    std::int64_t claimDay;
    int stage;
    std::int64_t now;
    int unlocked;
    std::string timer;
  };
  // D is the claimed day. With stage 2, one day later unlocks card 2, while two days later starts
  // over at card 0. Stored stages outside the row are clamped: -3 to 0 and 9 to 6. In the last
  // case the claim lies on the day after D, so the next card is due 48 hours after D; read at
  // 18:00 on D, that leaves 30 hours.
  const Case cases[] = {{D, 2, D + InternetTime::TICKS_PER_DAY + 3600 * kSecond, 2, ""},
                        {D, 2, D + 2 * InternetTime::TICKS_PER_DAY + 3600 * kSecond, 0, ""},
                        {D, -3, D + InternetTime::TICKS_PER_DAY, 0, ""},
                        {D, 9, D + InternetTime::TICKS_PER_DAY, 6, ""},
                        // Read two seconds after the request.
                        {D + InternetTime::TICKS_PER_DAY, 2, D + (18 * 3600 - 2) * kSecond, -1, "30:00:00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    Store(c.claimDay, c.stage);
    clock.now = c.now;
    Open();
    EXPECT_EQ(AvailableCard(), c.unlocked);
    // Cards before the available one count as earned. When none is available the stored stage
    // gives the number, 2 in the last case.
    const int earned = c.unlocked >= 0 ? c.unlocked : c.stage;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Card(i).Earned(), i < earned);
    if (!c.timer.empty()) {
      EXPECT_EQ(controller->timeText->text, c.timer);
    }
  }
}

// A claim of stage 3 the day before makes card 3 available: cards 0 to 2 are grey, 3 is green and
// the later ones white.
TEST_F(DailyBonusTest, ACardsColoursFollowTheRowAndTheNextDayUnlocksPastMidnight) {
  Store(At(2022, 1, 4), 3);
  clock.now = At(2022, 1, 5, 12);
  Open();
  ASSERT_EQ(AvailableCard(), 3);
  // Gives the labels time to fade; the colour they reach is then compared with a small tolerance.
  Run(2);
  for (int i = 0; i < 7; ++i) {
    const engine::Color want = i < 3 ? engine::Color::grey : i == 3 ? engine::Color::green : engine::Color::white;
    EXPECT_EQ(Card(i).TextColor(), want) << i;
    EXPECT_NEAR(Card(i).dayText->color.g, want.g, 0.01f) << i;
  }
  EXPECT_TRUE(Card(3).earn->ActiveSelf());
  EXPECT_FALSE(Card(4).earn->ActiveSelf());
  const int canisters = EngineUISettings::GetReserveFuel(EngineType::Petrol);
  // Reuses the running world: the controller is switched off and on around the clock change, so it
  // starts again with stage 5, the first canister card.
  Store(At(2022, 1, 4), 5);
  controller->gameObject().SetActive(false);
  clock.now = At(2022, 1, 5, 23, 59, 57);
  controller->gameObject().SetActive(true);
  Run(1.5f);
  ASSERT_EQ(AvailableCard(), 5);
  clock.now = At(2022, 1, 5, 23, 59, 59);
  const int requests = clock.server.RequestCount();
  Press(5);  // claimed at 23:59:59
  // Two steps bring the clock to midnight, but the next card is not yet available when this
  // returns.
  Run(1);
  EXPECT_EQ(clock.server.RequestCount(), requests + 1);
  EXPECT_EQ(EngineUISettings::GetReserveFuel(EngineType::Petrol), canisters + 1);
  EXPECT_EQ(AvailableCard(), -1);
  // Created after the claim, so only the unlock that follows midnight is counted.
  bonus_test::LogLines log;
  Run(2);
  EXPECT_EQ(log.Count("Unlock stage 6"), 1);
  EXPECT_EQ(AvailableCard(), 6);
}

// Starts with a failing server, lets it recover, then fails it again between unlock and claim.
TEST_F(DailyBonusTest, WithoutATimeNothingCanBeClaimed) {
  clock.server.AnswerWith(engine::LocalTimeServer::Answer::ServerError);
  Open();
  // Only the daily bonus's requests are counted.
  engine::GameObject::Find("TwentyMin")->SetActive(false);
  EXPECT_TRUE(Shown(controller->noConnection));
  EXPECT_FALSE(Shown(controller->buttonUI));
  const int first = clock.server.RequestCount();
  // One retry per four seconds: one more request after four, two after eight.
  Run(4);
  EXPECT_EQ(clock.server.RequestCount(), first + 1);
  Run(4);
  EXPECT_EQ(clock.server.RequestCount(), first + 2);
  // The next retry succeeds and unlocks the first card without opening the menu again.
  clock.server.AnswerWith(engine::LocalTimeServer::Answer::Date);
  Run(4);
  ASSERT_EQ(AvailableCard(), 0);
  // The time server goes away between the unlock and the claim.
  clock.server.AnswerWith(engine::LocalTimeServer::Answer::ServerError);
  const int coins = PlayerCoins::Coins();
  // The claim needs a time of its own, so a card already unlocked pays nothing here and the window
  // closes.
  Press(0);
  Run(1);
  EXPECT_EQ(PlayerCoins::Coins(), coins);
  EXPECT_FALSE(controller->mainUI->IsShown());
  EXPECT_TRUE(Shown(controller->noConnection));
}

TEST_F(DailyBonusTest, TheFirstDueTickAsksTheTwentyMinuteMenuOnce) {
  int queries = 0;
  Store(At(2022, 1, 5), 1);
  // Open uses three seconds, leaving the clock at 23:59:57 with the next card due at midnight.
  clock.now = At(2022, 1, 5, 23, 59, 54);
  Open();
  // Subscribed after Open, so anything raised during loading is not counted.
  TwentyMinBonusController::onCatchTime.Subscribe([&](TwentyMinMenu::TwentyBonusStates) { ++queries; });
  // Reaches 23:59:58, still before the card is due.
  Run(1);
  EXPECT_EQ(queries, 0);
  Run(6);  // past midnight, and the query's answer
  EXPECT_EQ(queries, 1);
  // Ten more seconds past the due time must not ask again.
  Run(10);
  EXPECT_EQ(queries, 1);
}

}  // namespace
