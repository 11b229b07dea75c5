#include "city/sound_trigger.h"

#include "city/city_car_test_support.h"
#include "city/ship_horn.h"
#include "city/ship_horn_zone.h"
#include "core/global_audio_system.h"
#include "core/prefab_pool.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"

namespace {

using engine::Vector3;

class SoundZoneTest : public CityCarTest {
 protected:
  /// A zone of radius 10 at the origin hearing the car layer.
  SoundTrigger& MakeZone() {
    engine::GameObject& go = Make("SoundZone");
    go.SetActive(false);
    go.AddComponent<engine::SphereCollider>().radius = 10;
    auto& zone = go.AddComponent<SoundTrigger>();
    zone.mask = 1 << 8;
    zone.clip = GlobalAudioSystem::Config()->checkpointPassedClip;
    go.SetActive(true);
    return zone;
  }
  /// The zone's source under the car, or none.
  static engine::AudioSource* SourceOf(SoundTrigger& zone, Vexa_CarControllerV3& car) {
    auto it = zone.activeRigs.find(car.rigid->GetInstanceID());
    return it == zone.activeRigs.end() ? nullptr : it->second.source.Get();
  }
};

TEST_F(SoundZoneTest, ABodyInsideSoundsByItsSpeedAndItsNearnessToTheCentre) {
  SoundTrigger& zone = MakeZone();
  struct Case {
    float x;    // distance from the centre, m
    float kmh;  // along the zone's rim direction, so the distance hardly changes in a step
    float volume, pitch;
  };
  const Case cases[] = {
      {3, 0, 0, 0.95f},       // at rest: silent, lowest pitch
      {3, 20, 1, 1.05f},      // within 0.6 r at the full speed: full
      {3, 60, 1, 1.05f},      // faster adds nothing
      {8, 20, 0.5f, 1.0f},    // halfway between 0.6 r and the rim
      {3, 10, 0.5f, 1.0f},    // half the full speed
  };
  for (const Case& c : cases) {
    auto& car = MakeCar({}, false, {c.x, 0.5f, 0});
    world.Step();
    car.rigid->SetVelocity({0, 0, c.kmh / 3.6f});
    car.transform().SetPosition({c.x, 0.5f, -car.rigid->Velocity().z * 0.01f});  // centred over the step
    world.Step();
    engine::AudioSource* source = SourceOf(zone, car);
    ASSERT_NE(source, nullptr) << c.x << " " << c.kmh;
    EXPECT_EQ(source->transform().Parent(), &car.transform());
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(source->clip, zone.clip);
    EXPECT_NEAR(source->volume, c.volume, 0.02f) << c.x << " " << c.kmh;
    EXPECT_NEAR(source->pitch, c.pitch, 0.002f) << c.x << " " << c.kmh;
    engine::Destroy(&car.gameObject());
    world.StepFrames(2);
    EXPECT_TRUE(zone.activeRigs.empty());
  }
}

TEST_F(SoundZoneTest, ACarLeavingOrPooledInsideGivesItsOneSourceBack) {
  SoundTrigger& zone = MakeZone();
  auto prefab = engine::Prefab::FromJson(TestCarJson(engine::Json::object(), false), "pooled_car");
  engine::GameObject* pooled = PrefabPool::InstantiatePooledObj(prefab.get(), {0, 0.5f, 0}, engine::Quaternion::identity, nullptr);
  ASSERT_NE(pooled, nullptr);
  auto& car = *pooled->GetComponent<Vexa_CarControllerV3>();
  // A second collider on the body: still one source for the car.
  car.transform().Find("Body")->gameObject().AddComponent<engine::BoxCollider>();
  auto& loose = Make("Crate", {2, 0.5f, 0});  // no body: no sound
  loose.SetLayer(8);
  loose.AddComponent<engine::BoxCollider>();
  world.Step();
  ASSERT_EQ(zone.activeRigs.size(), 1u);
  engine::AudioSource* source = SourceOf(zone, car);
  ASSERT_NE(source, nullptr);

  car.transform().SetPosition({30, 0.5f, 0});
  world.Step();
  EXPECT_TRUE(zone.activeRigs.empty());
  EXPECT_FALSE(source->gameObject().ActiveSelf());
  EXPECT_NE(source->transform().Parent(), &car.transform());
  EXPECT_FALSE(source->loop);
  EXPECT_EQ(source->clip, nullptr);

  // Back in, then the car goes back to its pool inside the zone.
  car.transform().SetPosition({0, 0.5f, 0});
  world.Step();
  source = SourceOf(zone, car);
  ASSERT_NE(source, nullptr);
  PrefabPool::Destroy(prefab.get(), &car.gameObject(), 10);
  world.StepFrames(2);
  EXPECT_TRUE(zone.activeRigs.empty());
  EXPECT_FALSE(source->gameObject().ActiveSelf());
  EXPECT_NE(source->transform().Parent(), &car.transform());
}

TEST_F(SoundZoneTest, AShipBlowsItsHornOnTheWayInAndOut) {
  engine::GameObject& zone = Make("HornZone");
  zone.SetActive(false);
  zone.AddComponent<engine::BoxCollider>().size = {20, 10, 20};
  zone.AddComponent<ShipHornZone>().mask = 1 << 4;
  zone.SetActive(true);

  engine::GameObject& ship = Make("Ship", {0, 0, -40});
  ship.SetLayer(4);
  ship.AddComponent<engine::BoxCollider>().size = {4, 3, 12};
  auto& body = ship.AddComponent<engine::Rigidbody>();
  body.isKinematic = true;
  engine::GameObject& mast = Make("Mast");
  mast.transform().SetParent(&ship.transform(), false);
  auto& source = mast.AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  auto& horn = mast.AddComponent<ShipHorn>();
  horn.clip = GlobalAudioSystem::Config()->checkpointPassedClip;
  horn.clip->length = 100;  // long enough to count every blow still sounding
  int blows = 0;
  for (int step = 0; step <= 80; ++step) {
    ship.transform().SetPosition({0, 0, -40.0f + static_cast<float>(step)});
    world.Step();
    blows = static_cast<int>(source.OneShots().size());
  }
  EXPECT_EQ(blows, 2);
}

}  // namespace
