/*
 * Loads a small scene from JSON and drives the dialog and the share component in it, then checks
 * what reached the browser list, the key-value store, the analytics file and the share sheet. The
 * fixture registers the component types before the scene that names them is loaded, and steps the
 * world once before it looks up the dialog. Temporary directories hold the scene file and the
 * written data.
 */
#include "services/app_rater.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/register_core_ui.h"
#include "engine/assets/scene_manager.h"
#include "engine/object/game_object.h"
#include "engine/platform/analytics.h"
#include "engine/platform/application_info.h"
#include "engine/platform/browser.h"
#include "engine/platform/share_sheet.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/image_codec.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"
#include "engine/testing/test_support.h"
#include "engine/widgets/button.h"
#include "engine/widgets/register_widgets.h"
#include "engine/widgets/toggle.h"
#include "services/ads_settings_v2.h"
#include "services/native_share.h"
#include "services/rating_bar.h"
#include "services/register_services.h"

namespace {

// The dialog as the play scene carries it: panel, five stars, the two buttons.
constexpr const char* kDialog = R"({"objects": [
  {"name": "RateDialog", "components": [{"type": "AppRater", "mainUI": "RateDialog/Panel", "email": "help@example.org",
      "emailButton": "RateDialog/Panel/Email", "rateButton": "RateDialog/Panel/Rate"}], "children": [
    {"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "GUIGroup", "fade": false}],
     "children": [
      {"name": "Stars", "components": [{"type": "RatingBar",
          "onRatingChanged": [{"target": "RateDialog", "component": "AppRater", "method": "OnRatingChanged"}]}],
       "children": [{"name": "1", "components": [{"type": "Toggle"}]}, {"name": "2", "components": [{"type": "Toggle"}]},
                    {"name": "3", "components": [{"type": "Toggle"}]}, {"name": "4", "components": [{"type": "Toggle"}]},
                    {"name": "5", "components": [{"type": "Toggle"}]}]},
      {"name": "Email", "components": [{"type": "Button"}]},
      {"name": "Rate", "components": [{"type": "Button"}]}]}]},
  {"name": "Share", "components": [{"type": "NativeShare"}]}
]})";

class AppRaterTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
    RegisterCoreUiTypes(engine::TypeRegistry::Global());
    RegisterServices(engine::TypeRegistry::Global());
    GameData::Load();
    engine::Browser::ClearOpened();
    engine::LocalShareSheet::Instance().Reset();
    // The share test looks for its screenshot under this path, so it has to be the temporary
    // store.
    engine::Application::SetPersistentDataPath(store.Path());
    ASSERT_NE(engine::SceneManager::LoadSceneFile(scene.Write("rate.json", kDialog)), nullptr);
    world.Step();
    rater = engine::GameObject::Find("RateDialog")->GetComponent<AppRater>();
    ASSERT_NE(rater, nullptr);
    ASSERT_NE(rater->ratingBar.Get(), nullptr);
  }
  // Pairs with GameData::Load in SetUp, so that the rated flag of one test does not reach the
  // next.
  void ResetGame() override { GameData::Unload(); }

  // One flag per toggle in the order the search returns them; the tests read index 0 as the first
  // star.
  std::vector<bool> Stars() const {
    std::vector<bool> on;
    for (auto* toggle : rater->ratingBar->gameObject().GetComponentsInChildren<engine::Toggle>()) on.push_back(toggle->IsOn());
    return on;
  }
  // The e-mail button comes first, then the rate button, each by its own active flag.
  std::vector<bool> Buttons() const {
    return {rater->emailButton->gameObject().ActiveSelf(), rater->rateButton->gameObject().ActiveSelf()};
  }
  // Reads the file anew on each call, one event per line; a file that cannot be opened gives an
  // empty list.
  static std::vector<std::string> Events() {
    std::ifstream in(engine::LocalAnalytics::EventsFile());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // Declared before the world, so the directories are destroyed after it.
  engine::testing::TempDir scene, store;
  engine::World world;
  AppRater* rater = nullptr;
};

