/*
 * Checks the refuel dialog against real tanks, stock counts, a shop and a local ad network. The
 * fixture extends GasolineTest with builders for a display with its dialog and for a closed shop,
 * and records each refuel event in refuels. The tests run tables of cases: each opens the dialog
 * with Show, and the refuelling ones then press a button, step the world and compare the tank's
 * level and the events.
 */
#include "driving/gasoline_refuel_dialog.h"

#include <gtest/gtest.h>

#include "core/global_events.h"
#include "core/gui_group.h"
#include "core/localization_settings.h"
#include "core/shop_behaviour.h"
#include "core/system_language.h"
#include "core/text_localization_manager.h"
#include "driving/engine_ui_settings.h"
#include "driving/gasoline_test_support.h"
#include "driving/gasoline_ui.h"
#include "engine/widgets/image.h"
#include "engine/widgets/register_widgets.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "services/local_ad_network.h"
#include "services/register_services.h"

namespace {

using engine::GameObject;
using LocalizationWizard::LocalizationSettings;
using LocalizationWizard::TextLocalizationManager;
using engine::Text;

class RefuelDialogTest : public GasolineTest {
 protected:
  void SetUp() override {
    GasolineTest::SetUp();
    engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
    RegisterServices(engine::TypeRegistry::Global());
    DeviceLanguage::Set(SystemLanguage::English);
    // Keeps the events in a list and not in a flag, so a refuel announced twice fails the
    // comparison as well as one that is missing.
    GlobalEvents::onRefuel.Subscribe([this](GlobalEvents::RefuelType type) { refuels.push_back(type); });
  }
  void TearDown() override {
    // The next result is set through a static call and could outlast this test, so a case that
    // asked for Skipped must not leave it behind for later ones.
    LocalAdNetwork::SetNextResult(RewardedVideoResult::Completed);
    GasolineTest::TearDown();
  }

  /// The fuel display showing `shown` and its dialog, closed, as the in-car display holds them.
  struct Display {
    GasolineUI* ui;
    GasolineRefuelDialog* dialog;
  };
  static Text& Label(const char* name, GameObject& parent) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetParent(&parent.transform(), false);
    return go->AddComponent<Text>();
  }
  // A null argument gives a display without a tank, the state in which the dialog must close
  // without spending anything.
  Display MakeDisplay(Gasoline* shown) {
    GameObject* fuel = GameObject::Create("Fuel");
    auto& ui = fuel->AddComponent<GasolineUI>();
    ui.gasoline = shown;
    GameObject* box = GameObject::Create("RefuelDialog");
    // Inactive from the start, so the dialog begins closed and is wired before Show activates it;
    // IsShown reads this same flag.
    box->SetActive(false);
    box->AddComponent<GUIGroup>();
    auto& dialog = box->AddComponent<GasolineRefuelDialog>();
    dialog.ui = &ui;
    dialog.defaultTitleText = &Label("DefaultTitle", *box);
    dialog.defaultTitle = &dialog.defaultTitleText->gameObject();
    dialog.outOfFuelTitleText = &Label("OutOfFuelTitle", *box);
    dialog.outOfFuelTitle = &dialog.outOfFuelTitleText->gameObject();
    // The two images and the canister button are left unset. Show checks each image before use, so
    // the texts can be tested without them.
    dialog.canisterCountText = &Label("Count", *box);
    dialog.messageText = &Label("Message", *box);
    return {&ui, &dialog};
  }
  /// A closed shop on its coins tab.
  struct Shop {
    GUIGroup* gui;
    engine::Toggle* canisterTab;
  };
  // The shop's object is activated after its panel and toggle are assigned, so code that runs on
  // activation finds both. The panel is then hidden, and a panel seen later means that the dialog
  // opened the shop.
  static Shop MakeShop() {
    GameObject* go = GameObject::Create("Shop");
    go->SetActive(false);
    GameObject* panel = GameObject::Create("Panel");
    panel->transform().SetParent(&go->transform(), false);
    auto& gui = panel->AddComponent<GUIGroup>();
    auto& shop = go->AddComponent<ShopBehaviour>();
    shop.gui = &gui;
    shop.canisterTabToggle = &GameObject::Create("CanisterTab")->AddComponent<engine::Toggle>();
    // Starts off, so finding it on after UseCanister shows that the canister page was chosen and
    // not just any page of the shop.
    shop.canisterTabToggle->SetIsOnWithoutNotify(false);
    go->SetActive(true);
    gui.SetVisibleInsant(false);
    return {&gui, shop.canisterTabToggle.Get()};
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }

  std::vector<GlobalEvents::RefuelType> refuels;
};

