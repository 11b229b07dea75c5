/*
 * Copies a serialized render queue number into the renderer's shared material when the component
 * is enabled.
 */
#include "core/material_render_queue.h"

#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

void MaterialRenderQueue::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("renderQueue", renderQueue);
}

void MaterialRenderQueue::OnEnable() {
  auto* renderer = GetComponent<engine::Renderer>();
  if (!renderer || !renderer->SharedMaterial()) return;
  // The material is shared, so other renderers using it change too.
  renderer->SharedMaterial()->renderQueue = renderQueue;
}
