/*
 * Checks the CPU texture through its public calls: rounding by format, wrapping, block checks,
 * loading from asset files and the PNG forms. Refused input is checked twice over, by the captured
 * log or the return value and by the state the texture kept.
 */
#include "engine/render/texture2d.h"

#include <filesystem>

#include "engine/log/debug.h"
#include "engine/render/render_test_support.h"

namespace engine {
namespace {

class Texture2DTest : public RenderTest {};

TEST_F(Texture2DTest, PixelsKeepTheFormatsPrecision) {
  // initial is what clear becomes in the format, out is in after rounding: 0.1 * 255 = 25.5 goes
  // up to 26, and 1.2 is clamped to 1.
  struct Case {
    TextureFormat format;
    Color initial, in, out;
  } cases[] = {
      {TextureFormat::RGBA32, Color::clear, Color(0.5f, 0.25f, 1.2f, 0.1f), Color(128 / 255.f, 64 / 255.f, 1, 26 / 255.f)},
      {TextureFormat::RGB24, Color(0, 0, 0, 1), Color(0.5f, 0.0f, 1.0f, 0.1f), Color(128 / 255.f, 0, 1, 1)},
      {TextureFormat::Alpha8, Color(1, 1, 1, 0), Color(0.3f, 0.3f, 0.3f, 0.5f), Color(1, 1, 1, 128 / 255.f)},
      {TextureFormat::RGBAFloat, Color::clear, Color(0.123f, 2.0f, -1.0f, 0.5f), Color(0.123f, 2.0f, -1.0f, 0.5f)},
  };
  for (auto& c : cases) {
    Texture2D t(4, 2, c.format);
    EXPECT_EQ(t.GetPixel(3, 1), c.initial);
    t.SetPixel(3, 1, c.in);
    EXPECT_EQ(t.GetPixel(3, 1), c.out) << static_cast<int>(c.format);
    // Column 3 of row 1 is entry 7, which pins the row-by-row order of the list.
    EXPECT_EQ(t.GetPixels()[1 * 4 + 3], c.out);
  }
}

TEST_F(Texture2DTest, CoordinatesWrapOrClamp) {
  Texture2D t(2, 2);
  // The bottom row is red, green and the top row blue, white.
  t.SetPixels({Color::red, Color::green, Color::blue, Color::white});
  EXPECT_EQ(t.GetPixel(2, 0), Color::red);    // repeats
  EXPECT_EQ(t.GetPixel(-1, 1), Color::white);
  t.wrapMode = TextureWrapMode::Clamp;
  // Column 5 clamps to 1 and row -3 to 0.
  EXPECT_EQ(t.GetPixel(5, -3), Color::green);
  // u = 0.5 falls midway between red and green; v = 0.25 gives 0.25 * 2 - 0.5 = 0, exactly the
  // bottom row, so the top row adds nothing.
  EXPECT_EQ(t.GetPixelBilinear(0.5f, 0.25f), Color::Lerp(Color::red, Color::green, 0.5f));
}

TEST_F(Texture2DTest, BadBlocksAreRefusedWithALogLine) {
  LogCapture log;
  Texture2D t(2, 2);
  // One colour for four pixels, then a 2x2 block that starts at (1, 1) and passes the edge: one
  // error each.
  t.SetPixels({Color::red});
  t.SetPixels(1, 1, 2, 2, std::vector<Color>(4, Color::red));
  EXPECT_EQ(log.Count(LogType::Error), 2);
  EXPECT_EQ(t.GetPixels(), std::vector<Color>(4, Color::clear));
  // This refusal logs as well, so it has to follow the count above.
  EXPECT_TRUE(t.GetPixels(0, 0, 3, 1).empty());
  t.SetPixels(1, 0, 1, 2, {Color::red, Color::blue});
  EXPECT_EQ(t.GetPixels(1, 0, 1, 2), (std::vector<Color>{Color::red, Color::blue}));
  t.Apply();
  EXPECT_EQ(t.ApplyCount(), 1);
}

TEST_F(Texture2DTest, LoadsFromItsDescription) {
  WriteAsset("Plate", R"({"width": 2, "height": 1, "format": 4, "pixels": [[1,0,0,1], [0,0,1,1]]})");
  // The width is above the side limit, so the asset still loads but stays at its initial 1x1.
  WriteAsset("Huge", R"({"width": 100000, "height": 1})");
  auto* t = Resources::Load<Texture2D>("Plate");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Name(), "Plate");
  EXPECT_EQ(t->width(), 2);
  EXPECT_EQ(t->GetPixel(1, 0), Color::blue);
  LogCapture log;
  auto* huge = Resources::Load<Texture2D>("Huge");
  ASSERT_NE(huge, nullptr);
  EXPECT_EQ(huge->width(), 1);
  EXPECT_TRUE(log.Contains("bad size"));
}


TEST_F(Texture2DTest, PngFormsAreLosslessAndBadImagesChangeNothing) {
  Texture2D t(3, 2, TextureFormat::RGBAFloat);
  t.SetPixels({Color(1, 0, 0, 1), Color(0, 1, 0, 0.5f), Color(0, 0, 1, 0), Color::white, Color::black,
               Color(0.2f, 0.4f, 0.6f, 0.8f)});
  std::unique_ptr<Texture2D> copy = t.CopyReadable();
  EXPECT_EQ(copy->format(), TextureFormat::ARGB32);
  EXPECT_FALSE(copy->IsCompressed());
  copy->Compress(true);
  ASSERT_TRUE(copy->IsCompressed());
  Texture2D decoded;
  ASSERT_TRUE(decoded.LoadImage(copy->CompressedBytes()));
  EXPECT_EQ(decoded.width(), 3);
  // Compared with the 8-bit copy and not with t, whose float alpha of 0.5 is no whole step of
  // 1/255.
  EXPECT_EQ(decoded.GetPixels(), copy->GetPixels());  // rows keep their bottom-up order
  copy->SetPixel(0, 0, Color::clear);
  EXPECT_FALSE(copy->IsCompressed());  // a change drops the packed form

  EXPECT_FALSE(decoded.LoadImage({1, 2, 3, 4}));
  EXPECT_EQ(decoded.width(), 3);

  // A brush picture named by its asset: a dump written by one texture is read by another.
  std::filesystem::create_directories(dir_.Path() / "Resources/Decals");
  ASSERT_TRUE(t.WritePNG((dir_.Path() / "Resources/Decals/dot.png").string()));
  WriteAsset("Decals/dot", R"({"image": "Decals/dot.png"})");
  WriteAsset("Decals/missing", R"({"image": "Decals/none.png"})");
  auto* dot = Resources::Load<Texture2D>("Decals/dot");
  ASSERT_NE(dot, nullptr);
  // Pixel (0, 0) of the copy was cleared above, so another is compared. Its 0.2, 0.4, 0.6 and 0.8
  // are the whole steps 51, 102, 153 and 204 of 255.
  EXPECT_EQ(dot->GetPixel(2, 1), copy->GetPixel(2, 1));
  LogCapture log;
  auto* missing = Resources::Load<Texture2D>("Decals/missing");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->width(), 1);
  // A failed decode skips Reinitialize, so only the image error is expected.
  EXPECT_EQ(log.Count(LogType::Error), 1);
}

}  // namespace
}  // namespace engine
