#include "core/occludable_object.h"

#include "core/render_visibility.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/render/renderer.h"

void OccludableObject::Describe(engine::Fields& f) { f("renderer", renderer); }

void OccludableObject::Start() {
  if (!renderer) {
    engine::Debug::LogWarning("{0} {1}: no renderer", "OccludableObject", gameObject().Name());
    return;
  }
  // Switched off, a renderer on the object or below it would never be seen again.
  if (renderer->transform().IsChildOf(transform())) {
    engine::Debug::LogWarning("{0} {1}: its renderer lies on the object it switches", "OccludableObject",
                              gameObject().Name());
    return;
  }
  visibility_.Reset(RenderVisibility::Of(renderer.Get()));
  // Subscribed before switching: the object still hears the renderer once it is inactive.
  visibility_->onVisibilityChanged.Subscribe(this, &OccludableObject::OnVisibilityChanged);
  gameObject().SetActive(visibility_->IsVisible());
}

void OccludableObject::OnDestroy() {
  if (visibility_) visibility_->onVisibilityChanged.Unsubscribe(this, &OccludableObject::OnVisibilityChanged);
}

void OccludableObject::OnVisibilityChanged(bool visible) { gameObject().SetActive(visible); }
