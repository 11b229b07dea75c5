/*
 * Runs city life in a seeded world on a small test scene and checks which points become
 * candidates, what is spawned, what is kept and what returns to the pool. The fixture loads the
 * scene and holds its controller; most tests then call Restart to set the maxima and step the
 * world at 60 steps to the second. Assertions read the controller's public lists and the pool
 * directly. Several tests rely on Awake filling the traffic graph once, so a graph replaced by
 * hand survives a restart.
 */
#include "city/city_life_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "car_model/register_car_model.h"
#include "car_model/renderer_holder.h"
#include "city/citizen.h"
#include "city/city_life_settings.h"
#include "city/city_test_support.h"
#include "city/traffic_car_v2.h"
#include "city/traffic_car_wheel.h"
#include "city/traffic_point.h"
#include "core/prefab_pool.h"
#include "core/register_core_services.h"
#include "engine/animation/register_animation.h"
#include "engine/audio/register_audio.h"
#include "engine/navigation/register_navigation.h"
#include "engine/physics/register_physics.h"
#include "engine/widgets/register_widgets.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/log/debug.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/renderer.h"
#include "engine/runtime/time.h"
#include "engine/testing/test_support.h"

namespace {

using engine::Vector3;

// Settings that fix the world's random seed, which makes the spawn draws repeatable.
engine::World::Settings Seeded(int seed) {
  engine::World::Settings s;
  s.seed = seed;
  return s;
}

// Fixture with the scene loaded and city life already running under the scene's own maxima; a test
// that needs exact counts restarts it first.
class CityLifeTest : public CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    // All types go in before Load, because the scene file and the templates can only be built from
    // registered types.
    engine::TypeRegistry& types = engine::TypeRegistry::Global();
    engine::RegisterPhysicsTypes(types);
    engine::RegisterNavigationTypes(types);
    engine::RegisterAnimationTypes(types);
    engine::RegisterAudioTypes(types);
    engine::RegisterWidgetTypes(types);
    RegisterCoreServices(types);
    RegisterCarModelTypes(types);
    // The controller lookup is per world, so this world has to be current before the scene is
    // loaded and Instance is asked.
    world.MakeCurrent();
    city = &Load();
  }
  // The test scene in the current world; its controller.
  static CityLifeController& Load() {
    EXPECT_NE(engine::SceneManager::LoadSceneFile(engine::testing::DataPath() / "scenes" / "city_test.json"),
              nullptr);
    CityLifeController* c = CityLifeController::Instance();
    EXPECT_NE(c, nullptr);
    return *c;
  }
  // Restarts city life with new maxima, as a mission or the density setting would.
  void Restart(int citizens, int cars) {
    // Disabling returns the owned copies and ends the routines. The maxima change while it is off,
    // so the first pass after enabling already sees them.
    city->SetEnabled(false);
    city->citizenMaxCount = citizens;
    city->trafficMaxCount = cars;
    city->SetEnabled(true);
  }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest step: 0.6 s gives 36.5 and so 36 steps, even if the product
    // falls a little short of 36.
    for (int f = 0; f < int(seconds * 60 + 0.5f); ++f) world.Step();
  }
  static engine::Transform& Camera() { return engine::GameObject::Find("Camera")->transform(); }
  static Vector3 At(const char* path) { return engine::GameObject::Find(path)->transform().Position(); }
  // A pooled pedestrian or car made outside the controller, as a mission hands one over.
  static engine::GameObject& Copy(const char* resource, const Vector3& at) {
    auto* prefab = engine::Resources::Load<engine::Prefab>(resource);
    EXPECT_NE(prefab, nullptr) << resource;
    // Taken from the pool and not created directly, so that the controller's TakeBack has a pool
    // entry to return it to.
    return *PrefabPool::InstantiatePooledObj(prefab, at, engine::Quaternion::identity, nullptr);
  }
  // Active copies of pedestrians and cars anywhere in the world.
  static int ActiveCopies() {
    return int(engine::FindObjectsOfType<Citizen>().size() + engine::FindObjectsOfType<TrafficCarV2>().size());
  }

  engine::World world{Seeded(7)};
  CityLifeController* city = nullptr;
};

