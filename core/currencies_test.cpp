/*
 * Tests the coin and blueprint balances from their stored text up to the display and the shop.
 * Each test starts from freshly loaded game data, so balances begin at the new-game defaults of
 * 5000 coins and 5 blueprints unless a test sets them. Changes go through the static balance
 * methods, and the results are read back as balances, change events, log entries, popups or played
 * clips. The display and shop tests also build small object trees by hand.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/encoded_amount.h"
#include "core/game_data.h"
#include "core/global_audio_system.h"
#include "core/gui_group.h"
#include "core/player_blueprints.h"
#include "core/player_coins.h"
#include "core/prefab_pool.h"
#include "core/register_core_services.h"
#include "core/shop_behaviour.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/register_audio.h"
#include "engine/log/debug.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

using engine::GameObject;

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

class CurrenciesTest : public engine::testing::ResetFixture {
 protected:
  // The types are registered and the game data loaded after the base fixture's own set-up, so each
  // test body finds both ready.
  void SetUp() override {
    ResetFixture::SetUp();
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    RegisterCoreServices(engine::TypeRegistry::Global());
    GameData::Load();
  }
  void ResetGame() override { GameData::Unload(); }
  engine::World world;
};

TEST_F(CurrenciesTest, AmountsAreStoredAsBase64OfLittleEndianInt32) {
  EXPECT_EQ(EncodedAmount::Encode(5000), "iBMAAA==");
  EXPECT_EQ(EncodedAmount::Encode(5), "BQAAAA==");
  EXPECT_EQ(EncodedAmount::Encode(0), "AAAAAA==");
  for (std::int32_t v : {0, 1, -1, 5000, kMax, std::numeric_limits<std::int32_t>::min()})
    EXPECT_EQ(EncodedAmount::Decode(EncodedAmount::Encode(v)), v);
  // A stored amount is exactly four bytes. "AAA=" holds two and "AAAA" three, so both are refused
  // although they are well-formed Base64.
  for (const char* bad : {"", "AAA=", "not base64!", "AAAA", "A==="}) EXPECT_FALSE(EncodedAmount::Decode(bad)) << bad;
}

TEST_F(CurrenciesTest, NewGameDefaultsAndTheEntryAppearsWithTheFirstChange) {
  EXPECT_EQ(PlayerCoins::Coins(), 5000);
  EXPECT_EQ(PlayerBlueprints::Blueprints(), 5);
  EXPECT_EQ(PlayerBlueprints::BlueprintChance(), 0);
  // Reading the defaults writes nothing; the entry is created by the first change, which starts
  // from the default: 5000 + 1 = 5001.
  EXPECT_FALSE(GameData::HasKey(PlayerCoins::PREFS_COINS_TAG));
  EXPECT_EQ(PlayerCoins::PREFS_COINS_TAG, "929481820");
  PlayerCoins::AddCoins(1, false);
  EXPECT_EQ(GameData::GetString(PlayerCoins::PREFS_COINS_TAG), EncodedAmount::Encode(5001));
}

// GetCoins and GetBlueprints take an amount away and answer whether they could; a refused charge
// leaves the balance as it was and raises no event.
TEST_F(CurrenciesTest, BalancesNeverReadBelowZeroAndChargesThatDoNotFitChangeNothing) {
  PlayerCoins::SetCoins(-300);
  EXPECT_EQ(PlayerCoins::Coins(), 0);
  PlayerCoins::SetCoins(100);
  int events = 0;
  int token = PlayerCoins::onCoinsChange.Subscribe([&](std::int32_t) { ++events; });
  EXPECT_FALSE(PlayerCoins::GetCoins(101));
  EXPECT_FALSE(PlayerCoins::GetCoins(-50));  // a negative charge would be a gift
  EXPECT_EQ(PlayerCoins::Coins(), 100);
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(PlayerCoins::GetCoins(100));
  EXPECT_EQ(PlayerCoins::Coins(), 0);
  // Adding 0 is not a change: the single event counted below comes from the charge of 100.
  PlayerCoins::AddCoins(0, true);
  EXPECT_EQ(events, 1);
  PlayerCoins::onCoinsChange.Unsubscribe(token);

  PlayerBlueprints::SetBlueprints(3);
  EXPECT_FALSE(PlayerBlueprints::GetBlueprints(4));
  EXPECT_FALSE(PlayerBlueprints::GetBlueprints(-1));
  EXPECT_TRUE(PlayerBlueprints::GetBlueprints(3));
  EXPECT_EQ(PlayerBlueprints::Blueprints(), 0);
}

// The balance may be read every frame, so a damaged entry must not fill the log with one error per
// read.
TEST_F(CurrenciesTest, AnUnreadableAmountReadsAsTheDefaultAndIsLoggedOncePerText) {
  engine::LogCapture log;
  GameData::SetString(PlayerCoins::PREFS_COINS_TAG, "damaged coins, first text");
  for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(PlayerCoins::Coins(), 5000);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Cannot read stored amount " + PlayerCoins::PREFS_COINS_TAG), 1);
  GameData::SetString(PlayerCoins::PREFS_COINS_TAG, "damaged coins, second text");
  for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(PlayerCoins::Coins(), 5000);
  GameData::SetString(PlayerBlueprints::PREFS_BLUEPRINTS_TAG, "damaged coins, first text");
  EXPECT_EQ(PlayerBlueprints::Blueprints(), 5);
  // Two coin texts and one blueprint text make three. The blueprint text equals the first coin
  // text but is still reported, because it stands under another key.
  EXPECT_EQ(log.Count(engine::LogType::Error, "Cannot read stored amount"), 3);
}

TEST_F(CurrenciesTest, AdditionsSaturateInsteadOfWrapping) {
  struct Case {
    std::int32_t start, add, expected;
  };
  // The sums that would pass the largest value stop at it, and those below zero read as 0. For
  // example, 50 - 1000 gives 0, while 10 + 5 is left alone at 15.
  for (Case c : {Case{kMax - 10, 100, kMax}, Case{kMax, kMax, kMax}, Case{50, -1000, 0},
                 Case{50, std::numeric_limits<std::int32_t>::min(), 0}, Case{10, 5, 15}}) {
    PlayerCoins::SetCoins(c.start);
    PlayerCoins::AddCoins(c.add, false);
    EXPECT_EQ(PlayerCoins::Coins(), c.expected) << c.start << " + " << c.add;
    PlayerBlueprints::SetBlueprints(c.start);
    PlayerBlueprints::AddBlueprints(c.add, false);
    EXPECT_EQ(PlayerBlueprints::Blueprints(), c.expected);
  }
}

TEST_F(CurrenciesTest, FormatGroupsDigitsWithDots) {
  struct Case {
    std::int32_t amount;
    const char* text;
  };
  // Zero gives an empty text, not "0"; the minus sign stays outside the grouping.
  for (Case c : {Case{1234567, "1.234.567"}, Case{950, "950"}, Case{0, ""}, Case{-1500, "-1.500"}, Case{1000, "1.000"}})
    EXPECT_EQ(PlayerMoney::Format(c.amount), c.text) << c.amount;
}

// Each miss adds 10 to the extra chance and a drop sets it back to 0. The roll is from 0 to 100,
// and a drop needs mission chance plus extra to be at least the roll.
TEST_F(CurrenciesTest, BlueprintDropRollsAgainstMissionPlusExtraChance) {
  engine::Random::Generator rng(1234);
  int drops = 0;
  for (int i = 0; i < 200; ++i) {
    // Copying the generator shows the coming roll without using it up, so the expected outcome can
    // be worked out before the real call.
    engine::Random::Generator peek = rng;  // the same next roll
    const int r = peek.Range(0, 101);
    const std::int32_t extra = PlayerBlueprints::BlueprintChance();
    const bool drop = PlayerBlueprints::BlueprintDrop(25, rng);
    ASSERT_EQ(drop, 25 + extra >= r);
    EXPECT_EQ(PlayerBlueprints::BlueprintChance(), drop ? 0 : extra + 10);
    drops += drop;
  }
  // After eight misses in a row the extra is 80, and 25 + 80 = 105 beats every roll. A drop is
  // therefore certain within nine tries.
  EXPECT_GT(drops, 0);
  EXPECT_LT(drops, 200);

  // After three misses a 25 % mission rolls against 55.
  PlayerBlueprints::SetBlueprintChance(30);
  // Equal seeds give equal rolls, so b tells what a will produce.
  engine::Random::Generator a(7), b(7);
  EXPECT_EQ(PlayerBlueprints::BlueprintDrop(25, a), 55 >= b.Range(0, 101));
}

TEST_F(CurrenciesTest, DisplaysPublishTheBalanceAndShowSignedPopups) {
  auto popup = engine::Prefab::FromJson(
      engine::ParseJson(R"({"name": "Popup", "children": [{"name": "Label", "components": [{"type": "Text"}]}]})"),
      "popup");
  engine::TypeRegistry::Global().Register<engine::Text>("Text");
  GameObject* container = GameObject::Create("Popups");
  GameObject* go = GameObject::Create("CoinsDisplay");
  // The object stays inactive while its fields and listeners are set, so that activation already
  // finds them and publishes the first balance to them.
  go->SetActive(false);
  auto& display = go->AddComponent<PlayerCoins>();
  display.addMoneyPopup = display.getMoneyPopup = popup.get();
  display.popupContainer.Reset(&container->transform());
  std::vector<std::string> shown;
  std::vector<int> changes;
  display.onMoneyUpdate.AddListener([&](std::string s) { shown.push_back(s); });
  display.onMoneyChanged.AddListener([&](int v) { changes.push_back(v); });
  go->SetActive(true);
  EXPECT_EQ(shown.back(), "5.000");

  PlayerCoins::AddCoins(1, false);
  ASSERT_EQ(container->transform().ChildCount(), 1);
  EXPECT_EQ(container->transform().GetChild(0)->GetComponentInChildren<engine::Text>()->text, "+1");
  EXPECT_TRUE(PlayerCoins::GetCoins(1500));
  EXPECT_EQ(container->transform().GetChild(0)->GetComponentInChildren<engine::Text>()->text, "-1.500");
  // 5000 + 1 - 1500 = 3501.
  EXPECT_EQ(shown.back(), "3.501");
  EXPECT_EQ(changes, (std::vector<int>{1, -1500}));
  world.StepSeconds(2);
  EXPECT_EQ(container->transform().ChildCount(), 0);  // back in the pool
  go->SetActive(false);
  PlayerCoins::AddCoins(5, false);
  // An inactive display no longer listens: the balance changed, but the two earlier entries remain
  // the only ones.
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(CurrenciesTest, SpendingPlaysTheSpendClipOnTheInterfaceSource) {
  PlayerCoins::AddCoins(-10, true);
  auto* gui = GlobalAudioSystem::Instance()->guiSource.Get();
  ASSERT_EQ(gui->OneShots().size(), 1u);
  EXPECT_EQ(gui->OneShots()[0].clip, GlobalAudioSystemConfig::Instance()->spendMoneyClip);
  PlayerBlueprints::AddBlueprints(1, false);
  // With the flag false no clip is played, so the count stays at the one from the spending.
  EXPECT_EQ(gui->OneShots().size(), 1u);
}

TEST_F(CurrenciesTest, ShopOpensOnTheTabAndRewardsOnlyAWatchedVideo) {
  ShopBehaviour::Show(ShopBehaviour::OpenAction::ShowCoins);  // no shop: nothing

  GameObject* shopGo = GameObject::Create("Shop");
  // Kept inactive until the panel and the tab are assigned, since activation hides the panel and
  // makes this shop the current instance.
  shopGo->SetActive(false);
  GameObject* panel = GameObject::Create("Panel");
  panel->transform().SetParent(&shopGo->transform());
  auto& gui = panel->AddComponent<GUIGroup>();
  auto& coinsTab = GameObject::Create("CoinsTab")->AddComponent<engine::Toggle>();
  coinsTab.SetIsOn(false);
  auto& shop = shopGo->AddComponent<ShopBehaviour>();
  shop.gui.Reset(&gui);
  shop.coinsTabToggle.Reset(&coinsTab);
  shopGo->SetActive(true);
  EXPECT_FALSE(panel->ActiveSelf());
  ASSERT_EQ(ShopBehaviour::Instance(), &shop);

  GameObject* coinsDisplay = GameObject::Create("Coins");
  // The display has no reference to the shop; it opens the current instance, with the coins tab
  // selected.
  coinsDisplay->AddComponent<PlayerCoins>().OpenMarket();
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_TRUE(coinsTab.IsOn());

  bool watched = false;
  std::vector<std::string> sent;
  // Stands in for the advert: the reward callback runs only when the video counts as watched.
  ShopBehaviour::SetRewardedAdPlayer([&](std::function<void()> onRewarded) {
    if (watched) onRewarded();
  });
  ShopBehaviour::SetAnalyticsSender([&](const char* e) { sent.push_back(e); });
  shop.ShowCoinsRewardedAd(200);  // skipped
  EXPECT_EQ(PlayerCoins::Coins(), 5000);
  watched = true;
  shop.ShowCoinsRewardedAd(200);
  shop.ShowBlueprintsRewardedAd(2);
  EXPECT_EQ(PlayerCoins::Coins(), 5200);
  EXPECT_EQ(PlayerBlueprints::Blueprints(), 7);
  // One event for each of the two watched videos and none for the skipped one.
  EXPECT_EQ(sent, (std::vector<std::string>{"watch_rewarded_ad", "watch_rewarded_ad"}));
  EXPECT_TRUE(GameData::HasLocalSave());
  // Both callbacks are held statically and refer to locals of this test, so they are cleared
  // before those locals go out of scope.
  ShopBehaviour::SetRewardedAdPlayer({});
  ShopBehaviour::SetAnalyticsSender({});

  shopGo->SetActive(false);
  EXPECT_EQ(ShopBehaviour::Instance(), nullptr);
  ShopBehaviour::Show(ShopBehaviour::OpenAction::ShowCoins);
}

}  // namespace
