/*
 * Breaks and restores a window stand built from JSON and follows three things: which objects are
 * active, which events were raised and which sounds were played. MakeStand creates a stand and
 * records its events, ExpectBroken compares the flag with the active states, and Sounds counts the
 * shots at the window's position. The tests cover repeated and refused hits, the life of the
 * fragments over several breaks, and the difference between enabling a broken object and resetting
 * it.
 */
#include "driving/brokable.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/register_core_services.h"
#include "driving/broken_fragment.h"
#include "driving/driving_test_support.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// A window stand: the intact pane and, beside it, two fragments hanging in the air above a floor
// (one given a body of its own by the scene).
constexpr const char* kStand = R"({"name": "Stand", "children": [
  {"name": "Window", "position": [0, 1, 0], "components": [
    {"type": "BoxCollider", "size": [1, 1, 0.05]},
    {"type": "Brokable", "fragmentsContainer": "Fragments", "clip": "checkpoint_passed", "volume": 0.8}]},
  {"name": "Fragments", "children": [
    {"name": "A", "position": [0, 2, 0], "rotation": [0, 30, 0],
     "components": [{"type": "BoxCollider", "size": [0.2, 0.2, 0.02]}, {"type": "BrokenFragment"}]},
    {"name": "B", "position": [0.5, 3, 0], "rotation": [10, 0, 20],
     "components": [{"type": "BoxCollider", "size": [0.2, 0.2, 0.02]}, {"type": "Rigidbody", "mass": 5},
                    {"type": "BrokenFragment"}]}]}]})";

class BrokableTest : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    RegisterCoreServices(engine::TypeRegistry::Global());
    prefab_ = engine::Prefab::FromJson(engine::ParseJson(kStand), "stand");
    ASSERT_NE(prefab_, nullptr);
  }

  // One stand under test, with the states its window announced in the order they came.
  struct Stand {
    Brokable* brokable = nullptr;
    std::vector<GameObject*> fragments;
    std::vector<bool> events;
  };

  Stand& MakeStand(float x) {
    GameObject* root = engine::Instantiate(*prefab_, {x, 0, 0}, engine::Quaternion::identity);
    // Held by pointer because the subscription below captures the stand by reference; the address
    // must stay the same when the vector grows.
    stands_.push_back(std::make_unique<Stand>());
    Stand& s = *stands_.back();
    s.brokable = root->transform().Find("Window")->gameObject().GetComponent<Brokable>();
    EXPECT_NE(s.brokable, nullptr);
    for (const char* name : {"Fragments/A", "Fragments/B"}) s.fragments.push_back(&root->transform().Find(name)->gameObject());
    s.brokable->onBrokenStateChanged.Subscribe([&s](Brokable*, bool broken) { s.events.push_back(broken); });
    return s;
  }

  // Breaking sounds played at the window's place.
  static int Sounds(const Brokable& b) {
    // Sources are matched by position, not by owner, so stands must be placed apart for their
    // counts not to mix.
    int n = 0;
    for (auto* source : engine::FindObjectsOfType<engine::AudioSource>())
      if ((source->transform().Position() - b.transform().Position()).magnitude() < 1e-4f)
        for (auto& shot : source->OneShots()) {
          EXPECT_FLOAT_EQ(shot.volumeScale, 0.8f);
          // Adds one for a shot of this window's clip and nothing for another clip.
          n += shot.clip == b.clip;
        }
    return n;
  }

  // The window and its fragments must be in opposite states, so a half-finished swap fails here
  // too.
  static void ExpectBroken(const Stand& s, bool broken) {
    EXPECT_EQ(s.brokable->IsBroken(), broken);
    EXPECT_EQ(s.brokable->gameObject().ActiveSelf(), !broken);
    for (GameObject* f : s.fragments) EXPECT_EQ(f->ActiveSelf(), broken) << f->Name();
  }

 private:
  std::unique_ptr<engine::Prefab> prefab_;
  std::vector<std::unique_ptr<Stand>> stands_;
};

// Each accepted hit gives one event and one sound, so the expected event list also gives the
// number of sounds and tells whether the object ends up broken.
TEST_F(BrokableTest, AnyHitBreaksAnEnabledObjectAgainAndAgainAndADisabledOneNever) {
  struct Case {
    const char* name;
    bool disabled;
    int hits;
    std::vector<bool> events;
  };
  const Case cases[] = {
      {"intact, one hit", false, 1, {true}},
      {"already broken, hit again", false, 2, {true, true}},
      {"disabled", true, 1, {}},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stands land at x = 10, 20 and 30, far enough apart for Sounds to tell them apart.
    Stand& s = MakeStand(x += 10);
    ASSERT_NE(s.brokable->clip, nullptr);
    ExpectBroken(s, false);
    // Only the component is disabled; its object stays active and the collider still leads to it,
    // so Hit itself has to refuse.
    if (c.disabled) s.brokable->SetEnabled(false);
    // A bullet finds the breakable as the first Hittable above the collider it struck.
    Hittable* target = s.brokable->gameObject().GetComponent<engine::BoxCollider>()->GetComponentInParent<Hittable>();
    ASSERT_EQ(target, s.brokable);
    for (int i = 0; i < c.hits; ++i) target->Hit(nullptr, nullptr);
    EXPECT_EQ(s.events, c.events);
    EXPECT_EQ(Sounds(*s.brokable), static_cast<int>(c.events.size()));
    ExpectBroken(s, !c.events.empty());
  }
}

