#pragma once
// The device screen's size in pixels: 1920 x 1080 unless a test or a run sets another. One size
// per world; without a world the default answers.
namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1920;
  static constexpr int kDefaultHeight = 1080;

  static int width();
  static int height();
  /// Sets the current world's screen size; a size below one pixel logs and is refused.
  static void SetResolution(int width, int height);
};

}  // namespace engine