// Each row checks the level, both stocks, the events, the shop and the dialog together, so a
// canister lost without fuel or fuel given without a canister fails.
TEST_F(RefuelDialogTest, ACanisterIsSpentOnlyOnATankThatTakesIt) {
  // Inside this test the name Tank means this enum and hides the global class Tank.
  enum class Tank { Shown, Disabled, None };
  struct Case {
    const char* name;
    Tank tank;
    bool electric;
    int stock;
    float level;
    float levelAfter;
    int stockAfter;
    bool refuelled, shop, closed;
  };
  // In the first row stock 1 drops to 0 and level 0.1 rises to 1. With no stock the shop opens and
  // the dialog stays. With neither tank nor stock the shop stays shut, because UseCanister looks
  // at the tank before the stock.
  const Case cases[] = {
      {"stock 1 at 0.1", Tank::Shown, false, 1, 0.1f, 1, 0, true, false, true},
      {"battery of an electric car", Tank::Shown, true, 2, 0.4f, 1, 1, true, false, true},
      {"no stock", Tank::Shown, false, 0, 0.1f, 0.1f, 0, false, true, false},
      {"no tank", Tank::None, false, 1, 0.1f, 0.1f, 1, false, false, true},
      {"no tank and no stock", Tank::None, false, 0, 0.1f, 0.1f, 0, false, false, true},
      {"disabled tank", Tank::Disabled, false, 1, 0.1f, 0.1f, 1, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A refuelling row leaves a local save behind. Without this clean start the rows that expect
    // no save would find that one.
    GameData::Unload();
    engine::KeyValueStore::Instance().DeleteAll();
    refuels.clear();
    const EngineType type = c.electric ? EngineType::Electric : EngineType::Petrol;
    const EngineType other = c.electric ? EngineType::Petrol : EngineType::Electric;
    EngineUISettings::SetReserveFuel(type, c.stock);
    // The other type gets a stock of its own, so taking a canister from the wrong type would show
    // as 4 in place of 5.
    EngineUISettings::SetReserveFuel(other, 5);
    Gasoline& tank = Fueled({}, false, [&](Gasoline& g) { g.gasoline = c.level; }, "car_c");
    // Enabling a tank loads its stored level, which is 0.75 for a car never saved, so the row's
    // level is set again on the finished tank.
    tank.gasoline = c.level;
    if (c.tank == Tank::Disabled) tank.SetEnabled(false);
    Shop shop = MakeShop();
    // The tank exists even in the rows without one; it is just not given to the display, so the
    // test can check that its level did not move.
    Display d = MakeDisplay(c.tank == Tank::None ? nullptr : &tank);
    d.dialog->Show(type, true);
    ASSERT_TRUE(d.dialog->IsShown());
    // Checked before the canister is used, to show that Show itself filled in the count.
    EXPECT_EQ(d.dialog->canisterCountText->text, std::to_string(c.stock));

    d.dialog->UseCanister();
    Steps(30);  // the panel fades out
    EXPECT_FLOAT_EQ(tank.gasoline, c.levelAfter);
    EXPECT_EQ(EngineUISettings::GetReserveFuel(type), c.stockAfter);
    EXPECT_EQ(EngineUISettings::GetReserveFuel(other), 5);
    EXPECT_EQ(refuels, c.refuelled ? std::vector{GlobalEvents::RefuelType::CANISTER} : std::vector<GlobalEvents::RefuelType>{});
    EXPECT_EQ(shop.gui->IsShown(), c.shop);
    // The tab is compared as well as the panel, since a shop opened on another page would pass the
    // check above.
    EXPECT_EQ(shop.canisterTab->IsOn(), c.shop);
    EXPECT_EQ(d.dialog->IsShown(), !c.closed);
    if (c.refuelled) {
      // The spent canister and the full tank are in the stored record.
      ASSERT_TRUE(GameData::HasLocalSave());
      // The fallback of -1 tells a missing entry from a stored 0, which is what the first row
      // expects.
      EXPECT_EQ(Stored().FindInt(EngineUISettings::GetID(type), -1), c.stockAfter);
      EXPECT_FLOAT_EQ(Stored().FindFloat(Gasoline::GasolineKey("car_c"), -1), 1);
      EXPECT_EQ(d.dialog->canisterCountText->text, std::to_string(c.stockAfter));
    } else {
      EXPECT_FALSE(GameData::HasLocalSave());
    }
    // Removed at once so that it does not live on into the next row, which creates a tank with the
    // same car id.
    engine::DestroyImmediate(&tank.gameObject());
  }
}

TEST_F(RefuelDialogTest, AVideoAddsHalfATankOnlyWhenWatchedAndIsNotOfferedWithoutATank) {
  struct Case {
    const char* name;
    bool tank;
    RewardedVideoResult result;
    float level, levelAfter;
    int videos;
    bool refuelled;
  };
  const Case cases[] = {
      {"watched", true, RewardedVideoResult::Completed, 0.2f, 0.7f, 1, true},
      {"watched, capped at full", true, RewardedVideoResult::Completed, 0.8f, 1, 1, true},
      {"skipped", true, RewardedVideoResult::Skipped, 0.2f, 0.2f, 1, false},
      {"no tank", false, RewardedVideoResult::Completed, 0.2f, 0.2f, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The key-value store is not wiped in this test. A level stored by an earlier row does no
    // harm, because the row's own level is assigned right after the tank is made.
    GameData::Unload();
    refuels.clear();
    LocalAdNetwork::SetNextResult(c.result);
    Gasoline& tank = Fueled({}, false, {}, "car_d");
    tank.gasoline = c.level;
    Display d = MakeDisplay(c.tank ? &tank : nullptr);
    d.dialog->Show(EngineType::Petrol, false);
    // The counter may already have been raised by earlier rows or tests, so only the difference
    // across the call is compared.
    const int before = LocalAdNetwork::VideosShown();
    d.dialog->RefuelByAd();
    Steps(30);
    EXPECT_EQ(LocalAdNetwork::VideosShown() - before, c.videos);
    EXPECT_FLOAT_EQ(tank.gasoline, c.levelAfter);
    EXPECT_EQ(refuels, c.refuelled ? std::vector{GlobalEvents::RefuelType::AD_VIDEO} : std::vector<GlobalEvents::RefuelType>{});
    if (!c.tank) {
      EXPECT_FALSE(d.dialog->IsShown());
    }
    engine::DestroyImmediate(&tank.gameObject());
  }
}

// One dialog serves all the rows and is never hidden between them, so each Show must also turn off
// the title left by the row before.
TEST_F(RefuelDialogTest, ShowTitlesTheDialogForTheEngineTypeInTheCurrentLanguage) {
  GameObject::Create("Localization")->AddComponent<TextLocalizationManager>();
  // The two stocks differ, so the count on the label tells which type was read. From the third row
  // on the dialog is already open, and the change from 3 to 7 has to come from Show and not from
  // OnEnable.
  EngineUISettings::SetReserveFuel(EngineType::Petrol, 3);
  EngineUISettings::SetReserveFuel(EngineType::Electric, 7);
  // Show reads the engine type and the settings but not the display's tank, so none is needed
  // here.
  Display d = MakeDisplay(nullptr);
  struct Case {
    EngineType type;
    bool outOfFuel;
    const char* title;
    const char* message;
    const char* count;
  };
  const Case cases[] = {
      {EngineType::Petrol, true, "Out of fuel!", "Use a canister from your stock or watch a video to refuel.", "3"},
      {EngineType::Petrol, false, "Refuel", "Use a canister from your stock or watch a video to refuel.", "3"},
      {EngineType::Electric, true, "Battery is flat!", "Use a battery from your stock or watch a video to charge.", "7"},
      {EngineType::Electric, false, "Charge", "Use a battery from your stock or watch a video to charge.", "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << (c.outOfFuel ? " out of fuel" : ""));
    d.dialog->Show(c.type, c.outOfFuel);
    EXPECT_EQ(d.dialog->IsForwardShown(), c.outOfFuel);
    EXPECT_EQ(d.dialog->outOfFuelTitle->ActiveSelf(), c.outOfFuel);
    EXPECT_EQ(d.dialog->defaultTitle->ActiveSelf(), !c.outOfFuel);
    EXPECT_EQ((c.outOfFuel ? d.dialog->outOfFuelTitleText : d.dialog->defaultTitleText)->text, c.title);
    EXPECT_EQ(d.dialog->messageText->text, c.message);
    EXPECT_EQ(d.dialog->canisterCountText->text, c.count);
    EXPECT_EQ(d.dialog->carEngineType, c.type);
  }
  // Show looks its texts up on every call, so the new language is expected at the next Show
  // without rebuilding the dialog. One out-of-fuel and one default title are checked, one for each
  // engine type.
  LocalizationSettings::SetUserLanguage(SystemLanguage::Russian);
  d.dialog->Show(EngineType::Electric, true);
  EXPECT_EQ(d.dialog->outOfFuelTitleText->text, "Батарея разряжена!");
  d.dialog->Show(EngineType::Petrol, false);
  EXPECT_EQ(d.dialog->defaultTitleText->text, "Заправка");
}

}  // namespace
