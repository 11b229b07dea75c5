/*
 * Two behaviours that depend on the build's market are checked here: objects that hide themselves
 * and the store pages the helper opens. The expectations hold for Google Play as the current
 * market.
 */
#include "services/market_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/platform/browser.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "services/ads_v2_helper.h"
#include "services/register_services.h"

namespace {

class MarketObjectTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    RegisterServices(engine::TypeRegistry::Global());
  }
  engine::World world;
};

TEST_F(MarketObjectTest, AnObjectStaysOnlyOnTheMarketsListed) {
  // An object is expected to stay exactly when GooglePlay is in its list, whatever its position;
  // the empty list hides it.
  const struct {
    std::vector<AdsMarket> markets;
    bool active;
  } cases[] = {{{}, false}, {{AdsMarket::GooglePlay}, true}, {{AdsMarket::Amazon, AdsMarket::AppStore}, false},
               {{AdsMarket::LudoStores, AdsMarket::GooglePlay}, true}};
  for (const auto& c : cases) {
    engine::GameObject* object = engine::GameObject::Create("MoreGames");
    // The object is inactive while the component is added, so OnEnable first runs after the list
    // is filled. Otherwise it would see an empty list.
    object->SetActive(false);
    object->AddComponent<MarketObject>().availableMarkets = c.markets;
    object->SetActive(true);
    EXPECT_EQ(object->ActiveSelf(), c.active) << c.markets.size();
  }
}

TEST_F(MarketObjectTest, TheHelperOpensThisMarketsPages) {
  auto& helper = engine::GameObject::Create("Links")->AddComponent<AdsV2Helper>();
  engine::Browser::ClearOpened();
  helper.OpenMarketPage();
  helper.OpenDeveloperPage();
  EXPECT_EQ(engine::Browser::Opened(), (std::vector<std::string>{"https://drivo.example.org/store/gp/drivo",
                                                                 "https://drivo.example.org/store/gp/developer"}));
}

}  // namespace
