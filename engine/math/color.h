/*
 * Provides a float colour for arithmetic and a byte colour for compact storage, with implicit
 * conversion in both directions. Float maths runs on all four channels, alpha included, and does
 * not clamp unless a method such as Lerp does so. Going to bytes clamps and rounds, so values
 * outside 0..1 are lost on that trip. The two types also compare differently: Color within a small
 * tolerance, Color32 exactly.
 */
#pragma once
// Colour as four floats (usually 0..1, unclamped for HDR) and as four bytes.
#include <cstdint>

#include "engine/math/mathf.h"
#include "engine/math/vector4.h"

namespace engine {

struct Color32;

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  // Declared here and defined below the struct, because Color is still incomplete at this point
  // and cannot yet have constexpr members of its own type.
  static const Color white;
  static const Color black;
  static const Color red;
  static const Color green;
  static const Color blue;
  static const Color yellow;
  static const Color cyan;
  static const Color magenta;
  static const Color gray;
  static const Color grey;
  /// Transparent black.
  static const Color clear;

  /// Perceived brightness (0.299 r + 0.587 g + 0.114 b).
  constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  // Alpha is left out, so RGBToHSV can use this as the value channel.
  constexpr float maxColorComponent() const { return Mathf::Max(r, Mathf::Max(g, b)); }
  Color linear() const;
  Color gamma() const;
  // Explicit, so a colour does not silently turn into a plain vector.
  explicit constexpr operator Vector4() const { return Vector4(r, g, b, a); }

  // Alpha takes part like the other channels: adding two opaque colours gives alpha 2.
  constexpr Color& operator+=(const Color& o) { r += o.r; g += o.g; b += o.b; a += o.a; return *this; }
  constexpr Color& operator-=(const Color& o) { r -= o.r; g -= o.g; b -= o.b; a -= o.a; return *this; }
  constexpr Color& operator*=(float s) { r *= s; g *= s; b *= s; a *= s; return *this; }
  constexpr Color& operator/=(float s) { r /= s; g /= s; b /= s; a /= s; return *this; }

  // A t outside 0..1 extrapolates and may give channels outside 0..1; Lerp clamps t first.
  static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
    return Color(x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                 x.a + (y.a - x.a) * t);
  }
  static constexpr Color Lerp(const Color& x, const Color& y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
  }
  /// h, s, v in [0,1] (h wraps); alpha is 1. With hdr false the result is clamped to [0,1].
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);
  /// h, s, v in [0,1]; alpha is ignored.
  static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
};

constexpr Color operator+(const Color& x, const Color& y) {
  return Color(x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a);
}
constexpr Color operator-(const Color& x, const Color& y) {
  return Color(x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a);
}
/// Componentwise product (tinting).
constexpr Color operator*(const Color& x, const Color& y) {
  // Alpha multiplies as well, so a half-transparent tint halves the opacity of what it tints.
  return Color(x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a);
}
constexpr Color operator*(const Color& x, float s) { return Color(x.r * s, x.g * s, x.b * s, x.a * s); }
constexpr Color operator*(float s, const Color& x) { return Color(x.r * s, x.g * s, x.b * s, x.a * s); }
constexpr Color operator/(const Color& x, float s) { return Color(x.r / s, x.g / s, x.b / s, x.a / s); }
/// Approximate, like vectors.
constexpr bool operator==(const Color& x, const Color& y) {
  const float dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b, da = x.a - y.a;
  // Compares the squared distance over the four channels, so colours closer than about 1e-5 are
  // equal. Equality is therefore not transitive, and a colour holding NaN differs even from
  // itself.
  return dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f;
}
constexpr bool operator!=(const Color& x, const Color& y) { return !(x == y); }

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// The green and blue channels are 235/255 and 4/255, so this is not the pure (1, 1, 0).
inline constexpr Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

/// Colour as bytes. Converts both ways with Color (floats are clamped to [0,1] and rounded).
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
      : r(r_), g(g_), b(b_), a(a_) {}
  // Implicit on purpose of use: a Color can be assigned straight to a Color32, with each channel
  // going through ToByte.
  constexpr Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
  // Dividing by 255 maps 255 to exactly 1, and ToByte brings each byte back unchanged.
  constexpr operator Color() const { return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f); }

  static constexpr Color32 Lerp(const Color32& x, const Color32& y, float t) {
    // Mix relies on t being in 0..1; beyond that its result could leave the byte range.
    t = Mathf::Clamp01(t);
    return Color32(Mix(x.r, y.r, t), Mix(x.g, y.g, t), Mix(x.b, y.b, t), Mix(x.a, y.a, t));
  }

  // Exact comparison of the bytes, with no tolerance.
  friend constexpr bool operator==(const Color32&, const Color32&) = default;

 private:
  static constexpr std::uint8_t ToByte(float f) {
    // NaN fails the first comparison and so takes the 0 branch. Clamping has to come before the
    // cast, since converting an out-of-range float to a byte is undefined.
    f = f > 0.0f ? (f < 1.0f ? f : 1.0f) : 0.0f;  // NaN goes to 0
    // Adding 0.5 makes the truncating cast round to nearest: 0.5 gives 127.5 + 0.5 = 128, while 1
    // gives 255.5 and stays 255.
    return static_cast<std::uint8_t>(f * 255.0f + 0.5f);
  }
  static constexpr std::uint8_t Mix(std::uint8_t x, std::uint8_t y, float t) {
    // The bytes promote to int, so y - x may be negative. From 255 to 0 at t = 0.25 the sum is 255
    // - 63.75 + 0.5 = 191.75, stored as 191.
    return static_cast<std::uint8_t>(x + (y - x) * t + 0.5f);
  }
};

}  // namespace engine
