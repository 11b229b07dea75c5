/*
 * Checks colour arithmetic, HSV and byte conversion, and HTML hex text. Float colours are compared
 * with the tolerant Color equality, so results need not match bit for bit, while byte colours must
 * match exactly. The text tests convert parsed colours to Color32 first, which makes the expected
 * values whole numbers.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

#include "engine/math/color_utility.h"

namespace engine {
namespace {

TEST(Color, ArithmeticAndLerp) {
  // Alpha adds up too, 1 + 1 = 2, and nothing is clamped.
  EXPECT_EQ(Color::red + Color::green, Color(1, 1, 0, 2));
  EXPECT_EQ(Color::white * Color(0.5f, 0.25f, 1, 1), Color(0.5f, 0.25f, 1, 1));
  EXPECT_EQ(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(Color::white / 2.0f, 0.5f * Color::white);
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color::gray);
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 4.0f), Color::white);
  // Twice the way from black to gray: 0 + 0.5 * 2 = 1.
  EXPECT_EQ(Color::LerpUnclamped(Color::black, Color::gray, 2.0f), Color::white);
  EXPECT_FLOAT_EQ(Color::white.grayscale(), 1.0f);
  EXPECT_FLOAT_EQ(Color::red.grayscale(), 0.299f);
  EXPECT_EQ(Color::clear.a, 0.0f);
}

TEST(Color, HsvRoundTrip) {
  struct Case { Color rgb; float h, s, v; };
  // Hue is a fraction of a full turn, so green sits at 1/3. Magenta covers the negative hue that
  // has to wrap to 5/6, and gray the case with no hue.
  for (const Case& c : {Case{Color::red, 0, 1, 1}, Case{Color::green, 1.0f / 3, 1, 1},
                        Case{Color::blue, 2.0f / 3, 1, 1}, Case{Color(0.5f, 0.25f, 0.25f), 0, 0.5f, 0.5f},
                        Case{Color::magenta, 5.0f / 6, 1, 1}, Case{Color::gray, 0, 0, 0.5f}}) {
    float h, s, v;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-5f);
    EXPECT_NEAR(s, c.s, 1e-5f);
    EXPECT_NEAR(v, c.v, 1e-5f);
    EXPECT_EQ(Color::HSVToRGB(h, s, v), c.rgb);
  }
  // With hdr false the brightness 2 is clamped to 1.
  EXPECT_EQ(Color::HSVToRGB(0, 0, 2.0f, false), Color::white);
  EXPECT_EQ(Color::HSVToRGB(1.0f, 1, 1), Color::red);  // hue wraps
}

TEST(Color, Color32Conversions) {
  const Color32 c = Color(1.0f, 0.5f, -3.0f, 2.0f);
  // 0.5 rounds up from 127.5 to 128; -3 and 2 clamp to 0 and 255.
  EXPECT_EQ(c, Color32(255, 128, 0, 255));
  const Color back = Color32(51, 102, 255, 0);
  EXPECT_EQ(back, Color(0.2f, 0.4f, 1.0f, 0.0f));
  EXPECT_EQ(Color32(Color(NAN, 0, 0, 1)).r, 0);
  EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f), Color32(128, 128, 128, 128));
}

TEST(ColorUtility, ParsesHtmlHex) {
  struct Case { const char* text; Color32 color; };
  // A short digit is doubled, so 8 becomes 0x88 = 136, while the long form 80 is 128.
  for (const Case& c : {Case{"#FF8000", {255, 128, 0, 255}}, Case{"#ff800080", {255, 128, 0, 128}},
                        Case{"#F80", {255, 136, 0, 255}}, Case{"#F808", {255, 136, 0, 136}},
                        Case{"#000000", {0, 0, 0, 255}}}) {
    Color parsed;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, parsed)) << c.text;
    EXPECT_EQ(Color32(parsed), c.color) << c.text;
  }
  // In turn: empty, no digits, no '#', a digit that is not hex, five digits and ten digits.
  for (const char* bad : {"", "#", "FF8000", "#GG0000", "#FF800", "#FF8000FF00"}) {
    // A recognisable starting value shows that a failed parse does not write to its output.
    Color untouched = Color::cyan;
    EXPECT_FALSE(ColorUtility::TryParseHtmlString(bad, untouched)) << bad;
    EXPECT_EQ(untouched, Color::cyan);
  }
}

TEST(ColorUtility, WritesUppercaseHex) {
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0, 0.0392157f, 1, 0.5f)), "000AFF80");
  Color c;
  // These channels fall on whole bytes (0.2 is 51, or 33 in hex), so the text survives the round
  // trip.
  ASSERT_TRUE(ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f)), c));
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(c), "336699CC");
}

}  // namespace
}  // namespace engine
