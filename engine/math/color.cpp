/*
 * Converts colours between gamma and linear space and between RGB and HSV. The space conversions
 * apply the Mathf transfer functions to each colour channel, and the HSV pair maps hue to six
 * sectors of the colour wheel, with 0..1 as one full turn.
 */
#include "engine/math/color.h"

#include <cmath>

namespace engine {

// Alpha is coverage rather than light, so it passes through unconverted; gamma() does the same.
Color Color::linear() const {
  return Color(Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g),
               Mathf::GammaToLinearSpace(b), a);
}

Color Color::gamma() const {
  return Color(Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g),
               Mathf::LinearToGammaSpace(b), a);
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  // Without saturation the hue has no effect, so the result is a grey of brightness v.
  if (s <= 0.0f) {
    const float c = hdr ? v : Mathf::Clamp01(v);
    return Color(c, c, c, 1.0f);
  }
  h = Mathf::Repeat(h, 1.0f) * 6.0f;
  const int sector = Mathf::Clamp(static_cast<int>(std::floor(h)), 0, 5);
  // Position inside the sector, 0..1. Below, p is the lowest channel, q falls and t rises across
  // the sector. Hue 1/12 with s = v = 1 gives sector 0 and f = 0.5, hence (1, 0.5, 0).
  const float f = h - static_cast<float>(sector);
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  Color c;
  switch (sector) {
    case 0: c = Color(v, t, p); break;
    case 1: c = Color(q, v, p); break;
    case 2: c = Color(p, v, t); break;
    case 3: c = Color(p, q, v); break;
    case 4: c = Color(t, p, v); break;
    default: c = Color(v, p, q); break;
  }
  if (!hdr) c = Color(Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), 1.0f);
  return c;
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
  const float max = rgb.maxColorComponent();
  const float min = Mathf::Min(rgb.r, Mathf::Min(rgb.g, rgb.b));
  const float delta = max - min;
  v = max;
  // Grey and black have no hue; returning here also avoids dividing by a zero delta or max.
  if (delta <= 0.0f || max <= 0.0f) {
    h = 0.0f;
    s = 0.0f;
    return;
  }
  s = delta / max;
  float sixths;
  // Ties go to the first match: yellow as (1, 1, 0) takes the red branch, with sixths = 1 and hue
  // 1/6.
  if (rgb.r >= max) {
    sixths = (rgb.g - rgb.b) / delta;
  } else if (rgb.g >= max) {
    sixths = 2.0f + (rgb.b - rgb.r) / delta;
  } else {
    sixths = 4.0f + (rgb.r - rgb.g) / delta;
  }
  // The red branch is negative when blue exceeds green. Magenta gives -1, which wraps to 5/6.
  h = Mathf::Repeat(sixths / 6.0f, 1.0f);
}

}  // namespace engine
