/*
 * Checks how physics settings and materials are read, applied and combined. Hand-written settings
 * test the collision masks and the warnings, and a file in a temporary folder tests that a new
 * World picks its settings up. A mutation loop then damages valid JSON and requires that whatever
 * still reads survives a write and a second read unchanged. Layer names are shared static state,
 * so the fixture resets them after each test.
 */
#include "engine/physics/physics_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "engine/log/debug.h"
#include "engine/object/layer_mask.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics_test_scene.h"
#include "engine/reflect/json.h"
#include "engine/reflect/json_fields.h"

namespace engine {
namespace {

class PhysicsSettingsTest : public testing::PhysicsTest {
 protected:
  // Names registered by one test would otherwise still resolve in the next.
  void TearDown() override { LayerMask::ResetLayerNames(); }
};

std::string ShippedSettingsText() {
  std::ifstream in(testing::DataPath() / "Resources" / "PhysicsSettings.json");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(PhysicsSettingsTest, IgnorePairsBuildTheMatrixAndBadEntriesAreSkipped) {
  LogCapture log;
  PhysicsSettings settings;
  // A name's position is its layer number, so the empty entries place Car at 8 and Player at 9.
  settings.layers = {"Default", "", "", "", "", "", "", "", "Car", "Player"};
  // One good pair, one with an unknown name and one with a single name. Each bad entry costs one
  // warning and must not stop the good one from applying.
  settings.ignore = {{"Car", "Player"}, {"Car", "Nowhere"}, {"Car"}};
  settings.ApplyLayerNames();
  int masks[32];
  settings.CollisionMasks(masks);
  EXPECT_EQ(masks[8] & (1 << 9), 0);
  EXPECT_EQ(masks[9] & (1 << 8), 0);
  // Ignoring another layer leaves a layer's collisions with itself alone.
  EXPECT_NE(masks[8] & (1 << 8), 0);
  EXPECT_EQ(masks[0], -1);
  EXPECT_EQ(log.Count(LogType::Warning, "unknown layer in ignore pair \"Car\", \"Nowhere\""), 1);
  EXPECT_EQ(log.Count(LogType::Warning, "needs two layer names, it has 1"), 1);
}

TEST_F(PhysicsSettingsTest, SettingsFileSetsTheWorld) {
  testing::TempDir dir;
  dir.Write("Resources/PhysicsSettings.json",
            R"({"layers": ["Default", "A", "B"], "ignore": [["A", "B"]], "gravity": {"x": 0, "y": -5, "z": 0},
                "queriesHitTriggers": false})");
  // Has to come before the World is created, since the test applies no settings by hand.
  Application::SetDataPath(dir.Path());
  World world;
  auto& physics = world.GetSystem<PhysicsWorld>();
  EXPECT_TRUE(physics.GetIgnoreLayerCollision(1, 2));
  EXPECT_FALSE(physics.GetIgnoreLayerCollision(1, 1));
  EXPECT_NEAR(physics.Gravity().y, -5.0f, 1e-6f);
  EXPECT_FALSE(physics.queriesHitTriggers);
  EXPECT_EQ(LayerMask::NameToLayer("B"), 2);
}

// Mutated settings and materials never crash, and what reads cleanly writes back the same.
TEST_F(PhysicsSettingsTest, MutatedRecordsNeverCrashAndRoundTrip) {
  const std::string seeds[] = {
      ShippedSettingsText(),
      R"({"dynamicFriction": 0.2, "staticFriction": 0.3, "bounciness": 0.5, "frictionCombine": 2, "bounceCombine": 3})"};
  // The fixed seed makes each run produce the same mutations.
  std::mt19937 rng(1234);
  int clean = 0;
  for (int round = 0; round < 600; ++round) {
    bool isSettings = round % 2 == 0;
    std::string text = seeds[round % 2];
    int edits = 1 + static_cast<int>(rng() % 4);
    // An erase or a cut can leave the text empty, and rng() % text.size() would then divide by
    // zero.
    for (int e = 0; e < edits && !text.empty(); ++e) {
      size_t at = rng() % text.size();
      switch (rng() % 4) {
        case 0: text[at] = static_cast<char>(rng() % 128); break;
        case 1: text.erase(at, 1 + rng() % 8); break;
        // The literal holds 19 characters; change the % 19 along with it.
        case 2: text.insert(at, 1, "[]{}\",:-0123456789e"[rng() % 19]); break;
        case 3: text.resize(at); break;
      }
    }
    Json json = ParseJson(text);
    // Most broken text may end here; the count after the loop makes sure enough gets through.
    if (json.is_discarded() || !json.is_object()) continue;
    ReadContext ctx;
    ctx.deferReferences = false;
    auto check = [&](auto& record) {
      if (!ReadRecord(json, record, ctx)) return;
      WriteContext wctx;
      Json written = WriteRecord(record, wctx);
      // decltype(record) is a reference type, so the reference is stripped to get a fresh object
      // to read into.
      std::remove_reference_t<decltype(record)> again;
      ReadContext ctx2;
      ASSERT_TRUE(ReadRecord(written, again, ctx2));
      // Compares the text of the first and second write, so the record types need no equality
      // operator.
      EXPECT_EQ(DumpJson(WriteRecord(again, wctx)), DumpJson(written));
      ++clean;
    };
    if (isSettings) {
      PhysicsSettings s;
      check(s);
      // Runs even when the read failed, so names and masks are also tried on partly filled
      // settings.
      s.ApplyLayerNames();
      int masks[32];
      s.CollisionMasks(masks);
    } else {
      PhysicMaterial m;
      check(m);
      PhysicMaterial::Combine(m.dynamicFriction, m.frictionCombine, 0.5f, PhysicMaterialCombine::Maximum);
    }
  }
  // Without this the test could pass with no record ever reaching the round trip.
  EXPECT_GT(clean, 20);
}

TEST_F(PhysicsSettingsTest, MaterialsCombineByTheStrongerRule) {
  using C = PhysicMaterialCombine;
  // With 0.2 and 0.8 the four modes give 0.5, 0.2, 0.16 and 0.8, so the expected value shows which
  // mode won.
  struct Case {
    C a, b;
    float expected;
  } cases[] = {{C::Average, C::Average, 0.5f}, {C::Average, C::Minimum, 0.2f}, {C::Minimum, C::Multiply, 0.16f},
               {C::Multiply, C::Maximum, 0.8f}, {C::Maximum, C::Average, 0.8f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(PhysicMaterial::Combine(0.2f, c.a, 0.8f, c.b), c.expected, 1e-6f);
    // Swapping the two surfaces must not change the result.
    EXPECT_NEAR(PhysicMaterial::Combine(0.8f, c.b, 0.2f, c.a), c.expected, 1e-6f);
  }
}

}  // namespace
}  // namespace engine
