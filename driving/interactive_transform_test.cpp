/*
 * Runs moving scenery, wipers, trigger-opened gates and interaction sounds in a stepped world,
 * checking state flags as well as the poses and audio that follow from them. Gate() prepares a
 * piece and leaves waking it to the test, because the parent must be set before OnEnable() reads
 * it. The wiper tests record state signals and judge the timing and number of sweeps from them.
 */
#include "driving/interactive_transform.h"

#include <gtest/gtest.h>

#include "driving/car_parts_test_support.h"
#include "driving/car_wiper.h"
#include "driving/interactive_sound.h"
#include "driving/interactive_transform_opener.h"
#include "engine/log/debug.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace {

using engine::Vector3;

class InteractiveTransformTest : public CarPartsTest {
 protected:
  /// A gate that slides 3 m up over time seconds.
  template <class T = InteractiveTransform>
  T& Gate(const char* name, float time = 0.2f) {
    engine::GameObject& go = Sleeping(name);
    // The type is a parameter so that a CarWiper can be built with the same slide as a plain gate.
    auto& gate = go.AddComponent<T>();
    gate.moveOnInteract = true;
    gate.targetLocalPosition = {0, 3, 0};
    gate.time = time;
    return gate;
  }
  /// Times of the start signals of an object.
  struct Starts {
    std::vector<float> times;
    // The subscription keeps a pointer to this recorder, so the recorder must stay in place and
    // alive while the object can still signal.
    void Follow(InteractionStateDelegate& e) {
      e.Subscribe([this](bool started) {
        if (started) times.push_back(engine::Time::time());
      });
    }
  };
};

TEST_F(InteractiveTransformTest, GateMovesWithoutFinalSnapAndItsChildFollowsFromTheSameState) {
  auto& gate = Wake(Gate("Gate"));
  auto& wing = Gate("Wing");
  // Set before waking, since OnEnable() subscribes to whatever parent the field holds at that
  // moment.
  wing.parentInteractiveTransform = &gate;
  Wake(wing);
  gate.Interact();
  // Both flags flip inside the Interact() call, before a frame has passed; only the movement needs
  // the steps below.
  EXPECT_TRUE(gate.IsOpened());
  EXPECT_TRUE(wing.IsOpened());
  // The move takes 0.2 s after a starting frame, so 0.5 s covers it. Exact equality can be asked
  // for because the tween's last step is clamped to 1.
  world.StepSeconds(0.5f);
  EXPECT_EQ(gate.transform().LocalPosition(), (Vector3{0, 3, 0}));
  EXPECT_EQ(wing.transform().LocalPosition(), (Vector3{0, 3, 0}));
  wing.SetEnabled(false);
  gate.Interact();
  EXPECT_TRUE(wing.IsOpened());  // switched off: no longer follows
}

TEST_F(InteractiveTransformTest, ChildGivenAnotherParentWhileEnabledLeavesTheOldOneWhenDisabled) {
  auto& oldGate = Wake(Gate("OldGate"));
  auto& newGate = Wake(Gate("NewGate"));
  auto& wing = Gate("Wing");
  wing.parentInteractiveTransform = &oldGate;
  Wake(wing);
  // Changing the field moves no subscription: the wing stays tied to oldGate until it is disabled,
  // and enabling it again binds it to newGate.
  wing.parentInteractiveTransform = &newGate;
  wing.SetEnabled(false);
  wing.SetEnabled(true);
  oldGate.Interact();
  EXPECT_FALSE(wing.IsOpened());  // no longer bound to the old parent
  newGate.Interact();
  EXPECT_TRUE(wing.IsOpened());
}

TEST_F(InteractiveTransformTest, ActiveWiperSweepsOutBackAndRestsBetweenSweeps) {
  auto& wiper = Wake(Gate<CarWiper>("Wiper", 0.1f));
  Starts starts;
  starts.Follow(wiper.onInteractionStateChanged);
  wiper.Interact();
  EXPECT_TRUE(wiper.IsActive());
  world.StepSeconds(1.2f);
  // Four starts are out, back, out and back again. Their three gaps are a sweep, a sweep followed
  // by the rest, and another sweep.
  ASSERT_GE(starts.times.size(), 4u);
  // Out and back follow each other at once (a sweep is its time and a frame or two); a rest of
  // cycleDelay separates the cycles.
  const float out = starts.times[1] - starts.times[0];
  const float back = starts.times[2] - starts.times[1];
  EXPECT_NEAR(out, wiper.time, 0.041f);
  EXPECT_NEAR(back, wiper.time + wiper.cycleDelay, 0.041f);
  EXPECT_NEAR(starts.times[3] - starts.times[2], wiper.time, 0.041f);
}

