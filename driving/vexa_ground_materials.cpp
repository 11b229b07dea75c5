/*
 * Lists the ground friction data field by field for reflection and fetches the shared asset that
 * holds it. Instance asks Resources on each call and returns null when the asset is missing, so
 * callers must check the result.
 */
#include "driving/vexa_ground_materials.h"

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/log/debug.h"
#include "engine/physics/physic_material.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world_local.h"

// The strings are the names the fields are described under; renaming a member does not change
// them.
void GroundMaterialFrictions::Describe(engine::Fields& f) {
  f("groundMaterial", groundMaterial);
  f("forwardStiffness", forwardStiffness);
  f("sidewaysStiffness", sidewaysStiffness);
  f("slip", slip);
  f("damp", damp);
  f("groundParticles", groundParticles);
  f("groundSound", groundSound);
  f("playAlways", playAlways);
  f("dirtiness", dirtiness);
}

namespace {
// A missing asset is reported once per world until it appears again.
struct MissingWarning {
  bool warned = false;
};
}  // namespace

Vexa_GroundMaterials* Vexa_GroundMaterials::Instance() {
  // A reference into the world's own storage, so setting it here is remembered by the next call in
  // the same world.
  bool& warned = engine::WorldLocal<MissingWarning>().warned;
  auto* asset = engine::Resources::Load<Vexa_GroundMaterials>(ASSET_NAME);
  if (!asset && !warned) {
    warned = true;
    engine::Debug::LogWarning("Ground materials asset {0} is missing; wheels keep their own grip", ASSET_NAME);
  }
  if (asset) warned = false;
  return asset;
}

void Vexa_GroundMaterials::Describe(engine::Fields& f) {
  f("frictions", frictions);
  f("useTerrainSplatMapForGroundFrictions", useTerrainSplatMapForGroundFrictions);
  f("terrainPhysicMaterial", terrainPhysicMaterial);
  f("waterLevel", waterLevel);
  f("waterFriction", waterFriction);
  f("skipAudioVolume", skipAudioVolume);
  f("skidAudioPitch", skidAudioPitch);
}