TEST_F(CityLifeTest, CandidatesAreTheRingBetweenInnerRadiusIncludedAndOuterRadius) {
  // Zero maxima stop the spawning but not the cycles, which still refresh both candidate lists on
  // each pass.
  Restart(0, 0);
  world.Step();
  struct Row {
    const char* point;
    bool candidate;
  };
  // Pedestrian points: exactly 50 m in, 49.9 m out, 154 m out; the query counts trigger points.
  for (Row row : {Row{"CitizenPoints/Exact50", true}, Row{"CitizenPoints/Inside", false},
                  Row{"CitizenPoints/Beside", true}, Row{"CitizenPoints/Behind", true},
                  Row{"CitizenPoints/Ahead", true}, Row{"CitizenPoints/Beyond", false}}) {
    // The list holds bare positions, so a pedestrian point is recognised by its place; traffic
    // points below are compared by identity.
    const Vector3 p = At(row.point);
    const bool found = std::find(city->citizenPoints.begin(), city->citizenPoints.end(), p) != city->citizenPoints.end();
    EXPECT_EQ(found, row.candidate) << row.point;
  }
  // Traffic points: 50 m in, 300 m out, 40 m out.
  for (Row row : {Row{"CityLife/Traffic/N50", true}, Row{"CityLife/Traffic/N300", false},
                  Row{"CityLife/Traffic/N40", false}, Row{"CityLife/Traffic/N200", true},
                  Row{"CityLife/Traffic/S300", false}}) {
    // N300 shows the open outer edge: 300 * 300 is not less than the squared maximum, so it is
    // out, while N50 on the inner edge is in.
    auto* point = engine::GameObject::Find(row.point)->GetComponent<TrafficPoint>();
    const bool found = std::any_of(city->trafficPoints.begin(), city->trafficPoints.end(),
                                   [&](const engine::Ref<TrafficPoint>& p) { return p.Get() == point; });
    EXPECT_EQ(found, row.candidate) << row.point;
  }
  // Awake collects the whole graph whatever the distance, so points outside the ring count here
  // too.
  EXPECT_EQ(city->trafficAllPoints.size(), 10u);
}

TEST_F(CityLifeTest, OwnedOnesBehindOrBesideGoBackBeyondHalfTheRangeAheadBeyondTheRange) {
  Restart(0, 0);
  struct Row {
    const char* resource;
    Vector3 at;
    bool kept;
  };
  // Pedestrians have 150 m ahead and 75 m elsewhere, cars 300 m and 150 m. So the car 160 m behind
  // goes, and the one 290 m ahead stays.
  const Row rows[] = {{"City/citizen_01", {100, 0, 0}, false},   // beside, 100 > 75
                      {"City/citizen_01", {0, 0, -80}, false},   // behind, 80 > 75
                      {"City/citizen_02", {0, 0, 100}, true},    // ahead, within 150
                      {"City/traffic_car_01", {0, 0.5f, -160}, false},
                      {"City/traffic_car_02", {0, 0.5f, 290}, true}};
  std::vector<engine::GameObject*> copies;
  for (const Row& row : rows) {
    engine::GameObject& go = Copy(row.resource, row.at);
    if (Citizen* c = go.GetComponent<Citizen>())
      city->AddCitizen(*c);
    else
      city->trafficCars.emplace_back(go.GetComponent<TrafficCarV2>());
    copies.push_back(&go);
  }
  // Long enough for another DespawnCheck pass after the one that ran on enabling, yet too short
  // for a walker to cross the distances left in the table.
  Run(0.6f);
  for (std::size_t i = 0; i < copies.size(); ++i) {
    // A copy given back is deactivated by the pool, so its active flag tells whether it was kept.
    EXPECT_EQ(copies[i]->ActiveSelf(), rows[i].kept) << i;
    if (Citizen* c = copies[i]->GetComponent<Citizen>()) {
      const bool owned = std::any_of(city->citizens.begin(), city->citizens.end(),
                                     [&](const engine::Ref<Citizen>& r) { return r.Get() == c; });
      EXPECT_EQ(owned, rows[i].kept) << i;
      // A pedestrian taken back reports to nobody, before and after its next Refresh.
      if (!rows[i].kept) {
        EXPECT_FALSE(c->onReachDestination.HasListeners()) << i;
        EXPECT_FALSE(c->onRequestDestination.HasListeners()) << i;
      }
    } else {
      TrafficCarV2* car = copies[i]->GetComponent<TrafficCarV2>();
      if (!rows[i].kept) {
        EXPECT_FALSE(car->onReachDestination.HasListeners()) << i;
      }
    }
  }
  // With both maxima at zero nothing else was spawned, so just the two kept rows remain.
  EXPECT_EQ(city->citizens.size(), 1u);
  EXPECT_EQ(city->trafficCars.size(), 1u);
}

