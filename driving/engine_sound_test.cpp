/*
 * Drives the petrol and electric engine sounds on test cars and checks layer volumes, fading,
 * turbo and start-up. Fit attaches a sound component to a car and initializes it, after which a
 * test either calls Play directly with chosen inputs or sets the car's state and steps the world.
 * Direct calls give exact volumes for one input; stepping shows how the car feeds the sound over
 * time.
 */
#include <gtest/gtest.h>

#include "driving/driving_test_support.h"
#include "driving/electric_engine_sound.h"
#include "driving/petrol_engine_sound.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/math/mathf.h"
#include "engine/object/transform.h"

namespace {

using engine::Mathf;
using Car = Vexa_CarControllerV3;

class EngineSoundTest : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    loop_ = engine::AudioClip::Create("loop", 44100, 1, 44100);
  }
  // Attaches a sound component, gives it clips, makes it the car's engineSound and only then runs
  // SoundsInitialize, so the sources exist by the time a test asks for them.
  template <class S>
  S& Fit(Car& car) {
    auto& s = car.gameObject().AddComponent<S>();
    s.engineClipOn = loop_.get();
    // The branch is dropped at compile time for other types, so S needs the off and idle clips
    // only when it is PetrolEngineSound.
    if constexpr (std::is_same_v<S, PetrolEngineSound>) {
      s.engineClipOff = loop_.get();
      s.engineClipIdle = loop_.get();
    }
    car.engineSound = &s;
    car.SoundsInitialize();
    return s;
  }
  std::unique_ptr<engine::AudioClip> loop_;
};

// Expected volumes at one engine speed; idle, high and low are read from engineSoundIdle,
// EngineSoundOn and engineSoundOff.
struct LayerCase {
  float rpmDot;
  float idle, high, low;
};

TEST_F(EngineSoundTest, PetrolLayersCrossOverWithEngineSpeed) {
  Car& car = MakeCar();
  PetrolEngineSound& s = Fit<PetrolEngineSound>(car);
  ASSERT_TRUE(s.EngineSoundOn() && s.engineSoundOff() && s.engineSoundIdle() && s.turboSound() && s.blowSound());
  // Each layer leads in turn: idle at 0, low at 0.5, high at 1. At 0.8 the high layer is 0.6 of
  // the way from 0.05 to 0.5, which is 0.32.
  const LayerCase cases[] = {
      {0, 0.3f, 0.05f, 0.05f},   {0.5f, 0.1f, 0.05f, 0.3f}, {0.8f, 0.1f, 0.05f + 0.6f * 0.45f, 0.05f},
      {1, 0.1f, 0.5f, 0.05f},
  };
  for (const LayerCase& c : cases) {
    s.Play(true, c.rpmDot, 0, 0);
    EXPECT_NEAR(s.engineSoundIdle()->volume, c.idle, 1e-5f) << c.rpmDot;
    EXPECT_NEAR(s.EngineSoundOn()->volume, c.high, 1e-5f) << c.rpmDot;
    EXPECT_NEAR(s.engineSoundOff()->volume, c.low, 1e-5f) << c.rpmDot;
  }
  // Against the last case only the third and fourth arguments change, from 0 to 1 and 0.5; the
  // high layer gains 0.3 and the turbo becomes audible.
  s.Play(true, 1, 1, 0.5f);
  EXPECT_NEAR(s.EngineSoundOn()->volume, 0.5f + 0.3f, 1e-5f);
  EXPECT_NEAR(s.turboSound()->volume, 0.15f, 1e-5f);
  EXPECT_NEAR(s.turboSound()->pitch, 2.5f, 1e-5f);
  // The same inputs with the first argument false must silence the turbo within the call, without
  // a fade.
  s.Play(false, 1, 1, 0.5f);
  EXPECT_EQ(s.turboSound()->volume, 0);
}

TEST_F(EngineSoundTest, StoppedEngineFadesItsLayersAndStopsThemWhenQuiet) {
  Car& car = MakeCar();
  PetrolEngineSound& s = Fit<PetrolEngineSound>(car);
  Car::SetEngineRunning(car, true);
  car.SetRpmDot(0.5f);
  world.StepFrames(3);
  ASSERT_TRUE(s.engineSoundOff()->isPlaying());
  Car::SetEngineRunning(car, false);
  const float before = s.engineSoundOff()->volume;
  world.Step();
  // One 0.02 s frame at rate 5 removes a tenth of the volume, so 0.3 would become 0.27.
  EXPECT_NEAR(s.engineSoundOff()->volume, before * (1 - 0.02f * 5), 1e-3f);
  world.StepSeconds(3);
  EXPECT_FALSE(s.EngineSoundOn()->isPlaying());
  EXPECT_FALSE(s.engineSoundOff()->isPlaying());
  EXPECT_FALSE(s.engineSoundIdle()->isPlaying());
  // Only an upper bound is checked, because a layer may stop before its volume reaches zero.
  EXPECT_LE(s.engineSoundOff()->volume, 0.1f);
}

