#pragma once
// A car's police light bar: groups of red and blue lens flares that take turns, each group with
// its own period, and an optional looping siren drawn from a list. It never decides by itself
// when to run: the car manager, the in-car display's siren toggle, the play-scene driver and the
// police missions switch its two flags (IsActive: lights, SoundActive: siren).
#include <vector>

#include "driving/i_police_blinker.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class LensFlare;
}  // namespace engine

class PoliceBlinker : public engine::Behaviour, public IPoliceBlinker {
 public:
  /// One flashing group: its red and blue flares change colour every period.
  struct BlinkerFlare {
    static constexpr int BLUE = 0;
    static constexpr int RED = 1;

    std::vector<engine::Ref<engine::LensFlare>> red;
    std::vector<engine::Ref<engine::LensFlare>> blue;
    /// Seconds between two colour changes.
    float period = 2;
    /// The colour now lit.
    int stage = BLUE;
    void Describe(engine::Fields& f);
  };

  /// The bar has a siren.
  bool useSound = false;
  /// The siren source's volume and audible distance (m).
  float volume = 1;
  float maxDistance = 100;
  /// The sirens to draw from.
  std::vector<engine::AudioClip*> clips;
  std::vector<BlinkerFlare> blinkers;

  /// The siren source, made on the first frame when useSound is set.
  engine::Ref<engine::AudioSource> source;

  /// The light state last applied.
  bool BlinkersActive() const { return blinkersActive_; }

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

 protected:
  /// One colour change of a group: the flares of the new stage light, the others go dark.
  virtual void RefreshBlinkersState(BlinkerFlare& blinkerFlare);
  /// Stops every group and darkens every flare.
  virtual void TurnOff();

 private:
  engine::Routine Blink(std::size_t group);

  bool blinkersActive_ = false;
};