// All six draws fail the in-front test here, so the spawn rests on the last draw being accepted
// regardless.
TEST_F(CityLifeTest, WithEveryCandidateBehindTheCameraOneStillSpawnsEachCycle) {
  struct Row {
    const char* kind;
    Vector3 look;  // every candidate of the kind lies behind or beside this view
    int citizens, cars;
  };
  for (Row row : {Row{"pedestrian", {1, 0, 0}, 5, 0}, Row{"car", {-1, 0, 0}, 0, 5}}) {
    // Turned before the restart, so that enabling copies the new view.
    Camera().SetRotation(engine::Quaternion::LookRotation(row.look));
    Restart(row.citizens, row.cars);
    world.Step();
    world.Step();
    // The maximum is five, so a count of one also shows that a pass adds a single copy. The
    // restart has returned the other kind, which leaves the sum to the kind under test.
    EXPECT_EQ(city->citizens.size() + city->trafficCars.size(), 1u) << row.kind;
  }
}

TEST_F(CityLifeTest, ANoSpawnBoxWithItsBoundaryStopsPedestriansButNotCars) {
  // Every pedestrian candidate inside, three of them on the faces.
  city->SetCustomObstacles({engine::Bounds({-31, 0, 20}, {38, 2, 160})});
  // Checked up front, so that an empty list later can be put down to the box.
  ASSERT_FALSE(city->IsSpawnPointValid(At("CitizenPoints/Behind")));
  ASSERT_FALSE(city->IsSpawnPointValid(At("CitizenPoints/Ahead")));
  // And the whole road.
  city->customObstaclesData.push_back(engine::Bounds({2, 0, 80}, {20, 20, 600}));
  Restart(10, 3);
  Run(2);
  EXPECT_TRUE(city->citizens.empty());
  // The full three cars appear although the road is covered, since SpawnTrafficCar does not
  // consult the boxes.
  EXPECT_EQ(city->trafficCars.size(), 3u);
  city->ClearCustomObstacles();
  EXPECT_TRUE(city->customObstaclesData.empty());
  // No restart is needed: the boxes are read at each spawn, so clearing them works from the next
  // cycle on.
  Run(1);
  EXPECT_FALSE(city->citizens.empty());
}