TEST_F(EngineSoundTest, TurboSourceIsMadeOnceAndElectricCarsHaveNone) {
  Car& petrol = MakeCar({{"useTurbo", true}, {"AIController", true}});
  Fit<PetrolEngineSound>(petrol);
  // useTurbo is set here too, so the missing turbo source must come from the engine type and not
  // from the option.
  Car& electric = MakeCar({{"useTurbo", true}, {"engineType", 1}, {"AIController", true}}, false, {10, 0.45f, 0});
  ElectricEngineSound& e = Fit<ElectricEngineSound>(electric);
  for (Car* c : {&petrol, &electric}) {
    Car::SetEngineRunning(*c, true);
    c->gasInput = 1;
  }
  world.StepFrames(20);
  // This catches a second AudioSource on the same object; the loop below catches a second object
  // of the same name, which a single Find would not reveal.
  EXPECT_EQ(petrol.transform().Find("All Audio Sources/Turbo Sound AudioSource")->gameObject().GetComponents<engine::AudioSource>().size(), 1u);
  int turbos = 0;
  auto* folder = petrol.transform().Find("All Audio Sources");
  for (int i = 0; i < folder->ChildCount(); ++i) turbos += folder->GetChild(i)->gameObject().Name() == "Turbo Sound AudioSource";
  EXPECT_EQ(turbos, 1);
  EXPECT_EQ(electric.transform().Find("All Audio Sources/Turbo Sound AudioSource"), nullptr);
  EXPECT_EQ(electric.transform().Find("All Audio Sources/NOS Blow"), nullptr);
  // The electric layer follows RpmDot at once.
  e.Play(true, 0.5f, 1, 0);
  EXPECT_NEAR(e.EngineSoundOn()->volume, 0.275f + 0.3f, 1e-5f);
  EXPECT_NEAR(e.EngineSoundOn()->pitch, 1.25f, 1e-5f);
}

TEST_F(EngineSoundTest, AMissingStartClipLetsTheEngineRunAfterOneFrame) {
  Car& car = MakeCar();
  // Fit assigns no engineStartClip, which is the condition this test needs.
  Fit<PetrolEngineSound>(car);
  ASSERT_TRUE(car.StartEngine());
  EXPECT_EQ(car.engineState, Car::EngineState::Starts);
  world.Step();
  EXPECT_EQ(car.engineState, Car::EngineState::Running);
}

TEST_F(EngineSoundTest, TurboSpoolsUpWithRevsAndGasAndBlowsOffWhenGasEases) {
  Car& car = MakeCar({{"AIController", true}, {"useTurbo", true}});
  PetrolEngineSound& s = Fit<PetrolEngineSound>(car);
  // Fit leaves blowClip unset, so the blow source gets a clip here to have something to play.
  s.blowSound()->clip = loop_.get();
  Car::SetEngineRunning(car, true);
  car.gasInput = 1;
  car.rawEngineRPM = car.engineRPM = 7000;
  world.Step();  // the engine model settles at 6920 rpm in the step
  // 6920 / 7000 is about 0.989, which gives a target near 0.977; one frame then adds about 0.029
  // of boost.
  const float target = Mathf::Clamp01((6920.0f / 7000 - 0.5f) * 2);
  EXPECT_NEAR(car.turboBoost, target * 0.02f * 1.5f, 1e-4f);
  EXPECT_FALSE(s.blowSound()->isPlaying());

  car.turboBoost = 0.7f;
  car.gasInput = 0.65f / target;  // the target falls a little: the valve blows
  // The revs are put back so that this step settles at 6920 again and the same target factor
  // applies.
  car.rawEngineRPM = car.engineRPM = 7000;
  world.Step();
  EXPECT_TRUE(s.blowSound()->isPlaying());
  // With gas scaled to give a target of 0.65, the boost drops by 0.05 × 0.03 × 20 = 0.03 to 0.67;
  // the fall is 20 times as fast as the rise.
  EXPECT_NEAR(car.turboBoost, 0.7f + (0.65f - 0.7f) * 0.02f * 1.5f * 20, 1e-3f);
}

}  // namespace
