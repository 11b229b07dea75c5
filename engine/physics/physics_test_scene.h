#pragma once
// Test set-up shared by the physics tests: registration, data folder, and small scene builders.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/testing/test_support.h"

namespace engine::testing {

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAssetLoaders();
    RegisterPhysicsTypes(TypeRegistry::Global());
    Application::SetDataPath(DataPath());
    Resources::UnloadAll();
  }
};

/// A static box whose top face is at y = top.
inline BoxCollider& Ground(float top = 0, float size = 200) {
  GameObject* go = GameObject::Create("Ground");
  go->transform().SetPosition({0, top - 0.5f, 0});
  auto& box = go->AddComponent<BoxCollider>();
  box.size = {size, 1, size};
  return box;
}

/// A flat square of two triangles, wound to face up, at height y.
inline MeshCollider& GroundMesh(float y = 0, float half = 500) {
  GameObject* go = GameObject::Create("Ground Mesh");
  auto& mesh = go->AddComponent<MeshCollider>();
  mesh.SetMesh({{-half, y, -half}, {-half, y, half}, {half, y, half}, {half, y, -half}}, {0, 1, 2, 0, 2, 3});
  return mesh;
}

inline Rigidbody& DynamicBox(const Vector3& position, const Vector3& size = {1, 1, 1}, float mass = 1) {
  GameObject* go = GameObject::Create("Box");
  go->transform().SetPosition(position);
  auto& box = go->AddComponent<BoxCollider>();
  box.size = size;
  auto& rb = go->AddComponent<Rigidbody>();
  rb.mass = mass;
  go->world().GetSystem<PhysicsWorld>().SyncTransforms();
  return rb;
}

/// A 1000 kg car-like body: a 2 x 0.5 x 4 m box with four wheels at its corners.
struct Car {
  Rigidbody* body = nullptr;
  WheelCollider* wheels[4] = {};  // front left, front right, rear left, rear right

  void Drive(float motor, float brake, float steer) {
    for (int i = 0; i < 4; ++i) {
      wheels[i]->motorTorque = i >= 2 ? motor : 0;
      wheels[i]->brakeTorque = brake;
      wheels[i]->steerAngle = i < 2 ? steer : 0;
    }
  }
};

inline Car MakeCar(const Vector3& position, const std::string& name = "Car") {
  Car car;
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition(position);
  auto& box = go->AddComponent<BoxCollider>();
  box.size = {2, 0.5f, 4};
  box.center = {0, 0.5f, 0};
  car.body = &go->AddComponent<Rigidbody>();
  car.body->mass = 1000;
  car.body->SetCenterOfMass({0, 0.2f, 0});
  const Vector3 at[4] = {{-0.8f, 0.3f, 1.3f}, {0.8f, 0.3f, 1.3f}, {-0.8f, 0.3f, -1.3f}, {0.8f, 0.3f, -1.3f}};
  for (int i = 0; i < 4; ++i) {
    GameObject* w = GameObject::Create(name + " wheel " + std::to_string(i));
    w->transform().SetParent(&go->transform(), false);
    w->transform().SetLocalPosition(at[i]);
    auto& wc = w->AddComponent<WheelCollider>();
    wc.radius = 0.35f;
    wc.suspensionDistance = 0.3f;
    wc.suspensionSpring = {35000, 4500, 0.5f};
    car.wheels[i] = &wc;
  }
  return car;
}

}  // namespace engine::testing