// The clear radius is 5 m, and the rows place a blocker just inside it, just outside it, and well
// inside it as a trigger.
TEST_F(CityLifeTest, ATrafficColliderWithinFiveMetresBlocksACarATriggerDoesNot) {
  struct Row {
    const char* what;
    float gap;  // from the spawn segment to the blocker's near face
    bool trigger;
    bool spawns;
  };
  const CityLifeSettings& settings = *CityLifeController::Settings();
  auto* from = engine::GameObject::Find("CityLife/Traffic/N50")->GetComponent<TrafficPoint>();
  for (Row row : {Row{"collider at 4.9 m", 4.9f, false, false}, Row{"collider at 5.1 m", 5.1f, false, true},
                  Row{"trigger at 1 m", 1, true, true}}) {
    // Cars spawn only on the segment N50 -> N100 (x = 0, z 50..100); a wall runs beside it.
    engine::GameObject& wall = Make("Blocker", {row.gap + 0.5f, 0, 75});
    // The overlap query is limited to this layer; on another one the wall would not be seen at
    // all.
    wall.SetLayer(settings.trafficConfig.layer);
    auto& box = wall.AddComponent<engine::BoxCollider>();
    // 60 m long around z = 75, so it reaches from 45 to 105 and lies beside the whole segment.
    // Whichever place is drawn, the distance to the wall is the gap.
    box.size = {1, 1, 60};
    box.isTrigger = row.trigger;
    box.SettingsChanged();
    city->SetEnabled(false);
    // With one point in the graph, each draw starts from N50. Done while disabled, so no pass
    // works on the full graph in between, and Restart does not refill the list.
    city->trafficAllPoints = {engine::Ref<TrafficPoint>(from)};
    Restart(0, 1);
    Run(1);
    EXPECT_EQ(city->trafficCars.size(), row.spawns ? 1u : 0u) << row.what;
    // Removed at once, so the next row meets just its own wall.
    engine::DestroyImmediate(&wall);
  }
}

// The limits are tested after every step of 20 s, and the highest counts seen must equal the
// maxima, so a controller that spawned too few would fail as well.
TEST_F(CityLifeTest, CountsNeverPassTheMaxima) {
  Restart(4, 3);
  std::size_t most[2] = {0, 0};
  for (int f = 0; f < 20 * 60; ++f) {
    world.Step();
    ASSERT_LE(city->citizens.size(), 4u) << f;
    ASSERT_LE(city->trafficCars.size(), 3u) << f;
    most[0] = std::max(most[0], city->citizens.size());
    most[1] = std::max(most[1], city->trafficCars.size());
  }
  EXPECT_EQ(most[0], 4u);
  EXPECT_EQ(most[1], 3u);
  // A lower maximum spawns no more; those present go only by range.
  city->citizenMaxCount = 0;
  const std::size_t present = city->citizens.size();
  Run(2);
  // Not an exact count, because some may walk out of range in these two seconds.
  EXPECT_LE(city->citizens.size(), present);
}

TEST_F(CityLifeTest, DisablingGivesEveryCopyBackAndALoadInFlightMakesNone) {
  Restart(6, 4);
  Run(4);
  ASSERT_FALSE(city->citizens.empty());
  ASSERT_FALSE(city->trafficCars.empty());
  city->SetEnabled(false);
  EXPECT_TRUE(city->citizens.empty());
  EXPECT_TRUE(city->trafficCars.empty());
  EXPECT_EQ(ActiveCopies(), 0);
  for (const auto& [id, list] : PrefabPool::Entries())
    for (const auto& pooled : list)
      if (pooled.obj->GetComponent<Citizen>() || pooled.obj->GetComponent<TrafficCarV2>()) {
        // Inactive is not enough: each copy has to be marked idle in the pool, or it could not be
        // handed out again.
        EXPECT_TRUE(pooled.idle) << pooled.obj->Name();
      }

  // Enabling starts both loads at once; disabling before they end leaves no copy behind.
  int before = 0;
  // Counts pooled copies both idle and in use, so a copy made by the dropped load would raise the
  // total wherever it ended up.
  for (const auto& [id, list] : PrefabPool::Entries()) before += int(list.size());
  city->SetEnabled(true);
  // No step runs between the two calls, so the loads have been started but cannot have finished by
  // stepping.
  city->SetEnabled(false);
  // Gives a load that was not dropped the time to show itself.
  Run(1);
  EXPECT_EQ(ActiveCopies(), 0);
  int after = 0;
  for (const auto& [id, list] : PrefabPool::Entries()) after += int(list.size());
  EXPECT_EQ(after, before);
  // Enabling again spawns anew from empty lists.
  city->SetEnabled(true);
  Run(1);
  EXPECT_FALSE(city->citizens.empty());
}

