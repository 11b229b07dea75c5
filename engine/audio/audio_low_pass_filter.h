#pragma once
// Low-pass filter on a source's object; its settings are kept as state (nothing is filtered).
#include "engine/object/behaviour.h"
#include "engine/reflect/fields.h"

namespace engine {

class AudioLowPassFilter final : public Behaviour {
 public:
  /// Hz, 10 to 22000.
  float cutoffFrequency = 5000;
  float lowpassResonanceQ = 1;
  void Describe(Fields& f) override {
    f("cutoffFrequency", cutoffFrequency);
    f("lowpassResonanceQ", lowpassResonanceQ);
  }
};

}  // namespace engine
