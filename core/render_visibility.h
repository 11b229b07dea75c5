#pragma once
// Turns the engine's seen / no longer seen notifications of the renderer on its object into an
// event other components follow (flares, animators and objects that sleep while unseen). Those
// components take the renderer's watcher through Of(), which adds one when there is none.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/event.h"

namespace engine {
class Renderer;
}

class RenderVisibility final : public engine::Behaviour {
 public:
  /// Raised with true when some camera starts seeing the renderer, with false when none does any more.
  engine::Event<bool> onVisibilityChanged;

  /// The watcher on the renderer's object, added when there is none; null without a renderer.
  static RenderVisibility* Of(engine::Renderer* renderer);

  /// Whether its renderer is seen by a camera now; false without a renderer.
  bool IsVisible() const;
  /// The renderer it watches (taken at creation), or null.
  engine::Renderer* Renderer() const { return self_.Get(); }

  void Awake() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

 private:
  engine::Ref<engine::Renderer> self_;
};