TEST_F(CityLifeTest, CarsWearOneOfTheSevenTintsOnTheirOwnMaterial) {
  Restart(0, 6);
  Run(3);
  ASSERT_FALSE(city->trafficCars.empty());
  for (auto& car : city->trafficCars) {
    auto* chasis = car->GetComponentInChildren<CarChasisRenderer>();
    ASSERT_NE(chasis, nullptr);
    engine::Renderer& renderer = *chasis->Renderer();
    engine::Material* material = renderer.SharedMaterial();
    ASSERT_NE(material, nullptr);
    // Ownership is checked apart from the colour, since a tint painted on the template's material
    // would show the right colour too.
    EXPECT_TRUE(renderer.OwnsMaterial(material)) << "the template's material stays untouched";
    // The tint is read from the mask colour where the material has that property, and from its
    // main colour otherwise.
    const engine::Color tint = material->HasProperty("_MaskColor") ? material->GetColor("_MaskColor") : material->color();
    EXPECT_NE(std::find(city->randomTrafficColors.begin(), city->randomTrafficColors.end(), tint),
              city->randomTrafficColors.end());
  }
}

// Gives one car a full set of leftovers (speed, spin, torque, reverse gear), sends it through the
// pool, and checks them at the moment the same copy is used again.
TEST_F(CityLifeTest, AReusedCarStartsStillWithNeitherTorqueNorReversing) {
  Restart(0, 1);
  Run(1);
  ASSERT_EQ(city->trafficCars.size(), 1u);
  TrafficCarV2* car = city->trafficCars[0].Get();
  engine::GameObject* copy = &car->gameObject();
  Run(3);
  // Facing north at 150 m and sent to a point behind it: reversing, with torque on the wheels.
  car->transform().SetPositionAndRotation({0, 0.6f, 150}, engine::Quaternion::identity);
  car->MoveToPoint(engine::GameObject::Find("CityLife/Traffic/S40")->GetComponent<TrafficPoint>());
  Run(0.5f);
  // Asserted first, as are the torques below: without real leftovers the checks at the end would
  // prove nothing.
  ASSERT_TRUE(car->MovingBackward());
  auto* body = car->GetComponent<engine::Rigidbody>();
  body->SetVelocity({0, 0, -12});
  body->SetAngularVelocity({0, 2, 0});
  ASSERT_NE(car->EngineTorque(), 0);
  // Out of range: taken back; spawns go on until one reuses the copy.
  city->trafficMaxCount = 0;
  // 200 m behind the camera, past the 150 m that a car is allowed there.
  car->transform().SetPosition({0, 0.5f, -200});
  Run(0.6f);
  ASSERT_FALSE(copy->ActiveSelf());
  city->trafficMaxCount = 1;
  bool reused = false;
  // Up to 20 s of steps, ending on the very frame the copy returns, before it has driven on and
  // built up new torque.
  for (int f = 0; f < 60 * 20 && !reused; ++f) {
    world.Step();
    if (city->trafficCars.empty()) continue;
    reused = &city->trafficCars[0]->gameObject() == copy;
    // Another copy was chosen. Moving it out of range makes DespawnCheck free the only slot, so
    // that the next spawn can try again.
    if (!reused) city->trafficCars[0]->transform().SetPosition({0, 0.5f, -200});
  }
  ASSERT_TRUE(reused);
  EXPECT_EQ(body->Velocity(), Vector3::zero);
  EXPECT_EQ(body->AngularVelocity(), Vector3::zero);
  EXPECT_EQ(car->EngineTorque(), 0);
  EXPECT_EQ(car->BrakeTorque(), 0);
  EXPECT_EQ(car->SteerAngle(), 0);
  EXPECT_FALSE(car->MovingBackward());
  for (const auto& wheel : car->Wheels()) {
    EXPECT_EQ(wheel->wheelCollider->motorTorque, 0);
    EXPECT_EQ(wheel->wheelCollider->brakeTorque, 0);
  }
}

