#include "services/ads_settings_v2.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/resources.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/testing/test_support.h"
#include "services/register_services.h"

namespace {

class AdsSettingsV2Test : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    RegisterServices(engine::TypeRegistry::Global());
  }
};

TEST_F(AdsSettingsV2Test, TheShippedBuildIsForGooglePlay) {
  engine::World world;
  EXPECT_EQ(AdsSettingsV2::Instance()->market, AdsMarket::GooglePlay);
}

TEST_F(AdsSettingsV2Test, TheMarketComesFromTheAssetAndDefaultsWithoutOne) {
  const struct { const char* file; AdsMarket market; } cases[] = {
      {R"({"market": 3})", AdsMarket::LudoStores},
      {R"({"market": 1})", AdsMarket::Amazon},
      {nullptr, AdsMarket::GooglePlay},
      {R"({"market": )", AdsMarket::GooglePlay},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "(no asset)");
    engine::testing::TempDir data;
    if (c.file) data.Write("Resources/AdsSettings.json", c.file);
    engine::Application::SetDataPath(data.Path());
    engine::Resources::UnloadAll();
    engine::World world;
    ASSERT_NE(AdsSettingsV2::Instance(), nullptr);
    EXPECT_EQ(AdsSettingsV2::Instance()->market, c.market);
  }
}

}  // namespace
