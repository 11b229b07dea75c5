/*
 * Drives effects by stepping the world's frames and compares their reported state with the time
 * that has passed. The cases cover the end of a cycle, pausing, parent and child effects,
 * activation, and stopped emission. Expected times allow 0.02 s, a little more than one frame.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/render_test_support.h"

namespace engine {
namespace {

class ParticleSystemTest : public RenderTest {
 protected:
  // Steps the world's game time on by seconds (whole frames of 1/60 s).
  void Advance(float seconds) { world_.StepFrames(static_cast<int>(seconds * 60 + 0.5f)); }
};

TEST_F(ParticleSystemTest, PlayingFollowsTheWorldsTimeAndEndsAfterTheDurationUnlessLooping) {
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "looping" : "once");
    GameObject* go = GameObject::Create("HitEffect");
    // Kept inactive while the settings change, so the default playOnAwake cannot start the effect
    // first.
    go->SetActive(false);
    auto& ps = go->AddComponent<ParticleSystem>();
    ps.duration = 1;
    ps.loop = loop;
    ps.playOnAwake = false;
    go->SetActive(true);
    EXPECT_TRUE(ps.isStopped());
    ps.Play();
    struct Step {
      float advance;
      bool playing;
      float time;
    } steps[] = {{0.5f, true, 0.5f}, {0.4f, true, 0.9f}, {0.2f, loop, loop ? 0.1f : 1.0f}, {2.0f, loop, loop ? 0.1f : 1.0f}};
    // The advances add up to 0.5, 0.9, 1.1 and 3.1 s. Past the duration of 1 the loop wraps to
    // 0.1, while the single run stays at 1.0 and no longer plays.
    for (const Step& s : steps) {
      Advance(s.advance);
      EXPECT_EQ(ps.isPlaying(), s.playing);
      EXPECT_NEAR(ps.time(), s.time, 0.02f);
    }
    // Playing again restarts a finished effect; a playing one goes on.
    ps.Play();
    EXPECT_TRUE(ps.isPlaying());
    // The loop never ended, so its second Play changes nothing; the finished single run starts a
    // second time.
    EXPECT_EQ(ps.PlayCount(), loop ? 1 : 2);
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.time(), 0);
  }
}

TEST_F(ParticleSystemTest, PauseHoldsTheCycleAndChildrenFollowTheirParent) {
  GameObject* root = GameObject::Create("Muzzle");
  GameObject* child = GameObject::Create("Sparks");
  child->transform().SetParent(&root->transform());
  auto& ps = root->AddComponent<ParticleSystem>();
  auto& sparks = child->AddComponent<ParticleSystem>();
  for (auto* p : {&ps, &sparks}) {
    p->loop = false;
    p->duration = 1;
    // The components were added to active objects and play on awake, so they are reset before the
    // shared start below.
    p->Stop();
  }
  ps.Play();
  EXPECT_TRUE(sparks.isPlaying());
  Advance(0.5f);
  ps.Pause();
  EXPECT_TRUE(sparks.isPaused());
  EXPECT_FALSE(ps.isPlaying());
  Advance(3);
  // The 3 s spent paused do not count towards the cycle.
  EXPECT_NEAR(ps.time(), 0.5f, 0.02f);
  ps.Play();
  Advance(0.4f);
  // 0.5 s before the pause and 0.4 s after it make 0.9, still under the duration of 1.
  EXPECT_TRUE(ps.isPlaying());
  ps.Stop(false);
  EXPECT_TRUE(ps.isStopped());
  EXPECT_TRUE(sparks.isPlaying());
}

TEST_F(ParticleSystemTest, PlaysOnAwakeEachTimeItsObjectIsActivatedAndStopsWhenDeactivated) {
  GameObject* go = GameObject::Create("Effect");
  go->SetActive(false);
  auto& ps = go->AddComponent<ParticleSystem>();
  ps.loop = false;
  ps.duration = 0.5f;
  ps.Play();  // inactive: nothing
  EXPECT_FALSE(ps.isPlaying());
  for (int use = 1; use <= 2; ++use) {
    go->SetActive(true);
    EXPECT_TRUE(ps.isPlaying());
    // Equal to the number of activations, which also shows that the Play on the inactive object
    // was not counted.
    EXPECT_EQ(ps.PlayCount(), use);
    // Only 0.2 of 0.5 s, so the stop seen next comes from deactivation and not from the end of the
    // cycle.
    Advance(0.2f);
    go->SetActive(false);
    EXPECT_TRUE(ps.isStopped());
  }
  ASSERT_NE(TypeRegistry::Global().Find("ParticleSystem"), nullptr);
}

// Stopping emission lets the particles already out finish: the effect plays on for one particle
// lifetime without emitting, then stops; playing again emits afresh.
TEST_F(ParticleSystemTest, StopEmittingPlaysOutTheParticlesAlreadyOut) {
  GameObject* go = GameObject::Create("Foam");
  auto& ps = go->AddComponent<ParticleSystem>();
  // The effect loops by default, so only this lifetime can end it: it still plays at 0.5 s and has
  // stopped at 1.1 s.
  ps.startLifetime = 1;
  ASSERT_TRUE(ps.isEmitting());
  ps.StopEmitting();
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_FALSE(ps.isEmitting());
  Advance(0.5f);
  EXPECT_TRUE(ps.isPlaying());
  Advance(0.6f);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_TRUE(ps.isStopped());
  ps.Play();
  EXPECT_TRUE(ps.isEmitting());
  // One start on awake and one from the Play above.
  EXPECT_EQ(ps.PlayCount(), 2);
  ps.StopEmitting();
  // Stop ends the effect at once, without waiting for the remaining lifetime.
  ps.Stop();
  EXPECT_FALSE(ps.isPlaying());
}

}  // namespace
}  // namespace engine
