#pragma once
// Captures the screen to a PNG file at the end of the current frame, once everything has drawn,
// then calls the caller back. Headless, the picture is the screen's size filled with the clear
// colour of the main camera (black without one).
#include <filesystem>
#include <functional>

namespace engine {

class ScreenCapture {
 public:
  /// Queues a capture to `path` (folders made as needed); `done` (if set) runs right after the
  /// file is written, with whether it was. Without a world it writes at once.
  static void CaptureScreenshot(std::filesystem::path path, std::function<void(bool written)> done = {});
};

}  // namespace engine
