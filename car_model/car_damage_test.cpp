/*
 * Checks how a car takes, records, stores, sends and repairs dents. Most tests feed contacts made
 * by hand straight into the collision handler, so speed, normal and place are exact; the last one
 * drives cars into a wall through the physics. Results are read from the value, the record of
 * twenty dents, the key-value store and the mesh vertices, because these four can change
 * separately. The damage switch is static and shared by the cars, and a change to it takes effect
 * when the world steps.
 */
#include "car_model/car_damage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "car_model/car_model_test_support.h"
#include "car_model/car_settings.h"
#include "car_model/vector_array_store.h"
#include "core/register_core.h"
#include "driving/register_driving.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/audio/register_audio.h"
#include "engine/log/debug.h"
#include "engine/log/format.h"
#include "engine/net/loopback_room.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "engine/net/scripted_peer.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/json.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/text/base64.h"

namespace {

using engine::Vector3;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Tests get a fresh world from this fixture, and build contacts with Wall() and Hit() on a car
// from Car().
class CarDamageTest : public CarModelTest {
 protected:
  void SetUp() override {
    CarModelTest::SetUp();
    engine::RegisterPhysicsTypes(engine::TypeRegistry::Global());
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    RegisterCoreTypes(engine::TypeRegistry::Global());
    RegisterDrivingTypes(engine::TypeRegistry::Global());
    GameData::Load();
    // Makes a frame as long as a physics step, so that frame counts in the tests can be read as
    // counts of physics steps.
    world.settings().frameTime = world.settings().fixedDeltaTime;
  }

  /// A shipped car as a spawner makes it, damage switched on and followed for a frame.
  CarDamage& Car(const char* id = "car_priora", bool damageOn = true) {
    const CarState* entry = CarSettings::FindCarById(id);
    EXPECT_NE(entry, nullptr);
    engine::GameObject* car = entry->InstantiateGameModel({0, 0.45f, 0}, engine::Quaternion::identity, nullptr);
    // The switch is set after the car is made, so the step below is needed for the car to notice
    // it.
    CarDamage::DamageEnable = damageOn;
    world.Step();
    return *car->GetComponent<CarDamage>();
  }

  static engine::Mesh& Body(CarDamage& car, const char* path = "Chassis/Separated/Body") {
    return *car.transform().Find(path)->gameObject().GetComponent<engine::MeshFilter>()->mesh();
  }

  /// Vertices of the body that left the shipped mesh's positions.
  static int Moved(CarDamage& car, const char* path = "Chassis/Separated/Body") {
    // Both paths used in these tests are compared with the same shipped mesh, vertex by vertex. A
    // path to a body built from another mesh would give a meaningless count.
    auto* filter = car.transform().Find(path)->gameObject().GetComponent<engine::MeshFilter>();
    const auto& rest = engine::Resources::Load<engine::Mesh>("Meshes/car_body")->Vertices();
    const auto& now = filter->mesh()->Vertices();
    int moved = 0;
    // The tolerance of 1e-6 ignores rounding left by a repair, while a real dent moves vertices by
    // far more.
    for (std::size_t i = 0; i < rest.size(); ++i) moved += (now[i] - rest[i]).magnitude() > 1e-6f;
    return moved;
  }

  /// A wall for contacts made by hand.
  engine::BoxCollider& Wall() {
    // Made on first use and kept for the rest of the test. It has no rigidbody, so a hit against
    // it is judged by speed without a mass ratio.
    if (!wall_) {
      engine::GameObject* go = engine::GameObject::Create("Wall");
      go->transform().SetPosition({0, 0.5f, 10});
      wall_ = &go->AddComponent<engine::BoxCollider>();
    }
    return *wall_;
  }

  /// The other side's velocity relative to the car and the contact's normal (towards the car)
  /// at a world point.
  static void Hit(CarDamage& car, engine::Collider& other, const Vector3& point, const Vector3& normal,
                  const Vector3& relativeVelocity) {
    engine::ContactPoint contact;
    contact.point = point;
    contact.normal = normal;
    contact.otherCollider = &other;
    contact.thisCollider = car.GetComponent<engine::Collider>();
    // Calls the handler directly with a single contact, so no solver changes the numbers and the
    // wall's own position plays no part.
    car.OnCollisionEnter(engine::Collision(&other, contact.thisCollider, {contact}, {}, relativeVelocity));
  }