TEST_F(InteractiveTransformTest, WiperSwitchedOffReturnsIfOutAndThenStops) {
  // Switched off by the signals seen so far: on its way out (1) or resting after a cycle (4).
  for (size_t seenWhenOff : {1u, 4u}) {
    SCOPED_TRACE(seenWhenOff);
    auto& wiper = Wake(Gate<CarWiper>("Wiper", 0.1f));
    Signals signals;
    signals.Follow(wiper.onInteractionStateChanged);
    wiper.Interact();
    // Starts and ends both count as signals, so one is the first start and four is the end of the
    // sweep back. The limit of 100 frames keeps a wiper that never signals from hanging the test.
    for (int frame = 0; frame < 100 && signals.seen.size() < seenWhenOff; ++frame) world.Step();
    ASSERT_EQ(signals.seen.size(), seenWhenOff);
    wiper.Interact();  // switched off
    EXPECT_FALSE(wiper.IsActive());
    // Long enough for an unwanted further cycle to show itself, as the test above sees four starts
    // within 1.2 s at the same sweep time.
    world.StepSeconds(2);
    EXPECT_EQ(signals.seen, (std::vector<bool>{true, false, true, false}));  // out, back, and no more
    EXPECT_FALSE(wiper.IsOpened());
    EXPECT_EQ(wiper.transform().LocalPosition(), (Vector3{0, 0, 0}));
  }
}

TEST_F(InteractiveTransformTest, OpenerMovesItsGatesForCollidersOfItsLayersOnly) {
  struct Case {
    int layer;
    bool opens;
  };
  for (Case c : {Case{8, true}, Case{9, false}}) {
    SCOPED_TRACE(c.layer);
    auto& gate = Wake(Gate("Gate"));
    engine::GameObject& zone = Sleeping("Zone");
    zone.AddComponent<engine::BoxCollider>().size = {4, 4, 4};
    auto& opener = zone.AddComponent<InteractiveTransformOpener>();
    opener.transforms.emplace_back(&gate);
    // Layer 8 is bit 8 of the mask, which is 256; layer 9 would need bit 9, which is 512, so its
    // visitor is ignored.
    opener.mask = 1 << 8;
    Wake(opener);

    engine::GameObject* car = engine::GameObject::Create("Visitor");
    car->SetLayer(c.layer);
    car->transform().SetPosition({-6, 0, 0});
    car->AddComponent<engine::SphereCollider>().radius = 0.5f;
    auto& body = car->AddComponent<engine::Rigidbody>();
    body.useGravity = false;
    body.SetVelocity({10, 0, 0});  // through the zone in about a second
    // With the zone reaching from x = -2 to 2 and a radius of 0.5, the visitor touches it at x =
    // -2.5 after 0.35 s and leaves at 2.5 after 0.85 s. At 0.6 s it is in the middle, and one
    // second later it is well outside.
    world.StepSeconds(0.6f);
    EXPECT_EQ(gate.IsOpened(), c.opens);
    world.StepSeconds(1);
    EXPECT_FALSE(gate.IsOpened());  // closed again behind it (or never opened)
    // Both objects would otherwise stay in the world, where the first case's zone and visitor
    // could meet those of the second.
    zone.SetActive(false);
    car->SetActive(false);
  }
}

TEST_F(InteractiveTransformTest, InteractionSoundPlaysTheClipOfTheStateReached) {
  engine::AudioClip* openClip = GlobalAudioSystem::Config()->checkpointPassedClip;
  engine::AudioClip* closeClip = GlobalAudioSystem::Config()->lapPassedClip;
  // If both states shared one clip, the counts below could not tell opening from closing.
  ASSERT_NE(openClip, closeClip);
  auto add = [&](engine::GameObject& go) {
    auto& sound = go.AddComponent<InteractiveSound>();
    sound.open = openClip;
    sound.close = closeClip;
  };
  engine::GameObject& gateObject = Gate("Gate").gameObject();
  add(gateObject);
  InteractiveObject& gate = Wake(*gateObject.GetComponent<InteractiveTransform>());
  engine::GameObject& doorObject = Sleeping("Door");
  doorObject.AddComponent<InteractiveCarPart>();
  add(doorObject);
  InteractiveObject& door = Wake(*doorObject.GetComponent<InteractiveCarPart>());
  engine::GameObject& plainObject = Sleeping("Radio");
  plainObject.AddComponent<InteractiveObject>();
  add(plainObject);
  InteractiveObject& plain = Wake(*plainObject.GetComponent<InteractiveObject>());

  for (InteractiveObject* o : {&gate, &door}) {
    o->Interact();
    EXPECT_EQ(Playing(openClip), 1);
    EXPECT_NE(o->GetComponentInChildren<engine::AudioSource>(), nullptr);  // rides with the object
    world.StepSeconds(2);  // settled, and the one-shot is over
    // The second interaction starts from the open state, so it must play the closing clip and
    // leave no opening clip sounding.
    o->Interact();
    EXPECT_EQ(Playing(closeClip), 1);
    EXPECT_EQ(Playing(openClip), 0);
    world.StepSeconds(2);
  }
  plain.Interact();  // neither a transform nor a car part: silent
  EXPECT_EQ(Playing(openClip) + Playing(closeClip), 0);
}

TEST_F(InteractiveTransformTest, InteractionSoundWithoutAnInteractiveObjectWarnsOnceNamingItsObject) {
  engine::LogCapture log;
  engine::GameObject& go = Sleeping("Speaker");
  go.AddComponent<InteractiveSound>().open = SomeClip();
  // The second activation must not repeat the warning. The total count below also rules out any
  // other warning beside the expected one.
  for (bool active : {true, false, true}) go.SetActive(active);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "Speaker has no interactive object"), 1);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

}  // namespace
