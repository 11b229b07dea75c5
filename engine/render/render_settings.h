#pragma once
// Scene-wide look that the game sets and reads back: fog, ambient light, sky, sun, flares.
// One set per world: RenderSettings::Current().fog = true.
#include "engine/math/color.h"
#include "engine/object/ref.h"

namespace engine {

class Fields;
class Light;
class Material;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };

class RenderSettings {
 public:
  /// The settings of the current world.
  static RenderSettings& Current();

  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.01f;
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;

  AmbientMode ambientMode = AmbientMode::Skybox;
  /// The flat ambient colour (also the sky colour of the trilight mode).
  Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
  Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
  Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
  float ambientIntensity = 1.0f;

  Material* skybox = nullptr;
  Ref<Light> sun;
  float reflectionIntensity = 1.0f;
  float haloStrength = 0.5f;
  float flareStrength = 1.0f;
  float flareFadeSpeed = 3.0f;

  /// The sky colour of the trilight mode is the ambient colour.
  Color ambientSkyColor() const { return ambientLight; }
  void SetAmbientSkyColor(const Color& c) { ambientLight = c; }

  void Describe(Fields& f);
};

}  // namespace engine
