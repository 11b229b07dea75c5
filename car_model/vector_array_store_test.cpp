/*
 * Checks the stored form of vector arrays byte by byte, the round trip through the key-value
 * store, and the two ways a read comes back empty. A missing key and a damaged text both give no
 * vectors, but only the damaged one logs an error.
 */
#include "car_model/vector_array_store.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"
#include "engine/text/base64.h"

namespace {

using VectorArrayStoreTest = engine::testing::ResetFixture;

TEST_F(VectorArrayStoreTest, TwentyVectorsAreTwoHundredFortyOneBytesInThreeHundredTwentyFourCharacters) {
  std::vector<engine::Vector3> points;
  for (int i = 0; i < 20; ++i) points.emplace_back(0.1f * i, -2.5f, 1e-3f * i);
  const std::string text = VectorArrayStore::Encode(points);
  // 1 + 20 × 12 = 241 bytes make 81 groups of up to three, and each group becomes 4 characters.
  EXPECT_EQ(text.size(), 324u);
  const auto bytes = engine::Base64Decode(text);
  ASSERT_TRUE(bytes.has_value());
  ASSERT_EQ(bytes->size(), 241u);
  EXPECT_EQ((*bytes)[0], 5);
  // -2.5f is 0xC0200000, little-endian after the first x.
  EXPECT_EQ(std::vector<unsigned char>(bytes->begin() + 5, bytes->begin() + 9), (std::vector<unsigned char>{0, 0, 0x20, 0xC0}));

  VectorArrayStore::SetVector3Array("points", points);
  EXPECT_EQ(VectorArrayStore::GetVector3Array("points"), points);
  // An empty list is still a text: the type byte alone, padded.
  EXPECT_EQ(VectorArrayStore::Encode({}), "BQ==");
}

TEST_F(VectorArrayStoreTest, AMissingKeyIsEmptyAndAnUnreadableTextIsEmptyWithOneErrorAndKept) {
  EXPECT_TRUE(VectorArrayStore::GetVector3Array("missing").empty());
  // One text per refusal: not Base64, a wrong type byte, and four bytes after the type byte where
  // a multiple of 12 is needed.
  for (const std::string& bad : {std::string("not base64"), engine::Base64Encode(std::vector<unsigned char>{4}),
                                engine::Base64Encode(std::vector<unsigned char>{5, 0, 0, 0, 0})}) {
    engine::KeyValueStore::Instance().SetString("bad", bad);
    engine::LogCapture log;
    EXPECT_TRUE(VectorArrayStore::GetVector3Array("bad").empty()) << bad;
    EXPECT_EQ(log.Count(engine::LogType::Error, "bad"), 1) << bad;
    EXPECT_EQ(engine::KeyValueStore::Instance().GetString("bad"), bad);
  }
}

}  // namespace
