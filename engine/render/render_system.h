#pragma once
// The render state of a world: its renderers and enabled cameras, and, after every frame's
// LateUpdate, which renderers the cameras see. A renderer is visible when its bounds meet the
// frustum of an enabled camera whose culling mask holds its layer, with the far plane pulled in
// to the camera's cull distance for that layer (when set). The object's behaviours get
// OnBecameVisible / OnBecameInvisible when that changes.
#include <vector>

#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "engine/runtime/world_system.h"

namespace engine {

class Camera;
class Renderer;
class TextLabel;
class World;

class RenderSystem final : public WorldSystem {
 public:
  explicit RenderSystem(World& world) : world_(world) {}

  /// After audio and the other late systems.
  int Order() const override { return 100; }
  void LateFrame(float deltaTime) override;
  /// Runs the visibility pass now (tests, tools).
  void UpdateVisibility();

  /// Renderers of the world, in creation order until one is removed.
  const std::vector<Renderer*>& Renderers() const { return renderers_; }
  /// Enabled cameras of active objects, in the order they were enabled.
  const std::vector<Camera*>& Cameras() const { return cameras_; }

  RenderSettings& renderSettings() { return renderSettings_; }
  QualitySettings& qualitySettings();

  // Called by renderers and cameras themselves.
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  /// Puts a renderer whose object became active back in the visibility pass.
  void Wake(Renderer& renderer);
  void AddCamera(Camera& camera);
  void RemoveCamera(Camera& camera);
  /// Text labels that cameras rendering into a texture draw: listed while enabled.
  void AddLabel(TextLabel& label);
  void RemoveLabel(TextLabel& label);
  const std::vector<TextLabel*>& Labels() const { return labels_; }

 private:
  World& world_;
  std::vector<Renderer*> renderers_;
  // Beside each renderer: whether the pass looks at it. A renderer of an inactive object is
  // dropped once it is unseen and comes back when its object becomes active, so the pass skips
  // pooled and switched-off objects without reading them.
  std::vector<char> inPass_;
  std::vector<Camera*> cameras_;
  std::vector<TextLabel*> labels_;
  RenderSettings renderSettings_;
  QualitySettings quality_;
  bool qualityLoaded_ = false;
};

}  // namespace engine
