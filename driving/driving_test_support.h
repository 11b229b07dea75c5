#pragma once
// Set-up shared by the driving tests: registration, the shipped data folder, and a four-wheeled
// test car made from data/prefabs/VexaTestCar.json with controller fields overridden.
#include <gtest/gtest.h>

#include "driving/register_driving.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_wheel_collider.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/audio/register_audio.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/reflect/json.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"

class DrivingTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    engine::RegisterPhysicsTypes(engine::TypeRegistry::Global());
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    RegisterDrivingTypes(engine::TypeRegistry::Global());
    // One fixed step per frame, so a frame is one physics step and one Update.
    world.settings().frameTime = world.settings().fixedDeltaTime;
  }

  /// The test car at position with the controller fields of `controller` set before it wakes.
  /// Without gravity it keeps any velocity a test gives it.
  Vexa_CarControllerV3& MakeCar(const engine::Json& controller = engine::Json::object(), bool gravity = false,
                                const engine::Vector3& position = {0, 0.45f, 0}) {
    return InstantiateCar(TestCarJson(controller, gravity), position);
  }

  /// The test car's file with the controller fields of `controller` and the body's gravity set,
  /// for tests that edit it further before making the car.
  static engine::Json TestCarJson(const engine::Json& controller, bool gravity) {
    auto base = engine::Prefab::FromFile(TestCarFile());
    EXPECT_NE(base, nullptr);
    engine::Json json = base->root();
    for (auto& c : json["components"]) {
      if (c["type"] == "Vexa_CarControllerV3" && controller.is_object()) c.update(controller);
      if (c["type"] == "Rigidbody") c["useGravity"] = gravity;
    }
    return json;
  }

  /// A car made from an edited test-car file, kept alive by the test.
  Vexa_CarControllerV3& InstantiateCar(const engine::Json& json, const engine::Vector3& position) {
    prefabs_.push_back(engine::Prefab::FromJson(json, TestCarFile().string()));
    engine::GameObject* go = engine::Instantiate(*prefabs_.back(), position, engine::Quaternion::identity);
    return *go->GetComponent<Vexa_CarControllerV3>();
  }

  /// A static floor whose top is at y = 0.
  static void Ground() {
    engine::GameObject* go = engine::GameObject::Create("Ground");
    go->transform().SetPosition({0, -0.5f, 0});
    go->AddComponent<engine::BoxCollider>().size = {400, 1, 400};
  }

  /// Sets the body's velocity along the car's forward axis, in km/h.
  static void SetSpeed(Vexa_CarControllerV3& car, float kmh) {
    car.rigid->SetVelocity(car.transform().Forward() * (kmh / 3.6f));
  }

  engine::World world;

 private:
  static std::filesystem::path TestCarFile() { return engine::testing::DataPath() / "prefabs" / "VexaTestCar.json"; }

  std::vector<std::unique_ptr<engine::Prefab>> prefabs_;
};