  // The key is a pattern that takes the car's id, so each car model has its own stored record.
  static std::string Stored(const char* key, const char* id = "car_priora") {
    return engine::KeyValueStore::Instance().GetString(engine::Format(key, id));
  }

  engine::World world;
  engine::BoxCollider* wall_ = nullptr;
};

TEST_F(CarDamageTest, StrengthBelowTheMinimumDoesNothingAndAboveAddsItsShare) {
  // Half of the strength is added to the value: 4 gives 2 and 10 gives 5. At 1.9 the strength is
  // under the minimum, and mesh, value and stored record must all stay as they were.
  struct Case {
    float speed;
    float added;
    bool dents;
  } cases[] = {{1.9f, 0, false}, {4, 2, true}, {10, 5, true}};
  for (const Case& c : cases) {
    CarDamage& car = Car();
    // Making a car offline resets its stored record, so this is an empty record in each round,
    // whatever the last round stored.
    const std::string before = Stored(CarDamage::POINTS_KEY);
    Hit(car, Wall(), {0, 0.75f, 2}, {0, 0, -1}, {0, 0, -c.speed});
    EXPECT_FLOAT_EQ(car.DamageValue(), c.added) << c.speed;
    EXPECT_EQ(Moved(car) > 0, c.dents) << c.speed;
    // The combined body is a second mesh filter on the car and has to take the dent along with the
    // separated one.
    EXPECT_EQ(Moved(car, "Chassis/Combined/Body") > 0, c.dents) << c.speed;
    EXPECT_EQ(Stored(CarDamage::POINTS_KEY) != before, c.dents) << c.speed;
    if (c.dents) {
      EXPECT_FLOAT_EQ(engine::KeyValueStore::Instance().GetFloat("save__damage_value_car_priora"), c.added);
      // The push points into the car along its own axes: b (1) * 0.6 / 50 * v.
      EXPECT_NEAR(car.LocalForce().z, -c.speed * 0.012f, 1e-5f);
      EXPECT_TRUE(car.LocalSave().IsUsed(0));
      EXPECT_NEAR(car.LocalSave().collisionPoint[0].y, 0.1f, 0.05f + 1e-5f);
    }
    // The old car is removed and a frame run before the next one is made at the same place, so the
    // two do not meet.
    engine::Destroy(&car.gameObject());
    world.Step();
  }
}

TEST_F(CarDamageTest, AContactOnTheUpAxisDoesNothingAtAnySpeed) {
  CarDamage& car = Car();
  for (float speed : {5.f, 50.f, 500.f}) {
    // The velocities also have large sideways parts, up to 150 and 100 at speed 500. They must not
    // count when the normal points straight up or down, as on a landing.
    Hit(car, Wall(), {0.5f, 0.6f, 1}, {0, 1, 0}, {speed * 0.3f, -speed, speed * 0.2f});
    Hit(car, Wall(), {0.5f, 0.2f, 1}, {0, -1, 0}, {0, speed, -speed});
  }
  EXPECT_EQ(car.DamageValue(), 0);
  EXPECT_EQ(Moved(car), 0);
  EXPECT_FALSE(car.LocalSave().IsUsed(0));
}

TEST_F(CarDamageTest, AHeavierBodyHitsHarderAndDamageOffOrUnusedTakesNoDents) {
  CarDamage& car = Car();
  engine::GameObject* truck = engine::GameObject::Create("Truck");
  truck->transform().SetPosition({0, 0.5f, 6});
  auto& box = truck->AddComponent<engine::BoxCollider>();
  truck->AddComponent<engine::Rigidbody>().mass = 2200;  // twice the car's 1100
  Hit(car, box, {0, 0.75f, 2}, {0, 0, -1}, {0, 0, -2});
  EXPECT_FLOAT_EQ(car.DamageValue(), 2);  // strength 2 * 2 = 4

  // With the car's own flag off, a hit at 40 adds nothing, but the damage already taken stays at
  // 2. The static switch below differs: it also repairs the car.
  car.useDamage = false;
  Hit(car, Wall(), {0, 0.75f, 2}, {0, 0, -1}, {0, 0, -40});
  EXPECT_FLOAT_EQ(car.DamageValue(), 2);
  car.useDamage = true;
  CarDamage::DamageEnable = false;
  // The car sees the switch change during this step; the hit after it then finds the car already
  // repaired.
  world.Step();
  Hit(car, Wall(), {0, 0.75f, 2}, {0, 0, -1}, {0, 0, -40});
  EXPECT_EQ(car.DamageValue(), 0);  // switched off: repaired at once, and no new dents
  EXPECT_EQ(Moved(car), 0);
}

TEST_F(CarDamageTest, AVertexOnTheEllipseNeverMovesAndOneAtMeasureTwoMovesAtMostTheMaximum) {
  // A strip of vertices across the protected ellipse; without a renderer the mesh's own centre
  // is the ellipse's.
  const float w = 0.9f;
  // With a half-width of 0.9 the measure is the square of x / 0.9. It is 1 at x = 0.9, on the
  // ellipse, and 2 at x = 0.9 * 1.414 = 1.273.
  const float r2 = w * std::sqrt(2.f);
  auto mesh = std::make_unique<engine::Mesh>();
  mesh->SetVertices({{-r2, 0, 0}, {-w, 0, 0}, {0, 0, 0}, {w, 0, 0}, {r2, 0, 0}});
  mesh->RecalculateBounds();
  engine::GameObject* rig = engine::GameObject::Create("Rig");
  // Kept inactive while it is put together, so that the component starts with its mesh filters and
  // heights already set.
  rig->SetActive(false);
  rig->AddComponent<engine::BoxCollider>();
  engine::GameObject* body = engine::GameObject::Create("Body");
  body->transform().SetParent(&rig->transform(), false);
  auto& filter = body->AddComponent<engine::MeshFilter>();
  filter.SetSharedMesh(mesh.get());
  auto& damage = rig->AddComponent<CarDamage>();
  damage.deformableMeshFilters = {engine::Ref<engine::MeshFilter>(&filter)};
  // Both heights are zero so that the dents lie at y = 0, level with the strip, and only the
  // distance along x matters.
  damage.heightDamage = 0;
  damage.randomHeight = 0;
  CarDamage::DamageEnable = true;
  rig->SetActive(true);
  world.Step();
  ASSERT_TRUE(damage.HasDeformableMeshes());

  // Forty rounds push far beyond the maximum, which shows that the limit holds for the sum of the
  // hits and not just for one.
  for (int i = 0; i < 40; ++i) {
    for (float x : {w, r2}) Hit(damage, Wall(), {x, 0, 0}, {-1, 0, 0}, {-100, 0, 0});
  }
  const auto& v = filter.mesh()->Vertices();
  // Compared exactly, without a tolerance: vertices on or inside the ellipse must not drift even
  // by rounding.
  EXPECT_EQ(v[3], Vector3(w, 0, 0));
  EXPECT_EQ(v[1], Vector3(-w, 0, 0));
  EXPECT_EQ(v[2], Vector3(0, 0, 0));
  const float moved = (v[4] - Vector3(r2, 0, 0)).magnitude();
  EXPECT_GT(moved, 0.2f);
  EXPECT_LE(moved, damage.maximumDamage + 1e-5f);
  EXPECT_EQ(mesh->Vertices()[4], Vector3(r2, 0, 0));  // the asset is untouched
  // The filter must hold a mesh of its own by now, because denting the shared one would change
  // each object that uses it.
  EXPECT_NE(filter.mesh(), mesh.get());
}

TEST_F(CarDamageTest, TwentyDentsFillTheRecordTheTwentyFirstIsRefusedAndANearHitStillMerges) {
  CarDamage& car = Car();
  for (int i = 0; i < 20; ++i) {
    // Five columns 0.45 apart, from -0.9 to 0.9, in four rows at z = 2, -2, 1 and -1. The hits lie
    // far enough apart to take one slot each, which the check of slot 19 confirms.
    const float x = -0.9f + 0.45f * (i % 5);
    const float z = i < 5 ? 2.f : i < 10 ? -2.f : i < 15 ? 1.f : -1.f;
    Hit(car, Wall(), {x, 0.75f, z}, {0, 0, z > 0 ? -1.f : 1.f}, {0, 0, z > 0 ? -6.f : 6.f});
  }
  ASSERT_TRUE(car.LocalSave().IsUsed(19));
  const std::string full = Stored(CarDamage::POINTS_KEY);
  const auto vertices = Body(car).Vertices();

  // The nearest dents are at the same x with z = 1 and z = -1, a metre away, so this hit cannot
  // merge and would need a slot of its own.
  Hit(car, Wall(), {0.9f, 0.75f, 0}, {-1, 0, 0}, {-6, 0, 0});  // far from every dent
  EXPECT_EQ(Stored(CarDamage::POINTS_KEY), full);
  EXPECT_EQ(Body(car).Vertices(), vertices);

  // Beside the first dent: its push grows until it reaches the maximum.
  const Vector3 first = car.LocalSave().forceWithCos[0];
  // Only 0.05 from the first dent at x = -0.9, so it merges although the record is full. Each hit
  // adds 20 * 0.012 = 0.24 to a push that began at 6 * 0.012 = 0.072.
  for (int i = 0; i < 30; ++i) Hit(car, Wall(), {-0.85f, 0.75f, 2}, {0, 0, -1}, {0, 0, -20});
  const Vector3 merged = car.LocalSave().forceWithCos[0];
  EXPECT_GT(merged.magnitude(), first.magnitude());
  EXPECT_GE(merged.magnitude(), car.maximumDamage);
  // A push may be added while the sum is still under the maximum, so the result can pass it by
  // less than one push; 0.25 leaves a little room for rounding.
  EXPECT_LT(merged.magnitude(), car.maximumDamage + 0.25f);  // the last push added is 0.24
  EXPECT_NE(Stored(CarDamage::FORCES_KEY), "");
}

TEST_F(CarDamageTest, TheRecordIsStoredInTheArrayFormAndReadBack) {
  CarDamage& car = Car();
  for (int i = 0; i < 20; ++i) {
    const float z = i < 10 ? 2.f : -2.f;
    Hit(car, Wall(), {-0.9f + 0.2f * (i % 10), 0.75f, z}, {0, 0, -z / 2}, {0, 0, -4 * z});
  }
  // Twenty vectors of three 4-byte floats make 240 bytes, and the leading type byte makes 241.
  // Base64 turns each started group of 3 bytes into 4 characters: 81 * 4 = 324.
  EXPECT_EQ(Stored(CarDamage::POINTS_KEY).size(), 324u);
  EXPECT_EQ(Stored(CarDamage::FORCES_KEY).size(), 324u);
  // A copy, since the car's own record is emptied when damage is switched off below.
  const DamageSave saved = car.LocalSave();
  const float value = car.DamageValue();
  const auto dented = Body(car).Vertices();

  // Off and on again: repaired at once, then the stored dents come back.
  CarDamage::DamageEnable = false;
  // The repair caused by the switch must leave the stored record alone, or there would be nothing
  // to bring back.
  world.Step();
  EXPECT_EQ(Moved(car), 0);
  EXPECT_EQ(car.DamageValue(), 0);
  CarDamage::DamageEnable = true;
  world.Step();
  EXPECT_FLOAT_EQ(car.DamageValue(), value);
  EXPECT_EQ(car.LocalSave().collisionPoint, saved.collisionPoint);
  EXPECT_EQ(car.LocalSave().forceWithCos, saved.forceWithCos);
  // Exact equality shows that the dents are rebuilt from the record in a repeatable way, with no
  // chance involved when loading.
  EXPECT_EQ(Body(car).Vertices(), dented);
}

TEST_F(CarDamageTest, ACarCreatedOfflineStartsUndamagedAndClearsItsStoredDents) {
  {
    CarDamage& car = Car();
    Hit(car, Wall(), {0, 0.75f, 2}, {0, 0, -1}, {0, 0, -8});
    ASSERT_GT(car.DamageValue(), 0);
    engine::Destroy(&car.gameObject());
    world.Step();
  }
  // Makes sure the first car left dents in the store; without them the checks on the second car
  // would prove nothing.
  ASSERT_NE(Stored(CarDamage::POINTS_KEY), VectorArrayStore::Encode(DamageSave::NewSave().collisionPoint));
  CarDamage& again = Car();
  EXPECT_EQ(again.DamageValue(), 0);
  EXPECT_EQ(Moved(again), 0);
  EXPECT_EQ(Stored(CarDamage::POINTS_KEY), VectorArrayStore::Encode(DamageSave::NewSave().collisionPoint));
  // The default of -1 tells a stored 0 from a missing key: the new car has to write the value, not
  // just delete it.
  EXPECT_EQ(engine::KeyValueStore::Instance().GetFloat("save__damage_value_car_priora", -1), 0);
}

TEST_F(CarDamageTest, UnreadableStoredArraysGiveAnEmptyRecordWithOneLineAndStayStored) {
  // A full and valid record; the broken ones differ from it in a single number, so that number
  // alone must cause the refusal.
  std::vector<Vector3> twenty(20, Vector3(0.5f, 0.1f, 2));
  std::vector<Vector3> withNaN = twenty;
  withNaN[7].y = kNaN;
  std::vector<Vector3> withInf = twenty;
  withInf[19].x = kInf;
  const std::string good = VectorArrayStore::Encode(twenty);
  // 241 bytes is the right length for twenty vectors, so only the type byte can be at fault here.
  std::vector<unsigned char> fourBytes(241, 0);
  fourBytes[0] = 4;
  const std::string typeFour = engine::Base64Encode(fourBytes);
  struct Case {
    const char* name;
    std::string points;
    std::string forces;
    int errors;
  } cases[] = {
      {"not base64", "this is not base64!", good, 1},
      {"type byte 4", typeFour, good, 1},
      {"ragged length", engine::Base64Encode(std::vector<unsigned char>{5, 1, 2, 3}), good, 1},
      {"nineteen vectors", VectorArrayStore::Encode(std::vector<Vector3>(19, Vector3(1, 0, 0))), good, 1},
      {"twenty-one vectors", VectorArrayStore::Encode(std::vector<Vector3>(21, Vector3(1, 0, 0))), good, 1},
      {"a NaN", VectorArrayStore::Encode(withNaN), good, 1},
      {"an infinity", VectorArrayStore::Encode(withInf), good, 1},
      {"bad pushes", good, VectorArrayStore::Encode(withNaN), 1},
      {"unreadable pushes", good, "@@@@", 1},
  };
  CarDamage& car = Car();
  auto& store = engine::KeyValueStore::Instance();
  for (const Case& c : cases) {
    store.SetString("save__collision_points_car_priora", c.points);
    store.SetString("save__local_vector_cos_car_priora", c.forces);
    // The stored value is 3 and the car's is 1. If a failed load took the value anyway, the check
    // below would see 3.
    store.SetFloat("save__damage_value_car_priora", 3);
    car.SetDamageValue(1);
    engine::LogCapture log;
    car.Load();
    EXPECT_EQ(log.Count(engine::LogType::Error), c.errors) << c.name;
    // The total is checked as well as the errors, so an added warning or a second line for the
    // same record fails too.
    EXPECT_EQ(log.Entries().size(), 1u) << c.name;
    EXPECT_FALSE(car.LocalSave().IsUsed(0)) << c.name;
    EXPECT_FLOAT_EQ(car.DamageValue(), 1) << c.name;
    car.LoadDeform();
    EXPECT_EQ(Moved(car), 0) << c.name;
    // The unreadable text must still be in the store: a failed load may not overwrite it with an
    // empty record.
    EXPECT_EQ(store.GetString("save__collision_points_car_priora"), c.points) << c.name;
  }
  // Missing arrays: an empty record, nothing logged.
  store.DeleteKey("save__collision_points_car_priora");
  engine::LogCapture quiet;
  car.Load();
  EXPECT_TRUE(quiet.Entries().empty());
  // A good record with its pushes missing takes the points and the value.
  store.SetString("save__collision_points_car_priora", good);
  store.DeleteKey("save__local_vector_cos_car_priora");
  car.Load();
  EXPECT_TRUE(car.LocalSave().IsUsed(19));
  // The 3 was stored in the loop above and is taken this time because the points could be read.
  EXPECT_FLOAT_EQ(car.DamageValue(), 3);
}

TEST_F(CarDamageTest, ARemoteRecordNeedsExactlyOneHundredTwentyFiniteFloats) {
  CarDamage& car = Car();
  DamageSave record = DamageSave::NewSave();
  record.collisionPoint[0] = {0, 0.1f, 2};
  record.forceWithCos[0] = {0, 0, -0.2f};
  const std::vector<float> good = record.ToFloat();
  // Twenty slots with a point and a push of three floats each: 20 * 6 = 120.
  ASSERT_EQ(good.size(), 120u);
  std::vector<float> nan = good;
  // One bad number in the middle, or near the start as below, is enough to refuse the whole array;
  // no part of it may be used.
  nan[60] = kNaN;
  std::vector<float> inf = good;
  inf[3] = -kInf;
  std::vector<float> longer = good;
  longer.push_back(0);
  const std::pair<const char*, std::vector<float>> bad[] = {
      {"none", {}}, {"119", std::vector<float>(good.begin(), good.end() - 1)}, {"121", longer}, {"NaN", nan}, {"inf", inf}};
  for (const auto& [name, floats] : bad) {
    engine::LogCapture log;
    car.NexuDamageLoad(floats);
    EXPECT_EQ(log.Entries().size(), 1u) << name;
    EXPECT_FALSE(car.LocalSave().IsUsed(0)) << name;
    EXPECT_EQ(Moved(car), 0) << name;
  }
  // The unaltered array is sent last to the same car, showing that earlier refusals do not block a
  // good record.
  car.NexuDamageLoad(good);
  EXPECT_TRUE(car.LocalSave().IsUsed(0));
  EXPECT_GT(Moved(car), 0);
}

TEST_F(CarDamageTest, AnOwnedCarOnlineSendsItsStoredRecordToOthersKeptForLateJoiners) {
  // A record stored by an earlier session.
  DamageSave record = DamageSave::NewSave();
  record.collisionPoint[0] = {0, 0.1f, 2};
  record.forceWithCos[0] = {0, 0, -0.2f};
  auto& store = engine::KeyValueStore::Instance();
  store.SetString("save__collision_points_car_priora", VectorArrayStore::Encode(record.collisionPoint));
  store.SetString("save__local_vector_cos_car_priora", VectorArrayStore::Encode(record.forceWithCos));
  store.SetFloat("save__damage_value_car_priora", 4);

  engine::net::LoopbackRoom room;
  // Connected before the car is made, because a car made offline would clear the stored record
  // instead of loading it.
  engine::net::Network::ConnectLoopback(room);
  CarDamage::DamageEnable = true;
  auto prefab = engine::Prefab::FromJson(
      engine::ParseJson(R"({"prefab": "prefabs/cars/car_priora", "overrides": {".:NetworkView": {"viewID": 7}}})"), "car");
  engine::GameObject* go = engine::Instantiate(*prefab);
  auto& car = *go->GetComponent<CarDamage>();
  // Checked before the world steps: the stored dents are loaded while the car is being made.
  EXPECT_FLOAT_EQ(car.DamageValue(), 4);
  EXPECT_GT(Moved(car), 0);

  // This peer joins after the car sent its record, so it can receive the call only because the
  // room kept it.
  engine::net::ScriptedPeer late(room);
  world.Step();
  const auto calls = late.CallsOf("NexuDamageLoad");
  // Exactly one call is kept; a car that sent its record twice would make late joiners apply it
  // twice.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].viewID, 7);
  ASSERT_EQ(calls[0].args.size(), 1u);
  EXPECT_EQ(std::get<std::vector<float>>(calls[0].args[0]), record.ToFloat());

  // Calls from the peer: the wrong form is dropped by the view, the right one replaces the record.
  late.Send(7, "NexuDamageLoad", engine::net::RpcTarget::Others, {std::int32_t{3}});
  DamageSave other = DamageSave::NewSave();
  other.collisionPoint[0] = {0.5f, 0.1f, -2};
  other.forceWithCos[0] = {0, 0, 0.1f};
  late.Send(7, "NexuDamageLoad", engine::net::RpcTarget::Others, {other.ToFloat()});
  world.Step();
  EXPECT_EQ(car.LocalSave().collisionPoint[0], other.collisionPoint[0]);
  // The room is a local of this test, so the connection is closed before it goes away.
  engine::net::Network::Disconnect();
}

TEST_F(CarDamageTest, RepairFlowsBackOverFramesAndFastRepairIsAtOnceWithoutStoring) {
  CarDamage& car = Car();
  Hit(car, Wall(), {0, 0.75f, 2}, {0, 0, -1}, {0, 0, -20});
  const std::string dented = Stored(CarDamage::POINTS_KEY);
  car.FastRepair();
  EXPECT_EQ(Moved(car), 0);
  EXPECT_EQ(car.DamageValue(), 0);
  // The stored record still has the dent, so a fast repair lasts only until the record is loaded
  // again.
  EXPECT_EQ(Stored(CarDamage::POINTS_KEY), dented);  // not stored

  Hit(car, Wall(), {0, 0.75f, 2}, {0, 0, -1}, {0, 0, -20});
  car.Repair();
  car.Repair();  // one at a time
  // The empty record is stored as soon as the repair starts, while the mesh is still dented.
  EXPECT_EQ(Stored(CarDamage::POINTS_KEY), VectorArrayStore::Encode(DamageSave::NewSave().collisionPoint));
  world.Step();
  const int movedEarly = Moved(car);
  EXPECT_GT(movedEarly, 0);  // still flowing back
  int frames = 1;
  // The limit of 300 ends the loop if the repair never finishes, and the check after it then fails
  // instead of the test hanging. The count starts at 1 for the step already made.
  for (; frames < 300 && car.IsRepairing(); ++frames) world.Step();
  EXPECT_FALSE(car.IsRepairing());
  // More than ten frames shows a gradual repair, not one that jumps back at the end of a frame or
  // two.
  EXPECT_GT(frames, 10);
  EXPECT_EQ(Moved(car), 0);
}

TEST_F(CarDamageTest, AShippedCarDrivenIntoAWallDentsAndStoresIt) {
  engine::GameObject* ground = engine::GameObject::Create("Ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  // One metre thick and centred at -0.5, so the top face lies at y = 0.
  ground->AddComponent<engine::BoxCollider>().size = {200, 1, 200};
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->transform().SetPosition({0, 1.5f, 5});  // its face 2.5 m ahead of the bumper
  wall->AddComponent<engine::BoxCollider>().size = {20, 3, 1};
  for (const char* id : {"car_priora", "car_sport", "car_coupe"}) {
    CarDamage& car = Car(id);
    for (int i = 0; i < 20; ++i) world.Step();  // settle on the wheels
    // 40 km/h is 11.1 m/s, which covers the 2.5 m to the wall in about 0.23 s.
    car.GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 40 / 3.6f});
    // Stops at the first damage, so the checks below see the record as the first impact left it;
    // the limit ends the loop for a car that never arrives.
    for (int i = 0; i < 100 && car.DamageValue() == 0; ++i) world.Step();
    EXPECT_GT(car.DamageValue(), 1) << id;
    EXPECT_GT(Moved(car), 0) << id;
    EXPECT_TRUE(car.LocalSave().IsUsed(0)) << id;
    // The point is in the car's own axes, where the bumper is near z = 2, so anything beyond 1.5
    // is at the front.
    EXPECT_GT(car.LocalSave().collisionPoint[0].z, 1.5f) << id;  // at the front
    EXPECT_NE(Stored(CarDamage::POINTS_KEY, id), VectorArrayStore::Encode(DamageSave::NewSave().collisionPoint)) << id;
    engine::Destroy(&car.gameObject());
    world.Step();
  }
}

}  // namespace