// Where everything city life owns stands after a minute.
std::vector<std::pair<std::string, Vector3>> Snapshot(const CityLifeController& c) {
  // Kept in list order, pedestrians first and then cars, so a replay has to match in the order of
  // its entries as well as in names and places.
  std::vector<std::pair<std::string, Vector3>> out;
  for (auto& p : c.citizens) out.emplace_back(p->gameObject().Name(), p->transform().Position());
  for (auto& car : c.trafficCars) out.emplace_back(car->gameObject().Name(), car->transform().Position());
  return out;
}

TEST_F(CityLifeTest, OneSeedGivesTheSamePositionsAfterAMinute) {
  Run(60);
  const auto first = Snapshot(*city);
  // Two empty snapshots would be equal, so the first one must hold something.
  ASSERT_FALSE(first.empty());
  engine::World second{Seeded(7)};
  // Made current before Load, so that the second scene and its controller belong to the second
  // world; the first is not stepped meanwhile.
  second.MakeCurrent();
  CityLifeController& again = Load();
  for (int f = 0; f < 60 * 60; ++f) second.Step();
  const auto replay = Snapshot(again);
  ASSERT_EQ(replay.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(replay[i].first, first[i].first) << i;
    EXPECT_EQ(replay[i].second, first[i].second) << i;
  }
  // The second world ends with this scope, so the fixture's own world is made current again for
  // the teardown.
  world.MakeCurrent();
}

TEST_F(CityLifeTest, MissingTemplatesAndAnEmptyGraphSpawnNothingAndLogEachNameOnce) {
  CityLifeSettings* settings = CityLifeSettings::Instance();
  ASSERT_NE(settings, nullptr);
  // Copies, because the rows overwrite the lists in the shared settings object.
  const std::vector<std::string> names[2] = {settings->citizenConfig.prefabNames, settings->trafficConfig.prefabNames};
  struct Row {
    const char* what;
    std::vector<std::string> citizens, cars;
    bool emptyGraph;
    int lines;  // "Cannot load resource" lines over 10 s of retries
  };
  // Two missing names give two lines, however often the cycles retry in 10 s. Without names, or
  // without points, the spawn returns before any load and logs nothing.
  const Row rows[] = {{"missing templates", {"City/no_such_citizen"}, {"City/no_such_car"}, false, 2},
                      {"no template names", {}, {}, false, 0},
                      {"an empty graph", names[0], names[1], true, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    settings->citizenConfig.prefabNames = row.citizens;
    settings->trafficConfig.prefabNames = row.cars;
    // Awake does not run again on Restart, so the graph stays empty. This is the last row, and no
    // later one needs the points.
    if (row.emptyGraph) city->trafficAllPoints.clear();
    engine::LogCapture log;
    // Pedestrians do not depend on the traffic graph and would spawn in that row, upsetting the
    // count of active copies; hence their maximum of zero.
    Restart(row.emptyGraph ? 0 : 5, 5);
    Run(10);
    EXPECT_EQ(log.Count("Cannot load resource"), row.lines);
    EXPECT_TRUE(city->trafficCars.empty());
    if (!row.emptyGraph) {
      EXPECT_TRUE(city->citizens.empty());
    }
    EXPECT_EQ(ActiveCopies(), 0);
  }
  // Puts the real names back, as the settings object is shared and not owned by this test.
  settings->citizenConfig.prefabNames = names[0];
  settings->trafficConfig.prefabNames = names[1];
}

}  // namespace
