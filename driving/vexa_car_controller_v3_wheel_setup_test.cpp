/*
 * Runs the wheel set-up tool three times on one bare car: without models, with five models while
 * the car is turned, and once more unchanged. Together the runs cover refusal, the built wheels
 * and their values, and reuse of what already exists. The world is never stepped, so the checks
 * see what the tool itself left behind.
 */
#include <gtest/gtest.h>

#include "driving/driving_test_support.h"
#include "engine/log/debug.h"
#include "engine/object/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace {

using Car = Vexa_CarControllerV3;
using engine::Quaternion;
using engine::Vector3;

TEST_F(DrivingTest, RefreshWheelCollidersBuildsWheelsFromTheModels) {
  engine::LogCapture log;
  engine::GameObject* root = engine::GameObject::Create("Built");
  root->AddComponent<engine::Rigidbody>().useGravity = false;
  Car& car = root->AddComponent<Car>();
  car.RefreshWheelColliders();
  EXPECT_EQ(log.Count(engine::LogType::Error, "You haven't choose your Wheel Models."), 1);
  // A refused call must not leave an empty folder behind.
  EXPECT_EQ(car.transform().Find("Wheel Colliders"), nullptr);

  // A wheel model: a 0.7 m mesh (radius 0.35).
  engine::Mesh mesh;
  // The half-sizes are 0.1, 0.35 and 0.35, so the thin axis must lose to the other two for the
  // radius to come out as 0.35.
  mesh.SetVertices({{-0.1f, -0.35f, -0.35f}, {0.1f, 0.35f, 0.35f}, {0.1f, -0.35f, 0.35f}});
  mesh.SetTriangles({0, 1, 2});
  const char* names[] = {"FL", "FR", "RL", "RR", "Extra"};
  const Vector3 at[] = {{-0.8f, 0.3f, 1.3f}, {0.8f, 0.3f, 1.3f}, {-0.8f, 0.3f, -1.3f}, {0.8f, 0.3f, -1.3f}, {0.8f, 0.3f, -3}};
  engine::Transform* models[5];
  for (int i = 0; i < 5; ++i) {
    engine::GameObject* m = engine::GameObject::Create(names[i]);
    m->transform().SetParent(&root->transform(), false);
    m->transform().SetLocalPosition(at[i]);
    m->AddComponent<engine::MeshFilter>().SetSharedMesh(&mesh);
    m->AddComponent<engine::MeshRenderer>();
    models[i] = &m->transform();
  }
  car.FrontLeftWheelTransform = models[0];
  car.FrontRightWheelTransform = models[1];
  car.RearLeftWheelTransform = models[2];
  car.RearRightWheelTransform = models[3];
  car.ExtraRearWheelsTransform = {models[4]};
  // Turned only after the models are attached, so their local positions stay as listed while their
  // world positions move. This lets the checks below catch a tool that mixes the two spaces or
  // forgets to turn the car back.
  root->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  car.RefreshWheelColliders();

  engine::Transform* folder = car.transform().Find("Wheel Colliders");
  ASSERT_NE(folder, nullptr);
  ASSERT_EQ(folder->ChildCount(), 5);
  ASSERT_TRUE(car.FrontLeftWheelCollider && car.RearRightWheelCollider);
  ASSERT_EQ(car.ExtraRearWheelsCollider.size(), 1u);
  EXPECT_EQ(car.RearLeftWheelCollider->gameObject().Name(), "RL");
  EXPECT_EQ(car.RearLeftWheelCollider->wheelModel.Get(), models[2]);
  // The folder sits at the car's origin without rotation or scaling, so a wheel's position in it
  // equals its model's position in the car.
  EXPECT_TRUE(car.RearLeftWheelCollider->transform().LocalPosition() == at[2]);
  engine::WheelCollider* w = car.ExtraRearWheelsCollider[0]->wheelCollider;
  ASSERT_NE(w, nullptr);
  EXPECT_NEAR(w->radius, 0.35f, 1e-4f);
  EXPECT_FLOAT_EQ(w->suspensionSpring.spring, 40000);
  EXPECT_FLOAT_EQ(w->suspensionDistance, 0.2f);
  EXPECT_FLOAT_EQ(w->sidewaysFriction.stiffness, 1.5f);  // the slip values are the behaviour preset's
  EXPECT_FLOAT_EQ(w->forwardFriction.stiffness, 1.5f);
  EXPECT_NEAR(car.transform().EulerAngles().y, 90, 1e-3f);  // the car's rotation is restored

  car.RefreshWheelColliders();  // again: the same wheels are reused
  EXPECT_EQ(folder->ChildCount(), 5);
  // The child count alone would miss a second physics component added to a reused wheel.
  EXPECT_EQ(folder->GetChild(0)->gameObject().GetComponents<engine::WheelCollider>().size(), 1u);
}

}  // namespace
