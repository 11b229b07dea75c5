/*
 * Loads font files on first use and rasterises single lines of text into a render texture's
 * pixels. Measuring and drawing both get their face from FaceOf, which caches each style and falls
 * back to the regular one. Draw uses LineWidth to align the line, then walks the text with the
 * same kerning and advances, so the two must stay in step.
 */
#include "engine/render/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/reflect/fields.h"
#include "engine/render/render_texture.h"
#include "engine/text/utf8.h"

namespace engine {

// The font info points into bytes instead of copying them, so the buffer must stay unchanged for
// as long as info is used.
struct Font::Face {
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
};

Font::Font() = default;
// Defined here because destroying the cached faces needs the complete Face type.
Font::~Font() = default;

Font* Font::Default() { return Resources::Load<Font>("Fonts/DejaVuSans"); }

void Font::Describe(Fields& f) {
  f("regular", files_[0]);
  f("bold", files_[1]);
  f("italic", files_[2]);
  f("boldItalic", files_[3]);
  // New file names make the cached faces stale, so the next use loads them again.
  if (f.IsReading()) {
    faces_ = {};
    tried_ = {};
  }
}

const Font::Face* Font::FaceOf(FontStyle style) const {
  const int i = std::clamp(static_cast<int>(style), 0, 3);
  if (!tried_[i]) {
    // Set before the file is opened, so a bad file is read and logged once and not on every draw.
    tried_[i] = true;
    if (!files_[i].empty()) {
      std::ifstream in(Resources::Root() / files_[i], std::ios::binary);
      auto face = std::make_unique<Face>();
      face->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      // An empty or unreadable file leaves no bytes to parse, so it takes the same error path as a
      // malformed one.
      const int offset = face->bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(face->bytes.data(), 0);
      if (offset >= 0 && stbtt_InitFont(&face->info, face->bytes.data(), offset))
        faces_[i] = std::move(face);
      else
        Debug::LogError("Font {0}: the file {1} is not a TrueType font", Name(), files_[i]);
    }
  }
  if (faces_[i]) return faces_[i].get();
  // Regular has nothing to fall back to; stopping at index 0 also ends the recursion.
  return i == 0 ? nullptr : FaceOf(FontStyle::Normal);
}

bool Font::HasStyle(FontStyle style) const { return FaceOf(style) != nullptr; }

float Font::LineWidth(std::string_view text, FontStyle style, float pixelHeight) const {
  const Face* face = FaceOf(style);
  if (!face || pixelHeight <= 0) return 0;
  const float scale = stbtt_ScaleForPixelHeight(&face->info, pixelHeight);
  float width = 0;
  char32_t previous = 0;
  // DecodeUtf8 moves i past the character it reads, so the loop has no step of its own.
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = DecodeUtf8(text, i);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face->info, static_cast<int>(c), &advance, &bearing);
    if (previous) width += scale * stbtt_GetCodepointKernAdvance(&face->info, static_cast<int>(previous), static_cast<int>(c));
    width += scale * advance;
    previous = c;
  }
  return width;
}

void Font::Draw(RenderTexture& target, std::string_view text, FontStyle style, float pixelHeight, const Color& color,
                const Rect& box, int horizontal, int vertical) const {
  const Face* face = FaceOf(style);
  // Larger glyphs than the target are clipped anyway; the cap keeps a hostile size cheap.
  pixelHeight = std::min(pixelHeight, 4.0f * static_cast<float>(std::max(target.width(), target.height())));
  // Written as a negated comparison so that a NaN height is turned away too.
  if (!face || text.empty() || !(pixelHeight >= 1)) return;
  const float scale = stbtt_ScaleForPixelHeight(&face->info, pixelHeight);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
  const float lineWidth = LineWidth(text, style, pixelHeight);
  // The descent is negative below the baseline, so subtracting it adds to the height.
  const float lineHeight = scale * static_cast<float>(ascent - descent);
  float penX = box.xMin();
  if (horizontal == 1) penX = box.xMin() + (box.width - lineWidth) * 0.5f;
  if (horizontal == 2) penX = box.xMax() - lineWidth;
  // Baseline in pixels from the bottom of the target.
  float top = box.yMax();
  if (vertical == 1) top = box.yMax() - (box.height - lineHeight) * 0.5f;
  if (vertical == 2) top = box.yMin() + lineHeight;
  const float baseline = top - scale * static_cast<float>(ascent);

  std::vector<Color>& pixels = target.Pixels();
  const int tw = target.width(), th = target.height();
  std::vector<unsigned char> glyph;
  char32_t previous = 0;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = DecodeUtf8(text, i);
    const int cp = static_cast<int>(c);
    if (previous) penX += scale * stbtt_GetCodepointKernAdvance(&face->info, static_cast<int>(previous), cp);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face->info, cp, &advance, &bearing);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&face->info, cp, scale, scale, &x0, &y0, &x1, &y1);
    const int gw = x1 - x0, gh = y1 - y0;
    if (gw > 0 && gh > 0) {
      glyph.assign(static_cast<std::size_t>(gw) * gh, 0);
      stbtt_MakeCodepointBitmap(&face->info, glyph.data(), gw, gh, gw, scale, scale, cp);
      // Only the glyph's position is rounded. The pen keeps its fraction, so rounding errors do
      // not add up along the line.
      const int originX = static_cast<int>(std::lround(penX)) + x0;
      // Glyph rows run top-down from y0 below the baseline's top; the target's rows run bottom-up.
      const int originTop = static_cast<int>(std::lround(baseline)) - y0;
      for (int gy = 0; gy < gh; ++gy) {
        const int py = originTop - gy;
        if (py < 0 || py >= th) continue;
        for (int gx = 0; gx < gw; ++gx) {
          const int px = originX + gx;
          if (px < 0 || px >= tw) continue;
          const float coverage = glyph[static_cast<std::size_t>(gy) * gw + gx] / 255.0f * color.a;
          if (coverage <= 0) continue;
          Color& p = pixels[static_cast<std::size_t>(py) * tw + px];
          // Colour moves towards the text's by coverage, while alpha only grows: coverage 0.5 over
          // alpha 0.5 gives 0.75.
          p = Color(p.r + (color.r - p.r) * coverage, p.g + (color.g - p.g) * coverage, p.b + (color.b - p.b) * coverage,
                    p.a + (1 - p.a) * coverage);
        }
      }
    }
    penX += scale * advance;
    previous = c;
  }
}

}  // namespace engine
