/*
 * Steps small worlds of props and box-shaped cars and checks crash state, saved count, body and
 * timing, then checks the sounds and sparks that contacts cause. The fixture registers the engine
 * and core types and installs testCarCollision as the source of car contacts, so tests can raise a
 * contact by hand without physics. Prop, Car and Effects build the scene; props and effects are
 * filled in while inactive, because waking them reads their settings. Timings rely on the default
 * lifeTime of 20 s and resetTime of 60 s.
 */
#include "core/dynamic_object.h"

#include <gtest/gtest.h>

#include "core/car_collision_hook.h"
#include "core/collision_effects.h"
#include "core/dynamic_object_part.h"
#include "core/game_data.h"
#include "core/prefab_pool.h"
#include "core/register_core_scenery.h"
#include "core/register_core_services.h"
#include "core/string_extensions.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/register_audio.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/register_render.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_event.h"
#include "engine/testing/reset_fixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// A layer number, not a mask: masks are built as 1 << kCarLayer, which is 1024. A mask of 0 holds
// no layer, so such a prop can be crashed by speed alone or by a direct call.
constexpr int kCarLayer = 10;

// Stands in for a car class's collision event above core.
engine::WorldEvent<GameObject*, const engine::Collision&> testCarCollision;

class DynamicObjectTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    auto& r = engine::TypeRegistry::Global();
    engine::RegisterPhysicsTypes(r);
    engine::RegisterAudioTypes(r);
    engine::RegisterRenderTypes(r);
    RegisterCoreServices(r);
    RegisterCoreSceneryTypes(r);
    // The hook takes a subscribe and an unsubscribe function, so core code can listen to car
    // contacts without knowing the class that raises them.
    CarCollisionHook::Install("test car", {[](CarCollisionHook::Listener l) { return testCarCollision.Subscribe(l); },
                                           [](int token) { testCarCollision.Unsubscribe(token); }});
  }
  // The crash count lives in GameData rather than in a World, so a new World alone does not bring
  // it back to zero.
  void ResetGame() override { GameData::Unload(); }

  // A 1 m bin standing on nothing at x, its trigger volume 4 m wide around it.
  DynamicObject& Prop(const char* name, float x, int mask, bool part = false, bool activate = true) {
    GameObject* root = GameObject::Create(name);
    root->transform().SetPosition({x, 0.5f, 0});
    // Along x the volume reaches 2 m to each side of the prop and the model only 0.3 m, which
    // leaves room for a car to be inside the volume without touching the model.
    root->AddComponent<engine::BoxCollider>().size = {4, 2, 4};
    GameObject* model = GameObject::Create("Model");
    // The child keeps its local pose, so the model ends up at the root's position and not at the
    // world's origin.
    model->transform().SetParent(&root->transform(), false);
    model->AddComponent<engine::BoxCollider>().size = {0.6f, 1, 0.6f};
    GameObject* alive = GameObject::Create("Alive");
    alive->transform().SetParent(&root->transform(), false);
    // Settings first, then the component wakes: the scene loader sets fields before Awake.
    root->SetActive(false);
    DynamicObject& prop = part ? root->AddComponent<DynamicObjectPart>() : root->AddComponent<DynamicObject>();
    prop.model = model;
    prop.mass = 20;
    prop.collisionMask = mask;
    prop.alliveObject = alive;
    // With activate false the caller can still fill dependObjects, which DynamicObjectPart reads
    // once, in Awake.
    root->SetActive(activate);
    return prop;
  }
  // A weightless 1000 kg box on the car layer, flying along +x at speed.
  engine::Rigidbody& Car(float x, float speed, int layer = kCarLayer) {
    GameObject* car = GameObject::Create("Car");
    car->SetLayer(layer);
    car->transform().SetPosition({x, 0.6f, 0});
    car->AddComponent<engine::BoxCollider>().size = {1, 1, 1};
    auto& body = car->AddComponent<engine::Rigidbody>();
    body.mass = 1000;
    // There is no ground in most tests; without gravity the car keeps its height and meets the
    // bin, which spans 0 to 1 m.
    body.useGravity = false;
    body.SetVelocity({speed, 0, 0});
    return body;
  }
  static engine::AudioClip* Clip(const char* name) { return engine::Resources::Load<engine::AudioClip>(name); }
  static engine::Prefab* Sparks() { return engine::Resources::Load<engine::Prefab>("prefabs/effects/sparks"); }
  // Sources playing the clip now.
  static int Playing(const engine::AudioClip* clip) {
    int n = 0;
    // Counts one-shots rather than sources, so a source that plays the clip twice adds two.
    for (auto* s : engine::FindObjectsOfType<engine::AudioSource>())
      for (const auto& shot : s->OneShots()) n += shot.clip == clip;
    return n;
  }
  static void CameraAt(const Vector3& p) {
    GameObject* cam = GameObject::Create("Camera");
    cam->transform().SetPosition(p);
    cam->AddComponent<engine::Camera>();
  }
  CollisionEffects& Effects() {
    GameObject* go = GameObject::Create("CollisionEffects");
    // Inactive while the clips and masks are set, for the same reason as in Prop.
    go->SetActive(false);
    auto& effects = go->AddComponent<CollisionEffects>();
    effects.defaultEffect.audio = {Clip("metal_hit")};
    effects.defaultEffect.particle = Sparks();
    effects.carEffect.collisionMask = 1 << kCarLayer;
    effects.carEffect.audio = {Clip("crash_light")};
    effects.carEffect.middleImpulseAudio = {Clip("crash_medium")};
    effects.carEffect.highImpulseAudio = {Clip("crash_heavy")};
    go->SetActive(true);
    return effects;
  }
  engine::World world;
};

