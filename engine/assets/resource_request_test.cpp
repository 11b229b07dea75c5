/*
 * Runs asynchronous asset loads against a temporary data folder that holds one record, Icons.json.
 * Each test makes a World, asks for an asset and steps frames by hand, comparing the request
 * before and after the frame that answers it. The asset cache and the type registry are global, so
 * the fixture registers what it needs before a test and empties the cache on both sides of it.
 */
#include "engine/assets/resource_request.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/testing/test_support.h"

namespace engine {
namespace {

class Atlas : public Asset {
 public:
  int sprites = 0;
  void Describe(Fields& f) override { f("sprites", sprites); }
};

class ResourceRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TypeRegistry::Global().Register<Atlas>("Atlas");
    RegisterAssetLoaders();
    Application::SetDataPath(dir_.Path());
    // The cache outlives a test, so the names it holds as loaded or failed must go once the data
    // path points at a new folder.
    Resources::UnloadAll();
    dir_.Write("Resources/Icons.json", R"({"sprites":12})");
  }
  void TearDown() override { Resources::UnloadAll(); }
  testing::TempDir dir_;
};

TEST_F(ResourceRequestTest, TheAssetArrivesAtTheNextFrameAsTheCachedOne) {
  struct Case {
    const char* name;
    bool found;
  };
  for (const Case& c : {Case{"Icons", true}, Case{"Missing", false}, Case{"../Icons", false}}) {
    SCOPED_TRACE(c.name);
    World world;
    auto request = Resources::LoadAsync<Atlas>(c.name);
    int completions = 0;
    request->completed.Subscribe([&](AsyncOperation& op) {
      ++completions;
      EXPECT_EQ(&op, request.get());
    });
    EXPECT_FALSE(request->isDone);
    EXPECT_FLOAT_EQ(request->progress, 0);
    EXPECT_EQ(request->asset, nullptr);
    world.Step();
    EXPECT_TRUE(request->isDone);
    EXPECT_FLOAT_EQ(request->progress, 1);
    EXPECT_EQ(request->failed, !c.found);
    EXPECT_EQ(completions, 1);
    // Compares pointers: the request must hold the very object the cache hands out, and for the
    // two bad names both sides are null.
    EXPECT_EQ(request->GetAsset<Atlas>(), Resources::Load<Atlas>(c.name));
    EXPECT_EQ(request->GetAsset<Atlas>() != nullptr, c.found);
    EXPECT_EQ(request->GetAsset<TextAsset>(), nullptr);  // another kind is not this asset
    world.Step();
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(ResourceRequestTest, ACancelledRequestEndsWithoutItsAssetAndALaterOneStillArrives) {
  World world;
  auto first = Resources::LoadAsync<Atlas>("Icons");
  int completions = 0;
  first->completed.Subscribe([&](AsyncOperation&) { ++completions; });
  first->Cancel();
  EXPECT_TRUE(first->cancelled);
  EXPECT_TRUE(first->isDone);
  auto second = Resources::LoadAsync<Atlas>("Icons");
  // One frame is enough for the second request; the other gives the cancelled one a further chance
  // to raise, which it must not take.
  world.StepFrames(2);
  EXPECT_EQ(first->asset, nullptr);
  EXPECT_EQ(completions, 0);
  ASSERT_NE(second->GetAsset<Atlas>(), nullptr);
  EXPECT_EQ(second->GetAsset<Atlas>()->sprites, 12);
  // Once it arrived, a cancel changes nothing.
  second->Cancel();
  EXPECT_FALSE(second->cancelled);
  EXPECT_NE(second->asset, nullptr);

  // A request whose world ends first is never answered, nor is anything touched.
  std::shared_ptr<ResourceRequest> orphan;
  {
    World other;
    orphan = Resources::LoadAsync<Atlas>("Icons");
  }
  // Steps the surviving world, which did not make the request, so the orphan stays unfinished.
  world.Step();
  EXPECT_FALSE(orphan->isDone);
}

}  // namespace
}  // namespace engine
