#pragma once
// A font of up to four styles, each a TrueType file under data/Resources, rasterised on the CPU
// into render textures (text labels that a camera renders, text decals).
//
// As an asset, data/Resources/<name>.json describes it:
//   {"regular": "Fonts/DejaVuSans.ttf", "bold": "Fonts/DejaVuSans-Bold.ttf",
//    "italic": "Fonts/DejaVuSans-Oblique.ttf", "boldItalic": "Fonts/DejaVuSans-BoldOblique.ttf"}
// A missing style falls back to the regular one.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

class RenderTexture;

/// Bit 0 bold, bit 1 italic, as labels store it.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class Font final : public Asset {
 public:
  Font();
  ~Font() override;

  /// The font of the engine's own labels ("Fonts/DejaVuSans"), or null when it is not shipped.
  static Font* Default();

  /// Whether the style's file could be read (after a fallback to regular).
  bool HasStyle(FontStyle style) const;
  /// Width in pixels of a line of UTF-8 text at a pixel height.
  float LineWidth(std::string_view text, FontStyle style, float pixelHeight) const;
  /// Draws one line of UTF-8 text into the target's pixels, blended over them in the colour by
  /// coverage; horizontal and vertical are 0 (left / top), 1 (centre), 2 (right / bottom) inside
  /// the box (pixels, y up). Characters the font lacks draw as its missing glyph.
  void Draw(RenderTexture& target, std::string_view text, FontStyle style, float pixelHeight, const Color& color,
            const Rect& box, int horizontal, int vertical) const;

  void Describe(Fields& f) override;

 private:
  struct Face;
  const Face* FaceOf(FontStyle style) const;

  std::array<std::string, 4> files_;
  mutable std::array<std::unique_ptr<Face>, 4> faces_;
  mutable std::array<bool, 4> tried_{};
};

}  // namespace engine
