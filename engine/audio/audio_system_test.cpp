/*
 * Checks the system's source list as sources are disabled, destroyed and enabled again: the rest
 * must keep advancing and keep their order.
 */
#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/world.h"

namespace engine {
namespace {

TEST(AudioSystemTest, SourcesLeaveByTheirIndexAndTheOthersKeepAdvancingInOrder) {
  World world;  // frames of 1/60 s
  // 10000 samples at 1000 a second last 10 s, so no source reaches its end here.
  auto clip = AudioClip::Create("long", 10000, 1, 1000);
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 10; ++i) {
    auto& s = GameObject::Create("Speaker" + std::to_string(i))->AddComponent<AudioSource>();
    s.playOnAwake = false;
    s.clip = clip.get();
    s.Play();
    sources.push_back(&s);
  }
  AudioSystem& system = world.GetSystem<AudioSystem>();
  sources[2]->SetEnabled(false);
  Destroy(sources[5]);
  world.StepFrames(30);
  for (int i : {0, 1, 3, 4, 9}) EXPECT_NEAR(sources[i]->time(), 0.5f, 1e-3) << i;
  EXPECT_FALSE(sources[2]->isPlaying());
  // Ten less one disabled and one destroyed.
  EXPECT_EQ(system.Sources().size(), 8u);

  // Coming back puts a source at the end; adding twice keeps one.
  sources[2]->SetEnabled(true);
  // SetEnabled has already added it through OnEnable, so this is the duplicate that the index
  // turns away.
  system.Add(*sources[2]);
  std::vector<AudioSource*> expected{sources[0], sources[1], sources[3], sources[4], sources[6],
                                     sources[7], sources[8], sources[9], sources[2]};
  EXPECT_EQ(system.Sources(), expected);
}

}  // namespace
}  // namespace engine
