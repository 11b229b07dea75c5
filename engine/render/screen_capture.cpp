/*
 * Queues screenshot requests in a per-world system and writes them in its LateFrame, each followed
 * by its callback; with no current world the write and the callback happen inside the call.
 */
#include "engine/render/screen_capture.h"

#include <system_error>
#include <utility>
#include <vector>

#include "engine/log/debug.h"
#include "engine/render/camera.h"
#include "engine/render/image_codec.h"
#include "engine/render/screen.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_system.h"

namespace engine {

namespace {

bool Write(const std::filesystem::path& path) {
  const int width = Screen::width();
  const int height = Screen::height();
  Color fill{0, 0, 0, 1};
  if (Camera* camera = World::TryCurrent() ? Camera::main() : nullptr) {
    fill = camera->backgroundColor;
    // A clear colour with zero alpha would otherwise give a see-through picture.
    fill.a = 1;
  }
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  const bool written = ImageCodec::WritePNG(path, width, height, std::vector<Color>(std::size_t(width) * height, fill));
  if (!written) Debug::LogWarning("Cannot write screenshot \"{0}\"", path.string());
  return written;
}

struct Pending {
  std::filesystem::path path;
  std::function<void(bool)> done;
};

// Writes the frame's captures after everything else of the frame has run.
class ScreenCaptureSystem final : public WorldSystem {
 public:
  explicit ScreenCaptureSystem(World&) {}
  int Order() const override { return 1000; }
  void LateFrame(float) override {
    // The list is taken out before the loop because a callback may ask for another screenshot:
    // that one lands in the emptied pending and waits for the next LateFrame, instead of growing
    // the vector being walked.
    std::vector<Pending> due = std::exchange(pending, {});
    for (Pending& p : due) {
      const bool written = Write(p.path);
      if (p.done) p.done(written);
    }
  }
  std::vector<Pending> pending;
};

}  // namespace

void ScreenCapture::CaptureScreenshot(std::filesystem::path path, std::function<void(bool)> done) {
  World* world = World::TryCurrent();
  if (!world) {
    const bool written = Write(path);
    if (done) done(written);
    return;
  }
  // Size and colour are read when the file is written, so changes made later in this frame still
  // count.
  world->GetSystem<ScreenCaptureSystem>().pending.push_back({std::move(path), std::move(done)});
}

}  // namespace engine
