#pragma once
// The ground surfaces cars drive on: grip, damping, particles, sound and dirt per physics
// material, the water surface, and the tyre-sound curves. One asset, "VexaAssets/Vexa_GroundMaterials".
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/animation_curve.h"

namespace engine {
class AudioClip;
class PhysicMaterial;
class Prefab;
}  // namespace engine

/// One surface, found by its physics material.
struct GroundMaterialFrictions {
  engine::PhysicMaterial* groundMaterial = nullptr;
  float forwardStiffness = 1;
  float sidewaysStiffness = 1;
  float slip = 0.25f;
  /// The wheel damping rate on this surface.
  float damp = 1;
  engine::Prefab* groundParticles = nullptr;
  engine::AudioClip* groundSound = nullptr;
  /// Particles and sound run even without slip.
  bool playAlways = false;
  /// How much the surface dirties the car.
  float dirtiness = 0;

  void Describe(engine::Fields& f);
};

class Vexa_GroundMaterials final : public engine::Asset {
 public:
  static constexpr const char* ASSET_NAME = "VexaAssets/Vexa_GroundMaterials";
  /// The shared asset; null (logged once per load) when it is missing.
  static Vexa_GroundMaterials* Instance();

  std::vector<GroundMaterialFrictions> frictions;
  bool useTerrainSplatMapForGroundFrictions = false;
  engine::PhysicMaterial* terrainPhysicMaterial = nullptr;
  float waterLevel = -1000;
  GroundMaterialFrictions waterFriction;
  /// Tyre-sound volume and pitch by slip.
  engine::AnimationCurve skipAudioVolume;
  engine::AnimationCurve skidAudioPitch;

  /// The first entry of frictions, or null when there is none.
  const GroundMaterialFrictions* DefaultFriction() const { return frictions.empty() ? nullptr : &frictions[0]; }

  void Describe(engine::Fields& f) override;
};
