/*
 * Draws one material at random and writes it into the chosen slot of the renderer's shared list;
 * the same one may come up twice running.
 */
#include "core/random_material.h"

#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

void RandomMaterial::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("material", material);
  f("materials", materials);
}

void RandomMaterial::OnEnable() {
  if (materials.empty() || material < 0) return;
  auto* renderer = GetComponent<engine::Renderer>();
  if (!renderer) return;
  const int pick = engine::Random::Cosmetic().Range(0, static_cast<int>(materials.size()));
  engine::Material* chosen = materials[static_cast<std::size_t>(pick)];
  std::vector<engine::Material*> slots = renderer->SharedMaterials();
  // A slot past the end lengthens the list: with one material and slot 3 it becomes four long,
  // with slots 1 and 2 null.
  if (material >= static_cast<int>(slots.size())) slots.resize(static_cast<std::size_t>(material) + 1, nullptr);
  slots[static_cast<std::size_t>(material)] = chosen;
  renderer->SetSharedMaterials(slots);
}
