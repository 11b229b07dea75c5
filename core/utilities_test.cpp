/*
 * Checks the helpers against fixed expectations: one table of masks and bit numbers goes through
 * both mask tests, and a second test covers sprites, the hash, distance, random vectors and the
 * editor-only asset call.
 */
#include "core/utilities.h"

#include <gtest/gtest.h>

#include "engine/render/texture2d.h"
#include "engine/widgets/sprite.h"

namespace {

using TZ::Global::Utilities;

// Layer 32 wraps to bit 0, 63 to bit 31 and -31 to bit 1, so the masks holding just those bits
// contain them. Mask -1 has all bits set and mask 0 has none.
TEST(UtilitiesTest, MaskContainsLayerModulo32) {
  struct Case {
    int mask, layer;
    bool in;
  } cases[] = {
      {1, 32, true},          {1, 0, true},        {1 << 12, 12, true}, {1 << 12, 11, false},
      {0, 0, false},          {0, 31, false},      {-1, 0, true},       {-1, 31, true},
      {int(1u << 31), 31, true}, {int(1u << 31), 63, true}, {2, -31, true},
  };
  for (auto c : cases) {
    EXPECT_EQ(Utilities::IsMaskContainsLayer(engine::LayerMask(c.mask), c.layer), c.in) << c.mask << " " << c.layer;
    EXPECT_EQ(Utilities::IsMaskContainsValue(c.mask, c.layer), c.in);
  }
}

TEST(UtilitiesTest, SpritesHashesAndEditorOnlyAssets) {
  // Unequal sides, so that swapped width and height would show.
  engine::Texture2D picture(256, 128);
  picture.SetName("shot");
  engine::Sprite* s = Utilities::TextureToSprite(&picture);
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->rect.width, 256);
  EXPECT_FLOAT_EQ(s->rect.height, 128);
  EXPECT_EQ(s->pivot, engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(Utilities::TextureToSprite(nullptr), nullptr);

  EXPECT_EQ(Utilities::GetHashCode(""), 371857150);
  EXPECT_FLOAT_EQ(Utilities::Distance({0, 0, 0}, {3, 4, 0}), 5);
  engine::Vector3 v = Utilities::GetRandomVector(-2, 2);
  // The draws are random, so only the range is checked, with both ends allowed.
  for (float c : {v.x, v.y, v.z}) EXPECT_TRUE(c >= -2 && c <= 2);

  engine::LogCapture log;
  EXPECT_EQ(Utilities::GetOrCreateScriptableAsset<engine::Sprite>("a"), nullptr);
  EXPECT_TRUE(log.Contains("available only in editor"));
}

}  // namespace
