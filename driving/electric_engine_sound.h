#pragma once
// The engine sound of an electric car: one layer following the engine speed, no turbo or blow-off.
#include "driving/engine_sound_base.h"

class ElectricEngineSound final : public EngineSoundBase {
 public:
  void Play(bool engineRunning, float rpmDot, float gasInput, float turboBoost) override;
  void CreateTurboSoundSource(engine::GameObject&) override {}
  void PlayBlow() override {}
  void TryPlayBlow() override {}
};