// The cases run on one dialog, each from the state the last one left, so their order matters. With
// the threshold at its default of 2, star index 1 raises 2 and shows the e-mail button, index 2
// raises 3 and shows the rate button, and a cleaned bar raises 0 and shows neither.
TEST_F(AppRaterTest, StarsChooseTheButton) {
  std::vector<int> raised;
  // Added after the bar has raised its first value in SetUp, so that call is not recorded here.
  rater->ratingBar->onRatingChanged.AddListener([&](int r) { raised.push_back(r); });
  EXPECT_EQ(Stars(), std::vector<bool>(5, true));  // a fresh bar: every star, raised 6
  EXPECT_EQ(Buttons(), (std::vector<bool>{false, true}));
  const struct {
    int star;  // -1: CleanRating
    std::vector<bool> stars, buttons;
  } cases[] = {
      {1, {true, true, false, false, false}, {true, false}},
      {0, {true, false, false, false, false}, {true, false}},
      {2, {true, true, true, false, false}, {false, true}},
      {-1, {false, false, false, false, false}, {false, false}},
  };
  auto toggles = rater->ratingBar->gameObject().GetComponentsInChildren<engine::Toggle>();
  for (const auto& c : cases) {
    // Names the star in a failure message, since the cases share the expectations below.
    SCOPED_TRACE(c.star);
    raised.clear();
    // -1 is not an index into the toggles, so this case must take its own branch.
    if (c.star < 0)
      rater->ratingBar->CleanRating();
    else
      toggles[c.star]->SetIsOn(!toggles[c.star]->IsOn());  // a press on the star
    // Comparing the whole list also proves that a press raises the event once, although the bar
    // changes several toggles in answer. The event carries a count and Rating an index, hence the
    // difference of one.
    EXPECT_EQ(raised, std::vector<int>{c.star + 1});
    EXPECT_EQ(rater->ratingBar->Rating(), c.star);
    // Star 0 was already on when its case pressed it, so the press turned it off; the bar has to
    // light it again and clear star 1.
    EXPECT_EQ(Stars(), c.stars);
    EXPECT_EQ(Buttons(), c.buttons);
  }
}

// Sends the mail first, while the game is not yet rated, and opens the store page afterwards, so
// the second call meets a flag that is already set.
TEST_F(AppRaterTest, TheMailDraftIsEncodedAndRatingSavesOnce) {
  engine::ApplicationInfo::SetProductName("Drivo");
  engine::Application::SetVersion("1.2.3");
  rater->Show();
  // Takes the star index, so the event below reports 1 for stars.
  rater->ratingBar->ChangeRating(1);
  rater->SendEmail();
  EXPECT_EQ(engine::Browser::Opened(), std::vector<std::string>{"mailto:help@example.org?subject=Drivo%20v1.2.3"});
  EXPECT_TRUE(AppRater::Rated());
  EXPECT_EQ(GameData::GetInt("game_rated"), 1);
  // Read from the store and not through GameData, which shows that the flag was written out and
  // not just set in memory.
  const std::string saved = engine::KeyValueStore::Instance().GetString("save.tz", "");
  EXPECT_NE(saved.find("game_rated"), std::string::npos);
  EXPECT_EQ(Events(), std::vector<std::string>{R"({"event":"app_rater_click","parameters":{"scene":"rate","stars":1}})"});
  // The "3" after "%26" belongs to the version: "2&3" turns into "2%263".
  EXPECT_EQ(AppRater::MailTo("a b@x.org", "My Game", "2&3"), "mailto:a%20b@x.org?subject=My%20Game%20v2%263");

  // Again: no second save.
  engine::KeyValueStore::Instance().SetString("save.tz", "kept");
  // The stored save was just replaced by a marker, which another save would overwrite.
  rater->OpenMarketPage();
  EXPECT_EQ(engine::Browser::Opened().back(), "https://drivo.example.org/store/gp/drivo");
  EXPECT_EQ(engine::KeyValueStore::Instance().GetString("save.tz", ""), "kept");
  // The second click is still reported, though it saves nothing.
  EXPECT_EQ(Events().size(), 2u);
}

// The second market has no store link in its text, but the line break before the link stays.
TEST_F(AppRaterTest, ShareSendsTheWrittenScreenshotTextAndLink) {
  const struct {
    AdsMarket market;
    std::string text;
  } cases[] = {
      {AdsMarket::GooglePlay, "Download now! Mobile game Drivo\nhttps://drivo.example.org/store/gp/drivo"},
      {AdsMarket::LudoStores, "Download now! Mobile game Drivo\n"},
  };
  auto* share = engine::GameObject::Find("Share")->GetComponent<NativeShare>();
  for (const auto& c : cases) {
    engine::LocalShareSheet::Instance().Reset();
    AdsSettingsV2::Instance()->market = c.market;
    const std::string path = store.Path().string() + "/screenshot.png";
    // Without this the second case could pass on the picture the first one left behind.
    std::filesystem::remove(path);
    share->Share();
    EXPECT_TRUE(engine::LocalShareSheet::Instance().Shares().empty());  // not before the frame's end
    world.Step();
    // Must stop the test on failure, because the next line takes the first element.
    ASSERT_EQ(engine::LocalShareSheet::Instance().Shares().size(), 1u);
    const engine::ShareRequest& sent = engine::LocalShareSheet::Instance().Shares()[0];
    EXPECT_EQ(sent.imagePath, path);
    EXPECT_EQ(sent.mimeType, "image/png");
    EXPECT_EQ(sent.text, c.text);
    EXPECT_EQ(sent.chooserTitle, "Share with...");
    // Decoding shows that the file holds a complete picture by the time the request is sent; its
    // exact size is left open.
    engine::DecodedImage image;
    ASSERT_TRUE(engine::ImageCodec::DecodeFile(path, image));
    EXPECT_GT(image.width, 0);
  }
}

}  // namespace