TEST_F(DynamicObjectTest, SpeedCrashesAPropOfAnotherLayerAndTheCountIsStoredUnderItsHash) {
  EXPECT_EQ(DynamicObject::TotalCrashedKey(), StringExtensions::GetStableHashString("total_crashed_objects"));
  struct Case {
    float speed;
    bool crashes;
  };
  for (Case c : {Case{5, false}, Case{12, true}}) {
    // A World for each speed keeps the bin and car of the former case out of this one.
    engine::World w;
    DynamicObject& prop = Prop("Bin", 0, 0);
    // The car's front starts at -3.5 and the bin's side is at -0.3. Both speeds cover those 3.2 m
    // within 1.5 s, the slower one in 0.64 s, so the slow case does touch the bin and still must
    // not crash it.
    Car(-4, c.speed);
    // The count carries over from the case before, so each case is judged by its difference.
    const int before = DynamicObject::TotalCrashed();
    w.StepSeconds(1.5f);
    EXPECT_EQ(prop.IsCrashed(), c.crashes) << c.speed;
    EXPECT_EQ(DynamicObject::TotalCrashed(), before + (c.crashes ? 1 : 0)) << c.speed;
    EXPECT_EQ(prop.alliveObject->ActiveSelf(), !c.crashes) << c.speed;
    EXPECT_EQ(prop.Body(), nullptr) << "outside the mask the prop never gains a body";
  }
  EXPECT_EQ(GameData::GetInt(DynamicObject::TotalCrashedKey()), 1);
}