TEST_F(BrokableTest, FragmentsFallForThirtySecondsThenWaitAtTheirPlacesForTheNextBreak) {
  Ground();
  Stand& s = MakeStand(0);
  std::vector<Vector3> origins;
  std::vector<Vector3> eulers;
  // Read before the first break, while the fragments rest inactive in the pose to which each
  // disabling returns them.
  for (GameObject* f : s.fragments) {
    origins.push_back(f->transform().Position());
    eulers.push_back(f->transform().EulerAngles());
  }
  auto expectAtOrigins = [&] {
    for (size_t i = 0; i < s.fragments.size(); ++i) {
      EXPECT_LT((s.fragments[i]->transform().Position() - origins[i]).magnitude(), 1e-4f);
      // Rotations are compared by the angle between them, as different Euler triples can describe
      // the same rotation.
      EXPECT_LT(engine::Quaternion::Angle(s.fragments[i]->transform().Rotation(), engine::Quaternion::Euler(eulers[i])), 0.01f);
    }
  };
  auto expectFallen = [&](float below) {
    for (size_t i = 0; i < s.fragments.size(); ++i)
      EXPECT_LT(s.fragments[i]->transform().Position().y, origins[i].y - below) << s.fragments[i]->Name();
  };

  s.brokable->Hit(nullptr, nullptr);
  // A had no body and B came with one of mass 5; both must end up with exactly one body of the
  // fragment mass.
  for (GameObject* f : s.fragments) {
    auto* body = f->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->mass, BrokenFragment::MASS);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_EQ(f->GetComponents<engine::Rigidbody>().size(), 1u);
  }
  // With a gravity of 9.81, half a second of free fall covers about 1.2 units, well over the 0.5
  // asked for.
  world.StepSeconds(0.5f);
  expectFallen(0.5f);

  // A reset while they fall puts them back; the next break gives them a full life again.
  world.StepSeconds(9.5f);
  s.brokable->Reset();
  ExpectBroken(s, false);
  expectAtOrigins();
  s.brokable->Hit(nullptr, nullptr);
  // A timer left over from the first break would end 20 seconds into this step and hide the
  // fragments, so finding them active shows that the reset cancelled it.
  world.StepSeconds(25);  // 35 s after the first break, 25 s after this one
  ExpectBroken(s, true);
  // A started at height 2 and B at 3, so they must now be below 0.5 and 1.5.
  expectFallen(1.5f);  // lying on the floor
  // Brings the second fall to 30.1 seconds, just past the fragments' life of 30.
  world.StepSeconds(5.1f);
  EXPECT_TRUE(s.brokable->IsBroken());  // the object stays broken, only its pieces are gone
  EXPECT_FALSE(s.brokable->gameObject().ActiveSelf());
  for (GameObject* f : s.fragments) EXPECT_FALSE(f->ActiveSelf());
  expectAtOrigins();

  // This time the fragments have already vanished by themselves, so the reset and the hit must
  // bring them back from that state.
  s.brokable->Reset();
  s.brokable->Hit(nullptr, nullptr);
  for (GameObject* f : s.fragments) {
    auto* body = f->GetComponent<engine::Rigidbody>();
    EXPECT_LT(body->Velocity().magnitude(), 1e-4f);  // falls from rest, not with the old speed
    EXPECT_EQ(f->GetComponents<engine::Rigidbody>().size(), 1u);
  }
  expectAtOrigins();
  world.StepSeconds(0.5f);
  expectFallen(0.5f);
  // Three breaks and two resets; the vanishing of the fragments raises nothing.
  EXPECT_EQ(s.events, (std::vector<bool>{true, false, true, false, true}));
}

TEST_F(BrokableTest, EnablingABrokenObjectMakesItWholeQuietlyAndResetTellsTheListeners) {
  Stand& s = MakeStand(0);
  s.brokable->Hit(nullptr, nullptr);
  ExpectBroken(s, true);
  // Activating the object runs OnEnable, which clears the flag and hides the fragments without
  // raising the event, so only the hit is on record.
  s.brokable->gameObject().SetActive(true);
  ExpectBroken(s, false);
  EXPECT_EQ(s.events, (std::vector<bool>{true}));

  s.brokable->Hit(nullptr, nullptr);
  s.brokable->Reset();
  ExpectBroken(s, false);
  s.brokable->Reset();  // a whole object tells its listeners again
  // The two hits and the two resets, with no entry for the enabling between the hits.
  EXPECT_EQ(s.events, (std::vector<bool>{true, true, false, false}));
}

}  // namespace
