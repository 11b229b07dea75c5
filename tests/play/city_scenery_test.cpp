// The city's scenery with the player's car: a bin on the drive to the lake falls with its clip
// and sparks when the car hits it at 40 km/h, the fence's rails fall with their post, the lake's
// movers travel and hand over, the pier's rope hangs on its bollard and the ambient loop plays.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/car_collision_hook.h"
#include "core/collision_effects.h"
#include "core/dynamic_object.h"
#include "core/dynamic_object_part.h"
#include "core/rope.h"
#include "core/scenes/game_controller.h"
#include "core/simple_waypoints_move_object.h"
#include "core/static_sound_manager.h"
#include "core/waypoints_move_object.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "tests/play/city_test_support.h"

namespace {

using city_test::CityTest;

// Every test here starts in the loaded city with the player already seated in the car, so a test
// can place and drive that car through driver_ at once.
class CitySceneryTest : public CityTest {
 protected:
  // The saved in-car flag has to be set before LoadCity, since the loaded scene puts the player in
  // the car from it. The final assertion stops a test from running its body when there is no
  // driver or car to work with.
  void SetUp() override {
    CityTest::SetUp();
    FirstStart();
    GameController::SetPlayerInCarSaved(true);
    LoadCity();
    driver_ = GameController::Instance();
    ASSERT_TRUE(driver_ && driver_->CurrentCar && driver_->IsPlayerInCar());
  }
  // Gives null both for an unknown path and for an object without a DynamicObject, so a caller
  // checks one result for either case.
  static DynamicObject* Prop(const char* path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    return go ? go->GetComponent<DynamicObject>() : nullptr;
  }
  // Sources playing the named clip once now.
  static int Playing(const std::string& clip) {
    int n = 0;
    // Only one-shots count, so a source looping its own clip adds nothing. The same clip sounding
    // twice counts as 2, and a shot without a clip is passed over.
    for (auto* s : engine::FindObjectsOfType<engine::AudioSource>())
      for (const auto& shot : s->OneShots()) n += shot.clip && shot.clip->Name() == clip;
    return n;
  }
  GameController* driver_ = nullptr;
};

TEST_F(CitySceneryTest, TheSceneHoldsItsPropsAndTheirEffects) {
  // These are exact totals, so adding or removing a prop in the city scene means changing them
  // here.
  EXPECT_EQ(world_.FindObjectsOfType<DynamicObject>().size(), 40u);
  EXPECT_EQ(world_.FindObjectsOfType<DynamicObjectPart>().size(), 6u);
  auto* effects = world_.FindObjectOfType<CollisionEffects>();
  ASSERT_NE(effects, nullptr);
  EXPECT_FALSE(effects->carEffect.audio.empty());
  EXPECT_FALSE(effects->carEffect.middleImpulseAudio.empty());
  EXPECT_FALSE(effects->carEffect.highImpulseAudio.empty());
  EXPECT_EQ(effects->effects.size(), 2u);
  EXPECT_NE(effects->defaultEffect.particle, nullptr);
  const auto sources = CarCollisionHook::Sources();
  // Both car controllers must be among the hook's sources, because the crash test below gets its
  // metal_hit sound through that path.
  for (const char* car : {"Vexa_CarControllerV3", "TrafficCarV2"})
    EXPECT_NE(std::find(sources.begin(), sources.end(), car), sources.end()) << car;
  for (auto* prop : world_.FindObjectsOfType<DynamicObject>()) {
    EXPECT_GT(prop->mass, 0) << prop->gameObject().Name();
    EXPECT_TRUE(prop->model) << prop->gameObject().Name();
  }
}

TEST_F(CitySceneryTest, ACarAt40KmhIntoABinCrashesItWithItsClipAndSparks) {
  DynamicObject* bin = Prop("Props/Bin01");
  ASSERT_NE(bin, nullptr);
  auto* effects = world_.FindObjectOfType<CollisionEffects>();
  // Taken before the hit, this position serves both to aim the car and to measure how far the bin
  // was thrown.
  const engine::Vector3 at = bin->model->transform().Position();
  EXPECT_LT(at.x, 20) << "west of the lake";
  int clips = 0, sparks = 0;
  bool crashed = false;
  // The total is static and may not start at zero, so the test compares the difference.
  const int before = DynamicObject::TotalCrashed();
  const int token = DynamicObject::onObjectCrashed.Subscribe([&](DynamicObject* prop, const engine::Collision&) {
    if (prop != bin || crashed) return;
    crashed = true;
  });
  // The car starts 12 m west of the bin on the same z, turned to face +x. Dividing 40 km/h by 3.6
  // gives about 11.1 m/s, so it covers the gap in roughly a second.
  driver_->CurrentCar.transform->SetPositionAndRotation({at.x - 12, 0.3f, at.z},
                                                        engine::Quaternion::Euler(0, 90, 0));
  driver_->CurrentCar.rigidbody->SetVelocity({40 / 3.6f, 0, 0});
  // Stepping single frames and stopping at the crash lets the clips and sparks be counted while
  // they are still out. Longer steps could let them end first.
  for (int i = 0; i < 90 && !crashed; ++i) world_.StepFrames(1);
  ASSERT_TRUE(crashed);
  clips = Playing("bin_fall");
  // The car's own contact with the bin (a default-layer object) reaches the effects through the
  // vehicle controller's hook.
  EXPECT_GE(Playing("metal_hit"), 1);
  sparks = effects->ParticlesOut();
  EXPECT_GE(clips, 1);
  EXPECT_GE(sparks, 1);
  EXPECT_TRUE(bin->IsCrashed());
  EXPECT_EQ(DynamicObject::TotalCrashed(), before + 1);
  world_.StepSeconds(1);
  EXPECT_GT(engine::Vector3::Distance(bin->model->transform().Position(), at), 0.5f) << "knocked away";
  // Parked away from it, nothing new sparks, and what did goes back after its duration.
  driver_->CurrentCar.transform->SetPositionAndRotation({at.x - 30, 0.3f, at.z}, engine::Quaternion::Euler(0, 90, 0));
  // Without zeroing the speed the car could roll back into the bin and raise new sparks during the
  // two seconds.
  driver_->CurrentCar.rigidbody->SetVelocity(engine::Vector3::zero);
  world_.StepSeconds(2);
  EXPECT_EQ(effects->ParticlesOut(), 0) << "the sparks went back";
  DynamicObject::onObjectCrashed.Unsubscribe(token);
}

TEST_F(CitySceneryTest, TheFenceRailsFallWithTheirPost) {
  DynamicObject* post = Prop("Props/Fence/Post2");
  ASSERT_NE(post, nullptr);
  std::vector<DynamicObject*> rails;
  // The order matters below: indexes 0 to 3 are the rails that fall with Post2, and index 4 is the
  // one that must stay up.
  for (const char* name : {"Rail1a", "Rail1b", "Rail2a", "Rail2b", "Rail3b"})
    rails.push_back(Prop((std::string("Props/Fence/") + name).c_str()));
  // The crash is started by hand with no collision, and the rails are checked before any frame is
  // stepped, so it has to spread within this call.
  post->OnCrashed(nullptr);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(rails[static_cast<std::size_t>(i)]->IsCrashed()) << i;
  EXPECT_FALSE(rails[4]->IsCrashed()) << "the last span rests on posts 3 and 4";
  const float y = rails[1]->model->transform().Position().y;
  world_.StepSeconds(1.5f);
  EXPECT_LT(rails[1]->model->transform().Position().y, y - 0.5f);
  // Rail1a and Rail1b are down by now, yet Post1 still stands: a falling rail does not bring down
  // the post at its other end.
  EXPECT_FALSE(Prop("Props/Fence/Post1")->IsCrashed());
}

TEST_F(CitySceneryTest, TheLakeMoversTravelAndTheFerryIsHandedToItsLoop) {
  engine::GameObject* boat = engine::GameObject::Find("LakeLife/Boat");
  engine::GameObject* ferry = engine::GameObject::Find("LakeLife/Ferry");
  ASSERT_TRUE(boat && ferry);
  auto* crossing = ferry->GetComponent<SimpleWaypointsMoveObject>();
  auto* loop = ferry->GetComponent<WaypointsMoveObject>();
  // The ferry carries two movers and only one is enabled at a time; the loop takes over when the
  // crossing finishes, which must happen within the 25 seconds stepped below.
  EXPECT_TRUE(crossing->Enabled());
  EXPECT_FALSE(loop->Enabled());
  const engine::Vector3 boatAt = boat->transform().Position();
  world_.StepSeconds(25);
  // This is the straight distance from the start, not the path travelled.
  EXPECT_GT(engine::Vector3::Distance(boat->transform().Position(), boatAt), 5);
  EXPECT_FALSE(crossing->Enabled()) << "the crossing ended at its last point";
  EXPECT_TRUE(loop->Enabled());
  for (auto* go : {boat, ferry}) {
    const engine::Vector3 p = go->transform().Position();
    EXPECT_TRUE(p.x > 20 && p.x < 60 && p.z > -45 && p.z < -10) << go->Name() << " stays on the lake";
  }
}

TEST_F(CitySceneryTest, ThePierRopeHangsOnItsBollardAndTheAmbientLoopPlays) {
  auto* rope = world_.FindObjectOfType<Rope>();
  ASSERT_NE(rope, nullptr);
  // Refreshing by hand brings the bones up to date without stepping a frame.
  rope->Refresh();
  const auto& bones = rope->meshRenderer->Bones();
  ASSERT_EQ(bones.size(), 4u);
  for (const auto& bone : bones) EXPECT_EQ(bone->Parent(), rope->container.Get());
  EXPECT_LT(engine::Vector3::Distance(bones.back()->Position(), rope->end->Position()), 1e-4f);
  world_.StepFrames(2);
  StaticSoundManager* ambience = StaticSoundManager::Instance();
  ASSERT_NE(ambience, nullptr);
  EXPECT_TRUE(ambience->Audio()->isPlaying());
  EXPECT_EQ(ambience->Audio()->clip->Name(), "city_ambience");
}

TEST_F(CitySceneryTest, TheAmbientLoopOutlivesASceneSwitchAndTheNextCitysFadesItOut) {
  world_.StepFrames(2);
  // The Ref turns false once its object is destroyed, which lets the test follow the old manager
  // through the reload to its end.
  engine::Ref<StaticSoundManager> first(StaticSoundManager::Instance());
  ASSERT_TRUE(first);
  ReloadCity();
  StaticSoundManager* second = StaticSoundManager::Instance();
  ASSERT_TRUE(first) << "kept across the load";
  ASSERT_NE(second, first.Get());
  EXPECT_TRUE(first->isDestroying());
  world_.StepSeconds(0.5f);
  ASSERT_TRUE(first);
  // The limit is 0.6 * 0.6 = 0.36, so after half a second the volume must have lost over 40
  // percent of its start.
  EXPECT_LT(first->Audio()->volume, 0.6f * 0.6f);  // fading from its full 0.6
  world_.StepSeconds(0.6f);
  EXPECT_FALSE(first) << "gone after its fade";
  // The old manager's removal must leave the new one registered as the instance.
  EXPECT_EQ(StaticSoundManager::Instance(), second);
  EXPECT_EQ(world_.FindObjectsOfType<StaticSoundManager>().size(), 1u);
}

}  // namespace
