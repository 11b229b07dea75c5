/*
 * Converts camera modes to stored names and back through one table indexed by the mode's number.
 */
#include "driving/camera_mode.h"

#include <array>
#include <cctype>

namespace {
// The order must follow the enumeration's values, since both directions use the index as the mode.
constexpr std::array<const char*, CAMERA_MODE_COUNT> NAMES = {"TPS", "FPS", "WHEEL", "FIXED", "CINEMATIC", "TOP", "ORBIT"};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts matter because toupper is undefined for negative char values other than EOF.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}
}  // namespace

const char* CameraModeName(CameraMode mode) {
  const int index = static_cast<int>(mode);
  return index >= 0 && index < CAMERA_MODE_COUNT ? NAMES[index] : NAMES[0];
}

bool TryParseCameraMode(std::string_view text, CameraMode& out) {
  for (int i = 0; i < CAMERA_MODE_COUNT; ++i) {
    if (EqualsIgnoringCase(text, NAMES[i])) {
      out = static_cast<CameraMode>(i);
      return true;
    }
  }
  return false;
}
