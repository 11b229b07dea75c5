/*
 * Drops a small crate through a zone, or switches timed objects on and off, and checks what the
 * trigger and timer components raise. Each test builds its own World, steps it by a chosen time
 * and then compares event counts, log lines or object states. The fixture supplies the zone and
 * the crate; making the zone's collider a trigger is left to the test or to the component under
 * test.
 */
#include <gtest/gtest.h>

#include "core/collider_event_trigger.h"
#include "core/collider_trigger.h"
#include "core/object_events.h"
#include "core/register_core_services.h"
#include "core/timed_events.h"
#include "core/timed_object_disabler.h"
#include "core/trigger_events.h"
#include "engine/audio/register_audio.h"
#include "engine/log/debug.h"
#include "engine/physics/physics_test_scene.h"

using engine::GameObject;

namespace {

class TriggerZonesTest : public engine::testing::PhysicsTest {
 protected:
  // Runs before each test, so both registrations are repeated on the same global registry.
  void SetUp() override {
    PhysicsTest::SetUp();
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    RegisterCoreServices(engine::TypeRegistry::Global());
  }
  // A 2 m box at height 5 with a body dropped through it from 9 m.
  GameObject* Zone() {
    // The box spans heights 4 to 6.
    GameObject* zone = GameObject::Create("Zone");
    zone->transform().SetPosition({0, 5, 0});
    zone->AddComponent<engine::BoxCollider>().size = {2, 2, 2};
    return zone;
  }
  // Built here rather than with DynamicBox, whose SyncTransforms would make every collider read
  // its fields again.
  engine::Rigidbody& Drop(int layer) {
    // The crate's lower face starts at 8.75, so it has 2.75 m to fall before it reaches the zone's
    // top at 6 and cannot be touching it at the start.
    GameObject* crate = GameObject::Create("Crate");
    crate->transform().SetPosition({0, 9, 0});
    crate->SetLayer(layer);
    crate->AddComponent<engine::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    return crate->AddComponent<engine::Rigidbody>();
  }
};

TEST_F(TriggerZonesTest, ColliderTriggerMakesItsColliderATriggerAndRaisesEveryContact) {
  // Added with the zone's collider, or to a zone whose collider has joined and settled already.
  for (int stepsFirst : {0, 5}) {
    engine::World world;
    GameObject* zone = Zone();
    world.StepFrames(stepsFirst);
    auto& trigger = zone->AddComponent<TZ::Global::ColliderTrigger>();
    // Checked before any further step: adding the component must switch the collider at once.
    EXPECT_TRUE(zone->GetComponent<engine::BoxCollider>()->isTrigger);
    int enter = 0, stay = 0, exit = 0;
    engine::Collider* seen = nullptr;
    // The listeners are in place before the crate exists, so no contact can be missed.
    trigger.onTriggerEnter.Subscribe([&](engine::Collider* c) { ++enter, seen = c; });
    trigger.onTriggerStay.Subscribe([&](engine::Collider*) { ++stay; });
    trigger.onTriggerExit.Subscribe([&](engine::Collider*) { ++exit; });
    engine::Rigidbody& body = Drop(0);
    engine::LogCapture log;
    // At 9.81 m/s² a fall of 2 s covers about 19.6 m, enough to enter the zone, cross it and end
    // far below.
    world.StepSeconds(2);
    EXPECT_EQ(enter, 1) << stepsFirst;
    EXPECT_EQ(exit, 1) << stepsFirst;
    // The number of stay calls depends on the length of a physics step, so only their presence is
    // checked.
    EXPECT_GT(stay, 0) << stepsFirst;
    // The event must hand over the collider that came in, not the zone's own.
    EXPECT_EQ(seen, body.GetComponent<engine::BoxCollider>()) << stepsFirst;
    EXPECT_LT(body.transform().Position().y, 0.0f) << stepsFirst;  // fell through
    EXPECT_EQ(log.Count("OnTrigger"), 0);  // logCollisions off
  }
}

TEST_F(TriggerZonesTest, ColliderTriggerLogsContactsWhenAsked) {
  engine::World world;
  GameObject* zone = Zone();
  zone->AddComponent<TZ::Global::ColliderTrigger>().logCollisions = true;
  Drop(0);
  engine::LogCapture log;
  world.StepSeconds(2);
  // Pins the wording: the zone's name in brackets, then the callback with the other object's name.
  EXPECT_EQ(log.Count("[Zone] OnTriggerEnter( Crate )"), 1);
  EXPECT_EQ(log.Count("[Zone] OnTriggerExit( Crate )"), 1);
}

TEST_F(TriggerZonesTest, TriggerEventsRaiseOnlyForLayersInTheMask) {
  // Mask 0 contains no layer and 1 << 8 only layer 8, which the crate is on, so the events are
  // expected in the second round alone.
  for (int maskBits : {0, 1 << 8}) {
    engine::World world;
    GameObject* zone = Zone();
    // TriggerEvents does not change the collider itself, so the test has to make it a trigger.
    zone->GetComponent<engine::BoxCollider>()->isTrigger = true;
    auto& relay = zone->AddComponent<TriggerEvents>();
    relay.mask.value = maskBits;
    relay.logCollisions = true;
    int enter = 0, exit = 0;
    relay.enter.AddListener([&] { ++enter; });
    relay.exit.AddListener([&] { ++exit; });
    Drop(8);
    engine::LogCapture log;
    world.StepSeconds(2);
    EXPECT_EQ(enter, maskBits ? 1 : 0);
    EXPECT_EQ(exit, maskBits ? 1 : 0);
    // Expected for both masks, since logging does not depend on the mask.
    EXPECT_EQ(log.Count("Enter : Zone\ncollision Crate\nrigidbody Crate"), 1);
  }
}

TEST_F(TriggerZonesTest, ColliderEventTriggerPassesTheCollider) {
  engine::World world;
  GameObject* zone = Zone();
  zone->GetComponent<engine::BoxCollider>()->isTrigger = true;
  auto& relay = zone->AddComponent<ColliderEventTrigger>();
  std::vector<engine::Collider*> entered;
  relay.onEnter.AddListener([&](engine::Collider* c) { entered.push_back(c); });
  engine::Rigidbody& body = Drop(3);
  world.StepSeconds(2);
  // Comparing whole vectors checks number and identity together: one entry, the crate's collider.
  EXPECT_EQ(entered, (std::vector<engine::Collider*>{body.GetComponent<engine::BoxCollider>()}));
}

TEST_F(TriggerZonesTest, TimedRelaysRestartWhenEnabledAgainAndStopWhenDisabled) {
  engine::World world;
  GameObject* go = GameObject::Create("Timed");
  // Kept inactive while it is set up, so that the first enable finds the duration and all
  // listeners in place.
  go->SetActive(false);
  auto& timed = go->AddComponent<TimedEvents>();
  timed.duration = 1;
  auto& events = go->AddComponent<ObjectEvents>();
  int started = 0, finished = 0, enabled = 0, disabled = 0;
  timed.onStart.AddListener([&] { ++started; });
  timed.onFinish.AddListener([&] { ++finished; });
  events.onEnabled.AddListener([&] { ++enabled; });
  events.onDisabled.AddListener([&] { ++disabled; });
  go->SetActive(true);
  world.StepSeconds(0.6f);
  go->SetActive(false);  // before the end: nothing more
  go->SetActive(true);
  world.StepSeconds(0.6f);
  // At 1.2 s in all, the first wait would have ended at 1.0 s, so a count of 0 shows that
  // disabling stopped it. The second wait began at 0.6 s and ends at 1.6 s, which the next step to
  // 1.7 s passes.
  EXPECT_EQ(finished, 0);
  world.StepSeconds(0.5f);
  EXPECT_EQ(started, 2);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(enabled, 2);
  // The SetActive(false) during set-up came before ObjectEvents was added, so only the later one
  // counts.
  EXPECT_EQ(disabled, 1);

  GameObject* flash = GameObject::Create("Flash");
  flash->SetActive(false);
  flash->AddComponent<TimedObjectDisabler>().time = 0.5f;
  flash->SetActive(true);
  world.StepSeconds(0.55f);
  EXPECT_FALSE(flash->ActiveSelf());
  flash->SetActive(true);
  // The wait starts over with the new enable: 0.4 s is short of the 0.5 s limit, and the next 0.15
  // s brings it to 0.55 s.
  world.StepSeconds(0.4f);
  EXPECT_TRUE(flash->ActiveSelf());
  world.StepSeconds(0.15f);
  EXPECT_FALSE(flash->ActiveSelf());
}

}  // namespace
