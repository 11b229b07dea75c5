// Physics components read from a scene file, as designers set them.
#include <gtest/gtest.h>

#include "engine/assets/scene_manager.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics_test_scene.h"

namespace engine {
namespace {

class PhysicsSceneTest : public testing::PhysicsTest {};

// Follows a car from JSON text to motion: the fields must arrive in the components, the material
// must resolve by name, the wheels must find the parent's body, and the result must drive.
TEST_F(PhysicsSceneTest, CarFromASceneFileDrivesOnItsSettings) {
  testing::TempDir dir;
  dir.Write("Resources/PhysicsSettings.json", R"({"layers": ["Default"]})");
  // Combine modes are stored as the enum's numbers; 3 is Maximum.
  dir.Write("Resources/Asphalt.json", R"({"dynamicFriction": 0.9, "staticFriction": 1.0, "frictionCombine": 3})");
  std::string wheel = R"({"type": "WheelCollider", "radius": 0.35, "suspensionDistance": 0.3,
      "suspensionSpring": {"spring": 35000, "damper": 4500, "targetPosition": 0.5},
      "forwardFriction": {"extremumSlip": 0.2, "extremumValue": 1, "asymptoteSlip": 0.8, "asymptoteValue": 0.75, "stiffness": 1}})";
  std::string wheels;
  const char* at[4] = {"[-0.8, 0.3, 1.3]", "[0.8, 0.3, 1.3]", "[-0.8, 0.3, -1.3]", "[0.8, 0.3, -1.3]"};
  // Joins four wheel objects, W0 to W3, with commas between them. The first two sit at z 1.3 and
  // the last two at z -1.3, and the motor loop below relies on that order.
  for (int i = 0; i < 4; ++i)
    wheels += std::string(i ? "," : "") + R"({"name": "W)" + std::to_string(i) + R"(", "position": )" + at[i] +
              R"(, "components": [)" + wheel + "]}";
  auto file = dir.Write("scene.json", R"({"objects": [
    {"name": "Road", "position": [0, -0.5, 0], "components": [
      {"type": "BoxCollider", "size": {"x": 400, "y": 1, "z": 400}, "sharedMaterial": "Asphalt"}]},
    {"name": "Car", "position": [0, 0.6, 0], "components": [
      {"type": "BoxCollider", "center": {"x": 0, "y": 0.5, "z": 0}, "size": {"x": 2, "y": 0.5, "z": 4}},
      {"type": "Rigidbody", "mass": 1000, "angularDrag": 0.1, "constraints": 0}],
     "children": [)" + wheels + R"(]}]})");
  // Replaces the data folder chosen in SetUp. It is set before the World is made and the scene
  // loaded, so that the settings and the Asphalt material come from the temporary folder.
  Application::SetDataPath(dir.Path());
  World world;
  ASSERT_NE(SceneManager::LoadSceneFile(file), nullptr);
  GameObject* car = GameObject::Find("Car");
  ASSERT_NE(car, nullptr);
  auto* rb = car->GetComponent<Rigidbody>();
  ASSERT_NE(rb, nullptr);
  EXPECT_EQ(rb->mass, 1000.0f);
  auto* road = GameObject::Find("Road")->GetComponent<BoxCollider>();
  ASSERT_NE(road->sharedMaterial, nullptr);
  EXPECT_FLOAT_EQ(road->sharedMaterial->dynamicFriction, 0.9f);
  auto wheelsFound = car->GetComponentsInChildren<WheelCollider>();
  ASSERT_EQ(wheelsFound.size(), 4u);
  EXPECT_FLOAT_EQ(wheelsFound[0]->suspensionSpring.spring, 35000.0f);
  EXPECT_FLOAT_EQ(wheelsFound[0]->forwardFriction.asymptoteValue, 0.75f);
  // The body is on the parent object, so the wheel has to look up the hierarchy for it.
  EXPECT_EQ(wheelsFound[0]->attachedRigidbody(), rb);
  // The wheels are mounted at y 0.6 + 0.3 = 0.9, more than radius plus suspension travel (0.65)
  // above the road, so the car needs time to drop and settle.
  world.StepSeconds(2);
  for (auto* w : wheelsFound) EXPECT_TRUE(w->isGrounded());
  // Drives the rear pair only.
  for (int i = 2; i < 4; ++i) wheelsFound[static_cast<size_t>(i)]->motorTorque = 400;
  world.StepSeconds(2);
  // Without losses, 800 of torque at radius 0.35 pushes 1000 kg at about 2.3 m/s², or 4.6 m/s
  // after two seconds; 3 leaves room for slip and drag.
  EXPECT_GT(rb->Velocity().z, 3.0f);
}

}  // namespace
}  // namespace engine
