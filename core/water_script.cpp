/*
 * Finds the renderer when enabled, then in each LateUpdate writes a scroll offset and the render
 * queue into one of its shared materials. Both warnings share one flag, so an instance logs at
 * most one of them, even after being enabled again.
 */
#include "core/water_script.h"

#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/runtime/time.h"

void WaterScript::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("materialIndex", materialIndex);
  f("texture", texture);
  f("speed", speed);
  f("renderQueue", renderQueue);
}

void WaterScript::OnEnable() {
  selfRenderer_ = GetComponent<engine::Renderer>();
  if (!selfRenderer_ && !missingLogged_) {
    missingLogged_ = true;
    engine::Debug::LogWarning("{0}: water without a renderer", gameObject().Name());
  }
}

void WaterScript::LateUpdate() {
  if (!selfRenderer_) return;
  const auto materials = selfRenderer_->SharedMaterials();
  if (materialIndex < 0 || materialIndex >= static_cast<int>(materials.size()) ||
      !materials[static_cast<std::size_t>(materialIndex)]) {
    if (!missingLogged_) {
      missingLogged_ = true;
      engine::Debug::LogWarning("{0}: water without material {1}", gameObject().Name(), materialIndex);
    }
    return;
  }
  engine::Material* material = materials[static_cast<std::size_t>(materialIndex)];
  // Taken from absolute time, so nothing accumulates: at speed 3, 4 seconds give 12, and 6 seconds
  // give 18, which folds back to 12.
  const float p = engine::Mathf::PingPong(engine::Time::time() * speed, PING_PONG_LENGTH);
  offset_ = {p, p};
  material->SetTextureOffset(texture, offset_);
  moveWater_ = p;
  material->renderQueue = renderQueue;
}
