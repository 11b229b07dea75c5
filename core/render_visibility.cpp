/*
 * Finds or adds the watcher on a renderer's object and passes the engine's visibility
 * notifications on as one event with a bool.
 */
#include "core/render_visibility.h"

#include "engine/object/game_object.h"
#include "engine/render/renderer.h"

RenderVisibility* RenderVisibility::Of(engine::Renderer* renderer) {
  if (!renderer) return nullptr;
  // Reusing the one found lets all followers share a single watcher and its event.
  if (auto* existing = renderer->GetComponent<RenderVisibility>()) return existing;
  return &renderer->gameObject().AddComponent<RenderVisibility>();
}

bool RenderVisibility::IsVisible() const {
  if (self_) return self_->IsVisible();
  // Added to an inactive object, Awake has not run yet.
  auto* r = GetComponent<engine::Renderer>();
  return r && r->IsVisible();
}

void RenderVisibility::Awake() { self_.Reset(GetComponent<engine::Renderer>()); }

void RenderVisibility::OnBecameVisible() { onVisibilityChanged.Raise(true); }

void RenderVisibility::OnBecameInvisible() { onVisibilityChanged.Raise(false); }
