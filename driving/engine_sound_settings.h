#pragma once
// The designer values that shape an engine sound from the engine speed fraction: the high layer
// (every engine), the low and idle layers, the turbo whistle and the low layer's range (petrol
// engines). Held by the car's data asset and by the engine sound component; the field names are
// the stored ones. Each owner lists the groups in its own stored order, so files keep their text.
namespace engine {
class Fields;
}

struct EngineSoundSettings {
  float gasSoundVolume = 0.3f;
  float minHighSoundPitch = 1;
  float maxHighSoundPitch = 1.5f;
  float minHighSoundVolume = 0.05f;
  float maxHighSoundVolume = 0.5f;
  float minLowSoundPitch = 0.1f;
  float maxLowSoundPitch = 1.5f;
  float minLowSoundVolume = 0.05f;
  float maxLowSoundVolume = 0.3f;
  float minIdleSoundPitch = 1;
  float maxIdleSoundPitch = 1.5f;
  float minIdleSoundVolume = 0.1f;
  float maxIdleSoundVolume = 0.3f;
  float maxTurboVolume = 0.3f;
  float minTurboPitch = 0;
  float maxTurboPitch = 5;
  float soundLowStart = 0.25f;
  float soundLowMax = 0.5f;
  float soundLowEnd = 0.8f;

  /// Every field: the high layer, the petrol layers, the low range.
  void Describe(engine::Fields& f);
  /// gasSoundVolume and the high layer's pitch and volume.
  void DescribeHighLayer(engine::Fields& f);
  /// The low and idle layers' pitch and volume and the turbo whistle.
  void DescribePetrolLayers(engine::Fields& f);
  /// Where the low layer starts, peaks and ends, as fractions of the engine speed.
  void DescribeLowRange(engine::Fields& f);
};