TEST_F(DynamicObjectTest, ACrashCycleCountsOnceHidesAtLifeTimeAndComesBackAtItsFirstPose) {
  // The top of the ground is at height 0, where the bin stands, so a bin with a body does not drop
  // away before it is hit.
  GameObject* ground = GameObject::Create("Ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>().size = {100, 1, 100};
  DynamicObject& prop = Prop("Bin", 0, 1 << kCarLayer);
  const Vector3 start = prop.model->transform().Position();
  int crashes = 0, raised = 0;
  double crashedAt = -1;
  prop.onCrashed.AddListener([&] {
    // Only the first crash sets the time, since the hide timer runs from that one.
    if (crashes++ == 0) crashedAt = engine::Time::time();
  });
  const int token =
      DynamicObject::onObjectCrashed.Subscribe([&](DynamicObject*, const engine::Collision&) { ++raised; });
  // Slow, but of the mask: in the volume it makes the prop movable, and its contact crashes it.
  engine::Rigidbody& first = Car(-4, 3);
  // At 3 m/s the car enters the volume after about 0.5 s and reaches the model after about 1.07 s,
  // so the body exists before the contact.
  world.StepSeconds(1.5f);
  ASSERT_TRUE(prop.IsCrashed());
  ASSERT_NE(prop.Body(), nullptr);
  EXPECT_EQ(prop.Body()->mass, 20);
  // The first car is taken away so that further contacts come from the second one.
  engine::Destroy(&first.gameObject());
  world.StepFrames(1);
  // A second contact of the same cycle.
  Car(0, 6).transform().SetPosition(prop.model->transform().Position() - Vector3(3, 0, 0));
  world.StepSeconds(1.5f);
  // One car may touch the bin more than once, so the number of contacts has only a lower bound,
  // while both events must agree on it.
  EXPECT_GE(raised, 2);
  EXPECT_EQ(crashes, raised);
  EXPECT_EQ(DynamicObject::TotalCrashed(), 1);
  EXPECT_NE(prop.model->transform().Position(), start);  // knocked away
  // Counted from the first crash, the steps stop at 19.8, 20.2, 79.7 and 80.1 s, just before and
  // just after each change. A timer restarted by the second contact would miss them.
  world.StepSeconds(static_cast<float>(crashedAt + 19.8 - engine::Time::time()));
  EXPECT_TRUE(prop.model->ActiveSelf());
  world.StepSeconds(0.4f);
  EXPECT_FALSE(prop.model->ActiveSelf());  // hidden at 20 s
  world.StepSeconds(59.5f);
  EXPECT_FALSE(prop.model->ActiveSelf());
  world.StepSeconds(0.4f);  // back at 80 s
  EXPECT_TRUE(prop.model->ActiveSelf());
  EXPECT_FALSE(prop.IsCrashed());
  EXPECT_TRUE(prop.alliveObject->ActiveSelf());
  EXPECT_LT(Vector3::Distance(prop.model->transform().Position(), start), 1e-4f);
  EXPECT_EQ(DynamicObject::TotalCrashed(), 1);
  // The event is static and the listener refers to locals of this test, so it must not stay
  // subscribed after the test ends.
  DynamicObject::onObjectCrashed.Unsubscribe(token);
}

TEST_F(DynamicObjectTest, AResetKeepsTheBodyOnlyWhileABodyOfTheMaskIsInside) {
  for (bool stays : {true, false}) {
    engine::World w;
    DynamicObject& prop = Prop("Bin", 0, 1 << kCarLayer);
    engine::Rigidbody& visitor = Car(-1.5f, 0);  // inside the volume, clear of the model
    w.StepSeconds(0.1f);
    ASSERT_EQ(prop.Count(), 1);
    ASSERT_NE(prop.Body(), nullptr);
    // Called directly, without a contact, so the visitor's place in the volume is the only thing
    // that differs between the two runs.
    prop.OnCrashed(nullptr);
    if (!stays) engine::Destroy(&visitor.gameObject());  // leaving by going: the count holds
    w.StepSeconds(1);
    // The departure of the last visitor asks for the body's removal, but a crashed prop refuses it
    // until Reset.
    EXPECT_NE(prop.Body(), nullptr) << "a crashed prop keeps its body";
    EXPECT_EQ(prop.Count(), stays ? 1 : 0);
    // Now 81 s after the crash, past the 80 s at which Reset runs and lets the count decide about
    // the body.
    w.StepSeconds(80);
    EXPECT_FALSE(prop.IsCrashed());
    EXPECT_EQ(prop.Body() != nullptr, stays) << stays;
  }
}

TEST_F(DynamicObjectTest, PartsFallWithWhatTheyRestOnAndLeaveItWhenDestroyed) {
  DynamicObject& post = Prop("Post", 0, 0);
  auto& part = static_cast<DynamicObjectPart&>(Prop("Part", 3, 0, true, false));
  auto& other = static_cast<DynamicObjectPart&>(Prop("Other", 6, 0, true, false));
  // The part rests on the post and on the other part, which rests on it in turn.
  part.dependObjects = {engine::Ref<DynamicObject>(post), engine::Ref<DynamicObject>(other)};
  other.dependObjects = {engine::Ref<DynamicObject>(part)};
  // Both parts wake only after both lists are filled, so each subscribes to the other.
  for (auto* p : {&part, &other}) p->gameObject().SetActive(true);
  // The post crashes the part, the part crashes the other, and the other calls back to the part,
  // which is already crashed and returns. That gives three counted crashes, one for each prop.
  post.OnCrashed(nullptr);
  EXPECT_TRUE(part.IsCrashed());
  EXPECT_TRUE(other.IsCrashed());  // and the chain back to the part ends there
  // The mask is 0 and nothing entered the volume, so this body can only come from OnDependCrashed.
  ASSERT_NE(part.Body(), nullptr);
  EXPECT_EQ(DynamicObject::TotalCrashed(), 3);
  const float y = part.model->transform().Position().y;
  world.StepSeconds(1);
  EXPECT_LT(part.model->transform().Position().y, y - 1) << "the part falls";

  const int listeners = post.onCrashed.ListenerCount();
  // Destroyed at once, so OnDestroy has already removed the listener when the count is read on the
  // next line.
  engine::DestroyImmediate(&part.gameObject());
  EXPECT_EQ(post.onCrashed.ListenerCount(), listeners - 1);
}

TEST_F(DynamicObjectTest, DelayedCallsLostWithAnInactiveObjectAreTakenUpAgain) {
  struct Case {
    float backAt;
    bool modelShown;
    bool crashed;
  };
  // Crashed at 0: due to hide at 20 and come back at 80.
  for (Case c : {Case{10, true, true}, Case{30, false, true}, Case{90, true, false}}) {
    engine::World w;
    DynamicObject& prop = Prop("Bin", 0, 0);
    prop.OnCrashed(nullptr);
    w.StepSeconds(5);
    prop.gameObject().SetActive(false);  // culled: its delayed calls end
    w.StepSeconds(c.backAt - 5);
    // No step follows before the checks, so OnEnable itself must settle the state. At 90 s the
    // reset is overdue and happens right here; at 10 s only the rest of the wait is scheduled
    // again.
    prop.gameObject().SetActive(true);
    EXPECT_EQ(prop.model->ActiveSelf(), c.modelShown) << c.backAt;
    EXPECT_EQ(prop.IsCrashed(), c.crashed) << c.backAt;
    // Brings each case to 100 s, beyond the whole cycle of 80 s.
    w.StepSeconds(100 - c.backAt);
    EXPECT_TRUE(prop.model->ActiveSelf()) << c.backAt;
    EXPECT_FALSE(prop.IsCrashed()) << c.backAt;
  }
}

// The contacts are built by hand and raised through testCarCollision, so impulse, place and layer
// are exact and do not depend on the physics step.
TEST_F(DynamicObjectTest, CarContactsPlayByLayerImpulseAndDistanceFromTheCamera) {
  CameraAt({0, 0, 0});
  Effects();
  GameObject* wall = GameObject::Create("Wall");
  auto& wallCollider = wall->AddComponent<engine::BoxCollider>();
  GameObject* car = GameObject::Create("Car");
  car->SetLayer(kCarLayer);
  auto& carCollider = car->AddComponent<engine::BoxCollider>();
  struct Case {
    float impulse;
    Vector3 at;
    int layer;
    const char* clip;  // null: nothing plays
  };
  // The pair 10000 and 10000.5 pins the strict comparison in CarEffectConfig::GetAudio: the limit
  // itself still plays the middle clip. The contact 71 m away is silent despite its impulse, and a
  // layer outside the car mask gets the default clip.
  const Case cases[] = {
      {1000, {0, 0, 10}, kCarLayer, "crash_light"},   {10000, {0, 0, 10}, kCarLayer, "crash_medium"},
      {10000.5f, {0, 0, 10}, kCarLayer, "crash_heavy"}, {50000, {0, 0, 71}, kCarLayer, nullptr},
      {50000, {0, 0, 10}, 0, "metal_hit"},
  };
  for (const Case& c : cases) {
    wall->SetLayer(c.layer);
    // The first collider is the object that was hit, whose layer selects the effect. The impulse
    // lies along x alone, so its magnitude equals the case's number.
    engine::Collision hit(c.layer == kCarLayer ? static_cast<engine::Collider*>(&carCollider) : &wallCollider,
                          &carCollider, {{c.at, {0, 0, -1}, 0, nullptr, nullptr}}, {c.impulse, 0, 0}, {});
    testCarCollision.Raise(car, hit);
    // Each clip is checked in each case, so a wrong extra sound fails as well as a missing one.
    for (const char* name : {"crash_light", "crash_medium", "crash_heavy", "metal_hit"})
      EXPECT_EQ(Playing(Clip(name)), c.clip && std::string(name) == c.clip ? 1 : 0) << c.impulse << " " << name;
    world.StepSeconds(2);  // the clips end and go back
  }
  // No contact point: nothing at all.
  engine::Collision empty(&wallCollider, &carCollider, {}, {50000, 0, 0}, {});
  testCarCollision.Raise(car, empty);
  EXPECT_EQ(Playing(Clip("metal_hit")), 0);
}

TEST_F(DynamicObjectTest, AMatchingEffectWithoutAudioOrParticlePlaysNothingAndNoFallback) {
  CameraAt({0, 0, 0});
  CollisionEffects& effects = Effects();
  EffectConfig silent;
  // Mask 16 matches the water's layer 4. The entry has no clip and no particle, and its match
  // alone must keep the default effect from playing.
  silent.collisionMask = 1 << 4;
  effects.effects = {silent};
  GameObject* water = GameObject::Create("Water");
  water->SetLayer(4);
  auto& waterCollider = water->AddComponent<engine::BoxCollider>();
  GameObject* car = GameObject::Create("Car");
  auto& carCollider = car->AddComponent<engine::BoxCollider>();
  // Only 5 m from the camera, so distance is not what keeps it quiet.
  engine::Collision hit(&waterCollider, &carCollider, {{{0, 0, 5}, {0, 1, 0}, 0, nullptr, nullptr}}, {5000, 0, 0}, {});
  testCarCollision.Raise(car, hit);
  EXPECT_EQ(Playing(Clip("metal_hit")), 0);
  EXPECT_EQ(effects.ParticlesOut(), 0);
}

TEST_F(DynamicObjectTest, SparksGoBackToThePoolAfterTheirDurationOrWhenTheEffectsStop) {
  CameraAt({0, 0, 0});
  CollisionEffects& effects = Effects();
  effects.PlayParticle(Sparks(), {1, 2, 3}, {0, 0, 1});
  ASSERT_EQ(effects.ParticlesOut(), 1);
  // The pool groups its objects by the template's instance id. Held by reference, the entry shows
  // its current idle flag after each step.
  auto& list = PrefabPool::Entries().at(Sparks()->GetInstanceID());
  ASSERT_EQ(list.size(), 1u);
  GameObject* spark = list[0].obj.Get();
  EXPECT_TRUE(spark->GetComponent<engine::ParticleSystem>()->isPlaying());
  EXPECT_EQ(spark->transform().Position(), Vector3(1, 2, 3));
  // The two steps end at 0.45 s and 0.55 s, on either side of the spark's duration.
  world.StepSeconds(0.45f);
  EXPECT_FALSE(list[0].idle);
  world.StepSeconds(0.1f);  // its duration is 0.5 s
  EXPECT_TRUE(list[0].idle);
  EXPECT_EQ(effects.ParticlesOut(), 0);
  ASSERT_FALSE(PrefabPool::ExpiryRecords().empty());
  // The expiry is compared on the real-time clock, not game time, with 0.05 s allowed between the
  // return to the pool and this reading.
  EXPECT_NEAR(PrefabPool::ExpiryRecords().back().deleteTime - engine::Time::realtimeSinceStartup(),
              CollisionEffects::PARTICLE_CACHE_TIME, 0.05);

  // Stopped while a spark is out: the wait that would return it ends, so it goes back at once.
  effects.PlayParticle(Sparks(), {0, 0, 0}, {0, 1, 0});
  // The first entry is in use again, which shows that the idle spark was taken from the pool.
  ASSERT_FALSE(list[0].idle);
  effects.SetEnabled(false);
  EXPECT_TRUE(list[0].idle);
  EXPECT_EQ(effects.ParticlesOut(), 0);
}

TEST_F(DynamicObjectTest, ACrashedPropSoundsItsOwnClipElseTheDefaultAndSparks) {
  CameraAt({0, 0, 0});
  CollisionEffects& effects = Effects();
  for (bool ownClip : {true, false}) {
    DynamicObject& prop = Prop(ownClip ? "Bin" : "Sign", ownClip ? 0 : 20, 0);
    if (ownClip) prop.crashClips = {Clip("bin_fall")};
    // The car starts 4 m before its prop at 14 m/s, above CRASH_SPEED, and touches it after about
    // 0.23 s. The check at 0.6 s therefore falls while the sound can still be heard.
    Car(ownClip ? -4 : 16, 14);
    world.StepSeconds(0.6f);
    ASSERT_TRUE(prop.IsCrashed());
    EXPECT_GE(Playing(Clip(ownClip ? "bin_fall" : "metal_hit")), 1) << ownClip;
    EXPECT_GE(effects.ParticlesOut(), 1) << ownClip;
    // Lets sounds and sparks of the first prop run out before the second is checked.
    world.StepSeconds(2);
  }
}

}  // namespace
