#pragma once
// The device screen: its size in pixels (1920 x 1080 unless a test or a run sets another) and the
// resolutions the device reports (settable; by default 1280 x 720, 1600 x 900 and 1920 x 1080 at
// 60 Hz). One screen per world; without a world the defaults answer.
#include <vector>

namespace engine {

/// One display mode: size in pixels and refresh rate in hertz.
struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 60;
  bool operator==(const Resolution&) const = default;
};

class Screen {
 public:
  static constexpr int kDefaultWidth = 1920;
  static constexpr int kDefaultHeight = 1080;
  static constexpr int kDefaultRefreshRate = 60;

  static int width();
  static int height();
  /// The applied mode (size and refresh rate).
  static Resolution currentResolution();
  /// Sets the current world's screen size; a size below one pixel logs and is refused.
  static void SetResolution(int width, int height, int refreshRate = kDefaultRefreshRate);

  /// The modes the device supports, in the device's order.
  static std::vector<Resolution> resolutions();
  /// Sets the reported modes of the current world (a test or a run stands in for the device).
  static void SetResolutions(std::vector<Resolution> modes);
};

}  // namespace engine
