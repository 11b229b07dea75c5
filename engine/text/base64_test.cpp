/*
 * Checks the codec in both directions on known pairs covering each padding length, then on texts
 * that must decode to nothing.
 */
#include "engine/text/base64.h"

#include <gtest/gtest.h>

namespace {

std::vector<unsigned char> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(engine::Base64Encode(Bytes(plain)), encoded) << plain;
    const auto back = engine::Base64Decode(encoded);
    ASSERT_TRUE(back.has_value()) << encoded;
    EXPECT_EQ(*back, Bytes(plain));
  }
  // Splits into 62, 63, 60 and 0, so both '+' and '/' appear.
  const std::vector<unsigned char> high = {0xFB, 0xFF, 0x00};
  EXPECT_EQ(engine::Base64Encode(high), "+/8A");
}

TEST(Base64, RefusesTextThatIsNotStandardBase64) {
  // "Zg=" fails on length, "Zg=a" on data after padding.
  for (const char* bad : {"Zg=", "Zg=a", "Z===", "Zm-v", "Zm9v Yg==", "=Zm9", "Zg==Zm8="}) {
    EXPECT_FALSE(engine::Base64Decode(bad).has_value()) << bad;
  }
}

}  // namespace
