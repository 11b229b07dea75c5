#pragma once
// A texture slot of the renderer on the same object that can be painted: while activated it
// holds a canvas of its own (width x height, RGBA floats) in the slot of the renderer's own
// material, paints queued decal commands into it on Execute, and shows the last batch's preview
// strokes over it without painting them in. Deactivating puts the slot's earlier texture back and
// frees the canvas.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/render/decal_command.h"
#include "engine/render/texture2d.h"

namespace engine {

class Material;

class PaintableTexture final : public Behaviour {
 public:
  std::string slotName = "_DecalTex";
  /// The renderer's material slot, and the sub-mesh painted.
  int materialIndex = 0;
  int width = 1024;
  int height = 1024;

  void Describe(Fields& f) override;
  void OnDestroy() override;
  /// Commands queued during the frame (a finger's preview) are painted at its end.
  void LateUpdate() override;

  /// Makes the canvas (clear) and puts it into the slot; nothing when already active.
  void Activate();
  /// Puts the slot's earlier texture back and frees the canvas and the preview.
  void Deactivate();
  bool IsActivated() const { return static_cast<bool>(canvas_); }

  /// Every canvas texel becomes the image (resampled to the canvas) times the tint; a null or
  /// unreadable image clears to transparent. Previews are dropped.
  void Clear(const Texture* image, const Color& tint);
  /// Queues a command (a copy) for the next Execute.
  void AddCommand(const DecalCommand& command);
  int QueuedCount() const { return static_cast<int>(queue_.size()); }
  /// Paints the queued commands in their order: the others into the canvas, the preview ones
  /// onto a copy of it that the slot shows until the next Execute without previews.
  void ExecuteCommands();
  /// The slot shows the canvas again.
  void HidePreview();
  bool ShowsPreview() const { return previewShown_; }
  /// Takes the texture now in the slot as the canvas (keeps the canvas when the slot holds it or
  /// a foreign texture without readable pixels).
  void TakeCurrentFromSlot();
  /// The painted canvas (null when not activated).
  Texture2D* Current() const { return canvas_.get(); }
  /// What the slot shows: the preview while shown, else the canvas.
  Texture2D* Shown() const { return previewShown_ ? preview_.get() : canvas_.get(); }

 private:
  Material* SlotMaterial();
  void Paint(std::vector<Color>& pixels, const DecalCommand& command);

  std::unique_ptr<Texture2D> canvas_;
  std::unique_ptr<Texture2D> preview_;
  bool previewShown_ = false;
  Ref<Texture> previous_;
  Ref<Material> material_;
  std::vector<DecalCommand> queue_;
};

}  // namespace engine
