#include "car_model/dirt_controller.h"

#include <gtest/gtest.h>

#include <limits>

#include "car_model/car_services_test_support.h"
#include "car_model/tuning_controller.h"
#include "driving/vexa_wheel_collider.h"
#include "engine/assets/prefab.h"
#include "engine/net/loopback_room.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "engine/net/scripted_peer.h"
#include "engine/reflect/json.h"
#include "engine/render/material.h"
#include "engine/store/key_value_store.h"
#include "ui/dirt_volume_settings.h"

namespace {

class DirtTest : public CarServicesTest {
 protected:
  static DirtController& Dirt(Vexa_CarControllerV3& car) { return *car.GetComponent<DirtController>(); }

  /// "_Contrast" of every chassis material of the car (all equal when the test checks).
  static std::vector<engine::Material*> Body(DirtController& dirt) {
    return dirt.GetComponent<TuningController>()->ChasisMaterials();
  }
  static void ExpectContrast(DirtController& dirt, float value) {
    ASSERT_FALSE(Body(dirt).empty());
    for (engine::Material* m : Body(dirt)) EXPECT_NEAR(m->GetFloat("_Contrast"), value, 1e-4f);
  }
};

TEST_F(DirtTest, TheSettingPicksTheFactorAndStaysInItsSteps) {
  struct Case {
    int stored;
    int volume;
    float factor;
    const char* text;
  } cases[] = {{0, 0, 0, "x0"}, {1, 1, 1, "x1"}, {2, 2, 5, "x5"}, {3, 3, 10, "x10"}, {7, 3, 10, "x10"}, {-2, 0, 0, "x0"}};
  EXPECT_EQ(DirtVolumeSettings::Volume(), 1);
  for (const Case& c : cases) {
    engine::KeyValueStore::Instance().SetInt(DirtVolumeSettings::KEY, c.stored);
    EXPECT_EQ(DirtVolumeSettings::Volume(), c.volume) << c.stored;
    EXPECT_EQ(DirtVolumeSettings::DirtSpeed(), c.factor) << c.stored;
    EXPECT_EQ(DirtVolumeSettings::DirtSpeedText(), c.text) << c.stored;
    DirtVolumeSettings::Apply();
    EXPECT_EQ(DirtController::dirtSpeed(), c.factor);
  }
}

// The one sampled wheel on grass (dirtiness 0.5), one sample a second: only the player's car driven
// faster than a fifth of its top speed on dirty ground with a factor above 0 gathers, by ground
// dirtiness x factor a sample, never above 1.
TEST_F(DirtTest, DirtGathersOnlyWhenDrivenFastOverDirtyGround) {
  struct Case {
    const char* name;
    const char* ground;
    int setting;
    bool playerIn;
    float topSpeed;  // km/h; the car is held at 54 km/h
    float firstSample;
  } cases[] = {
      {"setting 1", "Grass", 1, true, 170, 0.5f},     {"setting 2", "Grass", 2, true, 170, 1},
      {"setting 3", "Grass", 3, true, 170, 1},        {"setting 0", "Grass", 0, true, 170, 0},
      {"on foot", "Grass", 1, false, 170, 0},         {"below a fifth of top", "Grass", 1, true, 300, 0},
      {"clean ground", "Asphalt", 1, true, 170, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::KeyValueStore::Instance().SetInt(DirtVolumeSettings::KEY, c.setting);
    engine::BoxCollider& floor = Floor(c.ground);
    Vexa_CarControllerV3& car = Car("car_priora", c.playerIn);
    car.maxspeed = c.topSpeed;
    DirtController& dirt = Dirt(car);
    float first = 0;
    for (int i = 0; i < 150 && first == 0; ++i) {
      Roll(car, 15, 0.02f);
      first = dirt.Dirtiness();
    }
    EXPECT_FLOAT_EQ(first, c.firstSample);
    Roll(car, 15, 3);
    EXPECT_FLOAT_EQ(dirt.Dirtiness(), c.firstSample == 0 ? 0.f : 1.f);
    ExpectContrast(dirt, dirt.Dirtiness() * dirt.maxDirt);
    engine::Destroy(&car.gameObject());
    engine::Destroy(&floor.gameObject());
    world.Step();
    GameData::DeleteAll();
  }
}

TEST_F(DirtTest, TheContrastFollowsTheSavedDirtAndComesBackAfterATuning) {
  Floor();
  Vexa_CarControllerV3& car = Car();
  DirtController& dirt = Dirt(car);
  ASSERT_FALSE(dirt.renderers.empty());
  for (engine::Material* m : Body(dirt)) {
    EXPECT_EQ(m->GetFloat("_UseDirt"), 1);
    EXPECT_EQ(m->GetColor("_DirtColor"), DirtController::DIRT_COLOR);
    EXPECT_TRUE(m->IsKeywordEnabled("_USE_DIRT"));
  }
  // Per-car values go to the car's own copy, never to the template every car shares.
  EXPECT_FALSE(engine::Resources::Load<engine::Material>("Materials/car_body_gloss")->IsKeywordEnabled("_USE_DIRT"));
  ExpectContrast(dirt, 0);
  dirt.SetDirtiness(0.5f);
  dirt.UpdateDirty();
  ExpectContrast(dirt, 10);
  dirt.SetDirtiness(3);
  EXPECT_EQ(dirt.Dirtiness(), 1);
  // A tuning that swaps the chassis material gets the dirt values back at its end.
  auto* tuning = car.GetComponent<TuningController>();
  dirt.SetDirtiness(0.25f);
  for (auto& r : dirt.renderers) r->SetSharedMaterial(engine::Resources::Load<engine::Material>("Materials/car_body_gloss"));
  tuning->ApplyCurrentState();
  ExpectContrast(dirt, 5);
  for (engine::Material* m : Body(dirt)) EXPECT_TRUE(m->IsKeywordEnabled("_USE_DIRT"));
}

// Cleaning stores 0 and saves at once; the picture fades from the old dirt over time seconds after
// the wait, on the same scale as the gathered dirt, never below clean. A length that is 0, negative
// or not a number cleans over one second.
TEST_F(DirtTest, CleaningSavesAtOnceAndFadesThePicture) {
  struct Case {
    float time;
    float wait;
    std::vector<float> perSecond;  // contrast a second apart after the wait
  } cases[] = {
      {4, 1, {15, 10, 5, 0}},
      {2.5f, 0, {12, 4, 0}},
      {0, 2, {0}},
      {-3, 0, {0}},
      {std::numeric_limits<float>::quiet_NaN(), 0, {0}},
  };
  Floor();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    Vexa_CarControllerV3& car = Car();
    DirtController& dirt = Dirt(car);
    dirt.SetDirtiness(1);
    dirt.UpdateDirty();
    GameData::Save();
    dirt.CleanCar(c.time, c.wait);
    EXPECT_EQ(dirt.Dirtiness(), 0);
    GameData::Unload();
    GameData::Load();
    EXPECT_EQ(dirt.Dirtiness(), 0);  // stored, not only in memory
    if (c.wait > 0) {
      ExpectContrast(dirt, 20);  // the picture waits
      world.StepSeconds(c.wait);
    }
    world.Step();
    for (float expected : c.perSecond) {
      ExpectContrast(dirt, expected);
      world.StepSeconds(1);
    }
    ExpectContrast(dirt, 0);
    engine::Destroy(&car.gameObject());
    world.Step();
  }
}

// A fade cut by a disable does not stay on the car: enabling shows the saved dirt again.
TEST_F(DirtTest, AFadeCutShortShowsTheSavedDirtOnEnable) {
  Floor();
  Vexa_CarControllerV3& car = Car();
  DirtController& dirt = Dirt(car);
  dirt.SetDirtiness(1);
  dirt.CleanCar(9, 0);
  world.StepSeconds(2.5f);  // steps at 0, 1 and 2 s
  ExpectContrast(dirt, 20 * 6 / 9.f);
  dirt.SetEnabled(false);
  dirt.SetEnabled(true);
  ExpectContrast(dirt, 0);
  EXPECT_TRUE(dirt.dirtUpdate);
}

// Online nobody gathers dirt, the stored dirt stays, and other players' cars drop the component.
TEST_F(DirtTest, OnlineNoDirtIsGatheredAndOtherPlayersCarsCarryNone) {
  Floor("Grass");
  Vexa_CarControllerV3& own = Car();
  Dirt(own).SetDirtiness(0.5f);
  engine::net::LoopbackRoom room;
  engine::net::Network::ConnectLoopback(room);
  engine::net::ScriptedPeer peer(room);
  Roll(own, 15, 3);
  EXPECT_FLOAT_EQ(Dirt(own).Dirtiness(), 0.5f);
  EXPECT_FALSE(Dirt(own).dirtUpdate);

  engine::GameObject* hold = engine::GameObject::Create("Remote cars");
  hold->SetActive(false);
  auto prefab = engine::Prefab::FromJson(
      engine::ParseJson(R"({"prefab": "prefabs/cars/car_sedan", "overrides": {".:NetworkView": {"viewID": 8}}})"), "car");
  engine::GameObject* remote = engine::Instantiate(*prefab, &hold->transform());
  remote->GetComponent<engine::net::NetworkView>()->SetOwner(peer.ActorNumber());
  hold->SetActive(true);
  world.Step();
  EXPECT_EQ(remote->GetComponent<DirtController>(), nullptr);
  EXPECT_NE(own.GetComponent<DirtController>(), nullptr);
  engine::net::Network::Disconnect();
}

}  // namespace
