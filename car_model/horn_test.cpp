/*
 * Runs a Horn from a small prefab in a stepped world, once with a sound source and once without.
 * The first test lays honks over a held horn and checks that neither kind of playback disturbs the
 * other; the second checks that a missing source causes one warning and no sound.
 */
#include "car_model/horn.h"

#include <gtest/gtest.h>

#include "car_model/car_model_test_support.h"
#include "engine/assets/prefab.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/register_audio.h"
#include "engine/log/debug.h"
#include "engine/reflect/json.h"
#include "engine/runtime/world.h"

namespace {

class HornTest : public CarModelTest {
 protected:
  void SetUp() override {
    CarModelTest::SetUp();
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
  }
  // A car whose horn object carries the horn sound (or none).
  engine::GameObject* MakeCar(bool withSource) {
    // The fragment carries its own trailing comma, so the components array is valid JSON both with
    // it and when Horn stands alone.
    const char* sound = R"({"type": "AudioSource", "clip": "refuel", "loop": true, "playOnAwake": false},)";
    std::string text = std::string(R"({"name": "Car", "children": [{"name": "Horn", "components": [)") +
                       (withSource ? sound : "") + R"({"type": "Horn"}]}]})";
    prefab_ = engine::Prefab::FromJson(engine::ParseJson(text), "car");
    return engine::Instantiate(*prefab_, {}, engine::Quaternion::identity);
  }
  engine::World world;

 private:
  std::unique_ptr<engine::Prefab> prefab_;
};

TEST_F(HornTest, HeldHornPlaysAndStopsAndAHonkAddsItselfOverIt) {
  engine::GameObject* car = MakeCar(true);
  // The cabin's horn button finds the horn through driving's interface.
  ICarHorn* found = car->GetComponentInChildren<ICarHorn>();
  ASSERT_NE(found, nullptr);
  Horn& horn = *car->GetComponentInChildren<Horn>();
  ASSERT_TRUE(horn.source);
  engine::AudioSource& s = *horn.source;

  horn.Play();
  EXPECT_TRUE(s.isPlaying());
  world.StepSeconds(1);
  const float held = s.time();
  EXPECT_GT(held, 0.9f);
  found->PlayOnShot();
  ASSERT_EQ(s.OneShots().size(), 1u);
  EXPECT_EQ(s.OneShots()[0].clip, s.clip);
  // The world has not been stepped since held was read, so a difference could only come from the
  // honk.
  EXPECT_FLOAT_EQ(s.time(), held);  // the held sound goes on, not restarted
  found->PlayOnShot();
  EXPECT_EQ(s.OneShots().size(), 2u);

  horn.Stop();
  // isPlaying is also true while only a honk sounds, as seen below, so the two honks must run out
  // before it can turn false.
  world.StepSeconds(3);  // past the honks too
  EXPECT_FALSE(s.isPlaying());
  found->PlayOnShot();  // a honk alone plays without starting the held sound
  EXPECT_TRUE(s.isPlaying());
  world.StepSeconds(3);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(HornTest, HornWithoutASourceStaysSilentAndWarnsOnce) {
  engine::LogCapture log;
  Horn& horn = *MakeCar(false)->GetComponentInChildren<Horn>();
  horn.Play();
  horn.PlayOnShot();
  horn.Stop();
  // All three calls meet the missing source, but warned_ lets only the first one log.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
  EXPECT_EQ(log.Count("Horn has no horn sound source"), 1);  // names the object
  EXPECT_FALSE(horn.source);
}

}  // namespace
