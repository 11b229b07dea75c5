/*
 * Tests scenery components in a world stepped by hand: waypoint movers and their switcher, a rope,
 * water, mirrored placement, ambience and delayed effects. The fixture registers the component
 * types and holds the world. Most tests build an object inactive, fill in its component fields and
 * only then activate it, so that the components wake fully set up; they then step frames or
 * seconds and check the state. The sound manager tests extend the same fixture with a builder for
 * a configured manager.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/delayed_loop_sound.h"
#include "core/points.h"
#include "core/register_core_scenery.h"
#include "core/register_core_services.h"
#include "core/rope.h"
#include "core/simple_waypoints_move_object.h"
#include "core/static_animator_stage.h"
#include "core/static_sound_manager.h"
#include "core/symmetric_position.h"
#include "core/water_script.h"
#include "core/waypoints_move_object.h"
#include "core/waypoints_switcher.h"
#include "engine/animation/animator.h"
#include "engine/animation/register_animation.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/register_audio.h"
#include "engine/log/debug.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/register_render.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class MovingSceneryTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    auto& r = engine::TypeRegistry::Global();
    engine::RegisterPhysicsTypes(r);
    engine::RegisterAudioTypes(r);
    engine::RegisterRenderTypes(r);
    engine::RegisterAnimationTypes(r);
    RegisterCoreServices(r);
    RegisterCoreSceneryTypes(r);
  }
  // Builds a root with Points and one child per place, named P0, P1 and so on in the order given.
  // Each child is positioned in world space after it is parented, so the places are world
  // coordinates.
  static Points& Route(std::initializer_list<Vector3> places) {
    GameObject* root = GameObject::Create("Route");
    auto& points = root->AddComponent<Points>();
    int i = 0;
    for (const Vector3& p : places) {
      GameObject* child = GameObject::Create("P" + std::to_string(i++));
      child->transform().SetParent(&root->transform(), false);
      child->transform().SetPosition(p);
    }
    return points;
  }
  // An inactive object to set components up on before they wake.
  static GameObject* Inactive(const char* name) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    return go;
  }
  static engine::AudioClip* Clip(const char* name) { return engine::Resources::Load<engine::AudioClip>(name); }
  // A fixture member, so it is built before SetUp runs and lives until the test is over.
  engine::World world;
};

TEST_F(MovingSceneryTest, ASimpleMoverWithoutLoopStopsAtTheEndAndTheSwitcherHandsBack) {
  Points& route = Route({{0, 0, 0}, {5, 0, 0}, {5, 0, 5}});
  GameObject* ferry = Inactive("Ferry");
  ferry->AddComponent<engine::BoxCollider>();
  ferry->AddComponent<engine::Rigidbody>().useGravity = false;
  auto& main = ferry->AddComponent<WaypointsMoveObject>();
  main.waypoints = route;
  // Starts disabled, so that finding it enabled at the end proves the hand-over.
  main.SetEnabled(false);
  auto& simple = ferry->AddComponent<SimpleWaypointsMoveObject>();
  simple.waypoints = route;
  simple.speed = 10;
  simple.angularSpeed = 360;
  auto& switcher = ferry->AddComponent<WaypointsSwitcher>();
  switcher.main = main;
  switcher.additional = simple;
  ferry->SetActive(true);
  std::vector<int> events;  // -1 for the last point
  // Both handlers append to one list, so the order between the two signals is checked as well as
  // their number.
  simple.OnReachPoint.Subscribe([&](int i) { events.push_back(i); });
  simple.OnReachLastPoint.Subscribe([&] { events.push_back(-1); });
  simple.SetWaypoint(0);
  world.StepSeconds(4);
  // Two legs of 5 units at speed 10 need about a second of travel, well within the four stepped.
  // The end signal comes after point 2, and index 0 is reported last.
  EXPECT_EQ(events, (std::vector<int>{1, 2, -1, 0}));
  EXPECT_FALSE(simple.Enabled());
  EXPECT_TRUE(main.Enabled());  // handed back
  // The next switch starts the simple mover again from point 0.
  switcher.Switch();
  // No world step lies between the switch and these checks, so the change of mover, the index and
  // the position must all be settled inside the call.
  EXPECT_FALSE(main.Enabled());
  EXPECT_TRUE(simple.Enabled());
  EXPECT_EQ(simple.waypoint(), 0);
  EXPECT_EQ(ferry->transform().Position(), Vector3(0, 0, 0));
}

TEST_F(MovingSceneryTest, APhysicsMoverTakesTheNextPointWithinItsSpeed) {
  Points& route = Route({{0, 0, 0}, {40, 0, 0}, {40, 0, 40}});
  GameObject* boat = Inactive("Boat");
  boat->AddComponent<engine::BoxCollider>();
  auto& body = boat->AddComponent<engine::Rigidbody>();
  body.useGravity = false;
  body.mass = 1000;
  auto& mover = boat->AddComponent<WaypointsMoveObject>();
  mover.waypoints = route;
  boat->SetActive(true);
  mover.SetWaypoint(1);
  // SetWaypoint moves the boat onto the point at once, without a step. The cases below depend on
  // this order.
  EXPECT_EQ(boat->transform().Position(), Vector3(40, 0, 0));
  struct Case {
    float away;
    int waypoint;
  };
  // The distances lie on either side of 10 units. From x = 29.5 point 1 stays the target; from x =
  // 30.5 the mover goes on to point 2.
  for (Case c : {Case{10.5f, 1}, Case{9.5f, 2}}) {
    // Must come before SetPosition, because it places the boat on point 1 and would undo a
    // distance set earlier.
    mover.SetWaypoint(1);
    boat->transform().SetPosition({40 - c.away, 0, 0});
    world.StepFrames(2);
    EXPECT_EQ(mover.waypoint(), c.waypoint) << c.away;
  }
  // Pushed along its heading: it moves toward the target.
  mover.SetWaypoint(0);
  world.StepSeconds(1);
  EXPECT_EQ(mover.waypoint(), 1);
  // Asks only for movement along x, not for a distance, since the body of mass 1000 has to be
  // accelerated from its start.
  EXPECT_GT(boat->transform().Position().x, 0.01f);
}

TEST_F(MovingSceneryTest, APhysicsMoversHeadingTurnsOnlyWhileSeenAndJumpsWhenItComesIntoView) {
  Points& route = Route({{0, 0, 0}, {40, 0, 0}, {40, 0, 40}});
  GameObject* cam = GameObject::Create("Camera");
  cam->transform().SetPosition({20, 2, -40});
  // Yaw 180 turns the camera's forward axis to -z, while the route lies at z = 0 and above, so the
  // hull starts out of view.
  cam->transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));  // looking away
  cam->AddComponent<engine::Camera>();
  GameObject* boat = Inactive("Boat");
  boat->AddComponent<engine::BoxCollider>();
  auto& body = boat->AddComponent<engine::Rigidbody>();
  body.useGravity = false;
  body.mass = 1e7f;  // barely moves
  // The renderer sits on a child and the mover is given no reference to it, so its visibility has
  // to be found below the boat. The hull is complete before the boat is activated.
  GameObject* hull = GameObject::Create("Hull");
  hull->transform().SetParent(&boat->transform(), false);
  hull->AddComponent<engine::MeshFilter>().SetSharedMesh(engine::Resources::Load<engine::Mesh>("Meshes/box"));
  hull->AddComponent<engine::MeshRenderer>();
  auto& mover = boat->AddComponent<WaypointsMoveObject>();
  mover.waypoints = route;
  mover.angularSpeed = 0.01f;  // a heading that follows very slowly
  boat->SetActive(true);
  mover.SetWaypoint(0);  // point 1 (east) becomes the target at once
  world.StepSeconds(5);  // the lagging heading builds up toward the east
  ASSERT_EQ(mover.waypoint(), 1);
  // Near point 1 the target is point 2, to the north; unseen, the rotation stays as it is.
  boat->transform().SetPositionAndRotation({39, 0, 0}, engine::Quaternion::Euler(0, 45, 0));
  world.StepFrames(3);
  ASSERT_EQ(mover.waypoint(), 2);
  // Yaw 45 lies between east (90) and north (0), so a turn toward either heading would show in
  // this angle.
  EXPECT_LT(engine::Quaternion::Angle(boat->transform().Rotation(), engine::Quaternion::Euler(0, 45, 0)), 1e-3f);
  // Seen, its heading jumps to the true one (north) instead of lagging on the east.
  cam->transform().SetPositionAndRotation({40, 2, -30}, engine::Quaternion::identity);
  // The camera now stands 30 units south of the boat and looks along +z, which brings the hull
  // into view.
  world.StepFrames(3);
  // Asserted first, so that a hull still out of view is not mistaken for a heading error.
  ASSERT_TRUE(hull->GetComponent<engine::MeshRenderer>()->IsVisible());
  // Three frames are far too few for a heading with angularSpeed 0.01 to swing from east to north,
  // so coming within 2 degrees takes a jump.
  EXPECT_LT(engine::Vector3::Angle(boat->transform().Forward(), {0, 0, 1}), 2.0f);
}

TEST_F(MovingSceneryTest, MoversAndRopeWithoutTheirSceneReferencesLogOnceAndDoNothing) {
  GameObject* go = Inactive("Lonely");
  go->AddComponent<engine::BoxCollider>();
  // Without gravity the body does not fall, which the unchanged position checked at the end relies
  // on.
  go->AddComponent<engine::Rigidbody>().useGravity = false;
  go->AddComponent<WaypointsMoveObject>();
  go->AddComponent<SimpleWaypointsMoveObject>();
  auto& rope = go->AddComponent<Rope>();
  auto& water = go->AddComponent<WaterScript>();
  // Opened before activation so that it also catches messages logged while the components wake.
  engine::LogCapture log;
  go->SetActive(true);
  world.StepSeconds(1);
  rope.Refresh();
  // The object carries two movers and each reports its missing route once. A full second of frames
  // has passed, so a message repeated per frame would push these counts far higher.
  EXPECT_EQ(log.Count("no waypoints to move along"), 2);
  EXPECT_EQ(log.Count("a mover without a renderer to watch"), 1);
  EXPECT_EQ(log.Count("a rope without its mesh or bone container"), 1);
  EXPECT_EQ(log.Count("the rope has no joint at its end"), 1);
  EXPECT_EQ(log.Count("water without a renderer"), 1);
  EXPECT_EQ(go->transform().Position(), Vector3(0, 0, 0));
  EXPECT_EQ(water.moveWater(), 0);
}

TEST_F(MovingSceneryTest, SymmetricPositionNegatesTheFlaggedComponentsOfTheReverseTwin) {
  GameObject* kit = GameObject::Create("Kit");
  GameObject* left = GameObject::Create("Left");
  GameObject* right = GameObject::Create("Right");
  left->transform().SetParent(&kit->transform(), false);
  right->transform().SetParent(&kit->transform(), false);
  auto& pair = kit->AddComponent<SymmetricPosition>();
  pair.basic = &left->transform();
  pair.reverse = &right->transform();
  // Only the x position is flagged here, so y, z and the rotation must reach the reverse twin
  // unchanged.
  pair.reverseXposition = true;
  pair.SetOffset({1, 2, 3}, {0, 20, 0});
  EXPECT_EQ(left->transform().LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(right->transform().LocalPosition(), Vector3(-1, 2, 3));
  // Rotations are compared by the angle between them with a small tolerance, because converting
  // Euler angles to quaternions rounds.
  EXPECT_LT(engine::Quaternion::Angle(right->transform().LocalRotation(), engine::Quaternion::Euler(0, 20, 0)), 1e-3f);
  pair.reverseYrotation = true;
  pair.SetOffset({1, 2, 3}, {0, 20, 0});
  // The same offset is applied again with the new flag, turning yaw 20 into -20 on the reverse
  // twin.
  EXPECT_LT(engine::Quaternion::Angle(right->transform().LocalRotation(), engine::Quaternion::Euler(0, -20, 0)), 1e-3f);
  EXPECT_EQ(SymmetricPosition::Reverse(true, 4), -4);
  EXPECT_EQ(SymmetricPosition::Reverse(false, 4), 4);
}

TEST_F(MovingSceneryTest, WaterScrollsItsSharedMaterialToAndFro) {
  GameObject* lake = Inactive("Lake");
  auto& renderer = lake->AddComponent<engine::MeshRenderer>();
  engine::Material material("Standard");
  // The material is shared, not copied for the renderer, so the test can read the scrolled offset
  // from its own object.
  renderer.SetSharedMaterials({&material});
  lake->AddComponent<WaterScript>();
  lake->SetActive(true);
  world.StepSeconds(6);
  // ping-pong of 6 s x 3 over 15: 12.
  const float p = engine::Mathf::PingPong(engine::Time::time() * 3, 15);
  // 6 x 3 = 18 passes the length 15 by 3, so the value is on its way back at 15 - 3 = 12. This
  // makes sure the comparison below happens on the returning stretch.
  EXPECT_NEAR(p, 12, 0.1f);
  EXPECT_EQ(material.GetTextureOffset("_MainTex"), engine::Vector2(p, p));
  EXPECT_EQ(material.renderQueue, 3000);
}

TEST_F(MovingSceneryTest, TheRopesLastBoneHangsOnItsJoint) {
  GameObject* rope = Inactive("Hose");
  GameObject* container = GameObject::Create("Bones");
  container->transform().SetParent(&rope->transform(), false);
  std::vector<engine::Ref<engine::Transform>> bones;
  engine::Transform* parent = &rope->transform();
  for (int i = 0; i < 3; ++i) {  // authored as a chain, one under the other
    GameObject* bone = GameObject::Create("Bone" + std::to_string(i));
    bone->transform().SetParent(parent, false);
    bone->transform().SetLocalPosition({0, -0.5f, 0});
    // Kinematic bodies are not moved by forces, so the bones stay where the test and the rope put
    // them.
    bone->AddComponent<engine::Rigidbody>().isKinematic = true;
    bones.emplace_back(&bone->transform());
    parent = &bone->transform();
  }
  auto& skin = rope->AddComponent<engine::SkinnedMeshRenderer>();
  skin.SetBones(bones);
  GameObject* nozzle = GameObject::Create("Nozzle");
  nozzle->transform().SetPosition({2, 1, 0});
  nozzle->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
  nozzle->AddComponent<engine::Rigidbody>().isKinematic = true;
  auto& joint = nozzle->AddComponent<engine::FixedJoint>();
  auto& r = rope->AddComponent<Rope>();
  r.meshRenderer = skin;
  r.container = &container->transform();
  r.end = &nozzle->transform();
  rope->SetActive(true);
  // Waking the rope takes the bones out of their chain and puts them side by side under the
  // container.
  for (auto& bone : bones) EXPECT_EQ(bone->Parent(), &container->transform());
  // Refresh moves the last bone onto the nozzle, in position and rotation, and then the joint
  // holds that bone's body at its own origin.
  r.Refresh();
  EXPECT_EQ(bones.back()->Position(), Vector3(2, 1, 0));
  EXPECT_LT(engine::Quaternion::Angle(bones.back()->Rotation(), nozzle->transform().Rotation()), 1e-3f);
  EXPECT_EQ(joint.connectedBody.Get(), bones.back()->GetComponent<engine::Rigidbody>());
  EXPECT_EQ(joint.connectedAnchor, Vector3(0, 0, 0));
  // Runs physics briefly with the joint connected; no result is checked afterwards.
  world.StepSeconds(0.1f);
}

class SoundManagerTest : public MovingSceneryTest {
 protected:
  // Returns a manager that is already awake with its clips set. The default source volume of 0.8
  // is the factor behind the volumes expected below, such as 0.8 x 0.5 = 0.4.
  StaticSoundManager& Manager(std::vector<engine::AudioClip*> clips, float volume = 0.8f) {
    GameObject* go = Inactive("Ambience");
    auto& source = go->AddComponent<engine::AudioSource>();
    source.volume = volume;
    // The source does not start by itself, so any playing seen in the tests was started by the
    // manager.
    source.playOnAwake = false;
    auto& manager = go->AddComponent<StaticSoundManager>();
    manager.musicLoop = std::move(clips);
    go->SetActive(true);
    return manager;
  }
};

TEST_F(SoundManagerTest, ThreeClipsPlayInTurnAsTheSourceStops) {
  StaticSoundManager& manager = Manager({Clip("crash_light"), Clip("crash_medium"), Clip("crash_heavy")});
  world.StepFrames(1);
  engine::AudioSource& source = *manager.Audio();
  EXPECT_TRUE(source.loop);
  EXPECT_TRUE(source.bypassEffects && source.bypassListenerEffects && source.bypassReverbZones);
  std::vector<std::string> played{source.clip->Name()};
  // Three stops after the first clip give four entries, the last of which shows the list wrapping
  // round to its start.
  for (int i = 0; i < 3; ++i) {
    manager.Stop();
    world.StepFrames(1);
    ASSERT_TRUE(source.isPlaying());
    played.push_back(source.clip->Name());
  }
  EXPECT_EQ(played, (std::vector<std::string>{"crash_light", "crash_medium", "crash_heavy", "crash_light"}));
  world.StepSeconds(3);  // a looping source plays on: the list moves only on a stop or pause
  EXPECT_EQ(source.clip->Name(), "crash_light");
}

TEST_F(SoundManagerTest, AVolumeChangeArrivesWithinASecondAndFades) {
  StaticSoundManager& manager = Manager({Clip("city_ambience")});
  EXPECT_FLOAT_EQ(manager.globalVolume(), 0.5f);  // the music default
  world.StepSeconds(1.5f);
  EXPECT_NEAR(manager.Audio()->volume, 0.4f, 1e-4f);  // 0.8 x 0.5, faded in
  engine::KeyValueStore::Instance().SetFloat("music_volume", 1);
  // The loop below gives up after two seconds, so a setting that never arrives fails the next
  // check instead of hanging the test.
  const float setAt = engine::Time::time();
  while (manager.globalVolume() != 1 && engine::Time::time() - setAt < 2) world.StepFrames(1);
  EXPECT_LE(engine::Time::time() - setAt, 1.0f + 1e-3f);
  // Then it fades, by at most a frame's share of fadeVolumeTime each frame.
  const float before = manager.Audio()->volume;
  world.StepFrames(1);
  EXPECT_GT(manager.Audio()->volume, before);
  EXPECT_LE(manager.Audio()->volume - before, engine::Time::deltaTime() + 1e-5f);
  world.StepSeconds(1.05f);
  // The target is now 0.8 x 1, and a little over a second is enough to climb there from 0.4.
  EXPECT_NEAR(manager.Audio()->volume, 0.8f, 1e-4f);
  // Following the sounds setting instead (default 1).
  manager.isMusic = false;
  engine::KeyValueStore::Instance().SetFloat("sounds_volume", 0.25f);
  world.StepSeconds(1.05f);
  // The music setting is still 1, so 0.25 can only have come from the sounds setting.
  EXPECT_FLOAT_EQ(manager.globalVolume(), 0.25f);
}

TEST_F(SoundManagerTest, ANewManagerFadesTheOldOneOutAndTakesItsPlace) {
  StaticSoundManager& first = Manager({Clip("city_ambience")});
  world.StepSeconds(2);
  // The plain reference must not be used once the manager is destroyed; the Ref can still be
  // tested then and turns false.
  engine::Ref<StaticSoundManager> old(first);
  StaticSoundManager& second = Manager({Clip("harbour_bell")});
  // Checked without a step: the new manager takes over while the old one is still fading.
  EXPECT_EQ(StaticSoundManager::Instance(), &second);
  EXPECT_TRUE(first.isDestroying());
  world.StepSeconds(0.5f);
  ASSERT_TRUE(old);
  // Half a second into the fade it must have dropped clearly from its full 0.4, yet still exist.
  EXPECT_LT(first.Audio()->volume, 0.3f);
  world.StepSeconds(0.6f);
  EXPECT_FALSE(old);
  // The old manager is gone by now, and its end must not clear the instance that belongs to its
  // successor.
  EXPECT_EQ(StaticSoundManager::Instance(), &second);
}

TEST_F(SoundManagerTest, NoFadeTimeWhilePausedJumpsWithoutNaN) {
  StaticSoundManager& manager = Manager({Clip("city_ambience")});
  manager.fadeVolumeTime = 0;
  // With time stopped the frame time is 0 as well, so dividing it by the fade time of 0 would give
  // NaN.
  engine::Time::SetTimeScale(0);
  world.StepFrames(3);
  // The time scale is global, so it is put back before the test ends.
  engine::Time::SetTimeScale(1);
  EXPECT_FALSE(std::isnan(manager.Audio()->volume));
  EXPECT_FLOAT_EQ(manager.Audio()->volume, 0.4f);
}

TEST_F(SoundManagerTest, AManagerWithoutItsLoopLogsAndPlaysNothing) {
  // Opened before the manager is built, because building it also wakes it.
  engine::LogCapture log;
  StaticSoundManager& manager = Manager({});
  world.StepFrames(2);
  EXPECT_EQ(log.Count("a sound manager without a music loop"), 1);
  EXPECT_FALSE(manager.Audio()->isPlaying());
}

TEST_F(MovingSceneryTest, ADelayedLoopSoundWaitsItsDelayAndLeavesAWaitingSourceAlone) {
  GameObject* bell = Inactive("Bell");
  auto& source = bell->AddComponent<engine::AudioSource>();
  source.clip = Clip("harbour_bell");  // 2.5 s
  source.playOnAwake = false;
  auto& loop = bell->AddComponent<DelayedLoopSound>();
  loop.source = source;
  loop.delay = 3;
  bell->SetActive(true);
  world.StepSeconds(0.5f);
  // The source reports playing from the moment it is scheduled, so only its time tells waiting
  // from sounding.
  ASSERT_TRUE(source.isPlaying());  // started, waiting out its delay
  const int frame = engine::Time::frameCount();
  world.StepSeconds(2);  // every tenth frame it is asked again, and a waiting source counts as playing
  // More than 100 frames means that at least ten of these checks fell within the wait.
  EXPECT_GT(engine::Time::frameCount() - frame, 100);
  // 2.5 s have passed of a delay of 3 s; the next second brings the total to 3.5 s, past the
  // start.
  EXPECT_EQ(source.time(), 0);  // still waiting: not started over
  world.StepSeconds(1);
  EXPECT_GT(source.time(), 0);  // the bell rings
  // The reset silences the ringing bell and counts a new delay from now: still waiting at 4.5 s,
  // sounding at 5.5 s.
  loop.ResetDelayed(5);
  world.StepSeconds(4.5f);
  EXPECT_EQ(source.time(), 0);
  world.StepSeconds(1);
  EXPECT_GT(source.time(), 0);
}

TEST_F(MovingSceneryTest, TheAnimatorStageIsSetAfterTheDelay) {
  GameObject* crane = Inactive("Crane");
  auto& animator = crane->AddComponent<engine::Animator>();
  animator.keepAnimatorControllerStateOnDisable = true;
  auto& stage = crane->AddComponent<StaticAnimatorStage>();
  stage.stage = 2;
  stage.delaySeconds = 1.5f;
  crane->SetActive(true);
  world.StepSeconds(1.4f);
  // Sampled at 1.4 s and then 1.6 s, on either side of the 1.5 s delay.
  EXPECT_EQ(animator.GetInteger("stage"), 0);
  world.StepSeconds(0.2f);
  EXPECT_EQ(animator.GetInteger("stage"), 2);
  // With a random delay the stage comes within the delay.
  stage.randomDelay = true;
  stage.stage = 3;
  // Disabling and enabling starts the wait again on the same object, now with the random delay.
  stage.SetEnabled(false);
  stage.SetEnabled(true);
  // Slightly longer than the longest possible delay of 1.5 s, so the check holds whatever delay is
  // drawn.
  world.StepSeconds(1.55f);
  EXPECT_EQ(animator.GetInteger("stage"), 3);
}

}  // namespace
