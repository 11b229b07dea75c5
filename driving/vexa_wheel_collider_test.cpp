/*
 * Checks wheels through whole cars in a simulated world: surface lookup, grip, skid marks and
 * model drawing. Most tests lay a floor, build a car, step the world and then read the wheel's
 * public fields. The lookup tests instead call the shared static functions, which hold data only
 * after a car's wheels have woken. Materials belong to the resource store, so pointers to them end
 * with an unload.
 */
#include "driving/vexa_wheel_collider.h"

#include <gtest/gtest.h>

#include "driving/driving_test_support.h"
#include "driving/vexa_skidmarks.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/object/transform.h"
#include "engine/physics/physic_material.h"

namespace {

using Car = Vexa_CarControllerV3;
using engine::PhysicMaterial;
using engine::Resources;
using engine::Vector3;

PhysicMaterial* Material(const char* name) {
  return Resources::Load<PhysicMaterial>(std::string("VexaAssets/PhysicMaterials/") + name);
}

class WheelTest : public DrivingTest {
 protected:
  // The box is 1 high and centred at -0.5, so its top lies at height 0. A null material makes a
  // floor with no surface of its own.
  engine::BoxCollider& Floor(PhysicMaterial* material) {
    engine::GameObject* go = engine::GameObject::Create("Floor");
    go->transform().SetPosition({0, -0.5f, 0});
    auto& box = go->AddComponent<engine::BoxCollider>();
    box.size = {400, 1, 400};
    box.sharedMaterial = material;
    return box;
  }
};

// Walks one hit through the lookup's outcomes, changing a single input between checks so that each
// result has one cause.
TEST_F(WheelTest, SurfacesAreFoundByMaterialWithWaterBelowItsLevel) {
  Car& car = MakeCar();
  (void)car;  // its wheels load the shared ground data
  ASSERT_TRUE(Vexa_WheelCollider::GroundMaterials());
  const Vexa_GroundMaterials& g = *Vexa_WheelCollider::GroundMaterials();
  engine::BoxCollider& grass = Floor(Material("Grass"));
  engine::BoxCollider& bare = Floor(nullptr);
  engine::BoxCollider& odd = Floor(Material("Water"));
  odd.sharedMaterial = nullptr;
  engine::WheelHit hit;
  EXPECT_EQ(Vexa_WheelCollider::GetFrictionMaterial(hit), nullptr);  // no collider
  hit.collider = &grass;
  EXPECT_EQ(Vexa_WheelCollider::GetFrictionMaterial(hit), &g.frictions[1]);
  hit.point.y = -5;  // exactly at the water level: not under it
  EXPECT_EQ(Vexa_WheelCollider::GetFrictionMaterial(hit), &g.frictions[1]);
  // Just below the level, water wins although the collider is still grass.
  hit.point.y = -5.01f;
  EXPECT_EQ(Vexa_WheelCollider::GetFrictionMaterial(hit), &g.waterFriction);
  hit.point.y = 0;
  hit.collider = &bare;
  EXPECT_EQ(Vexa_WheelCollider::GetFrictionMaterial(hit), nullptr);
  // A valid material that is not in the ground data must give null, not a default; the fallback
  // belongs to Frictions.
  PhysicMaterial stranger;
  odd.sharedMaterial = &stranger;
  hit.collider = &odd;
  EXPECT_EQ(Vexa_WheelCollider::GetFrictionMaterial(hit), nullptr);
  // The ground data unloaded: nothing is found, and the lookup into it is gone.
  odd.sharedMaterial = grass.sharedMaterial;
  Resources::UnloadAll();
  ASSERT_FALSE(Vexa_WheelCollider::GroundMaterials());
  // This call has to come before the next check, because it is the lookup itself that empties the
  // map once the asset is gone.
  EXPECT_EQ(Vexa_WheelCollider::GetFrictionMaterial(hit), nullptr);
  EXPECT_TRUE(Vexa_WheelCollider::FrictionMaterials().empty());
  grass.sharedMaterial = odd.sharedMaterial = nullptr;  // unloaded with the rest
}

// Entry 0 has no material, and entries 1 and 2 share grass. The water entry has none either, which
// makes two skipped and one repeated.
TEST_F(WheelTest, SurfaceEntriesWithoutAMaterialAreSkippedAndTheFirstOfAMaterialWins) {
  PhysicMaterial* grass = Material("Grass");
  auto data = std::make_unique<Vexa_GroundMaterials>();
  data->frictions.resize(3);
  data->frictions[1].groundMaterial = grass;
  data->frictions[1].slip = 0.1f;
  data->frictions[2].groundMaterial = grass;
  data->frictions[2].slip = 0.9f;
  // Ownership moves to the resource store below, so the plain pointer is kept for the comparisons.
  Vexa_GroundMaterials* raw = data.get();
  // Must be added before the car is made, since the wheels load the ground data as they wake.
  engine::Resources::Add(typeid(Vexa_GroundMaterials), Vexa_GroundMaterials::ASSET_NAME, std::move(data));
  engine::LogCapture log;
  MakeCar();
  ASSERT_EQ(Vexa_WheelCollider::GroundMaterials().Get(), raw);
  // One warning for a car with several wheels shows that the later wheels reuse the loaded data.
  EXPECT_EQ(log.Count(engine::LogType::Warning, "2 surface entries without a material skipped, 1 repeated"), 1);
  EXPECT_EQ(Vexa_WheelCollider::FrictionMaterials().count(nullptr), 0u);
  // Compares addresses: the lookup must point at the asset's own first grass entry, not at a copy
  // or the second one.
  EXPECT_EQ(Vexa_WheelCollider::FrictionMaterials().at(grass), &raw->frictions[1]);
}

TEST_F(WheelTest, GripFollowsTheSurfaceAndGrowsWithSpeed) {
  Floor(Material("Grass"));
  Car& car = MakeCar({{"AIController", true}}, true, {0, 0.6f, 0});
  // Gives the car time to drop from 0.6 and settle, so the wheels have a contact.
  world.StepSeconds(0.5f);
  Vexa_WheelCollider& w = *car.RearLeftWheelCollider;
  ASSERT_TRUE(w.IsGrounded);
  EXPECT_EQ(w.currentMaterial, Material("Grass"));
  EXPECT_FLOAT_EQ(w.wheelCollider->wheelDampingRate, 2);
  SetSpeed(car, 100);
  world.StepFrames(2);
  // Uses the car's actual speed, which may have drifted from 100 during the two frames. At exactly
  // 100 the forward value would be 0.7 + 2.5 = 3.2.
  EXPECT_NEAR(w.wheelCollider->forwardFriction.stiffness, 0.7f + car.speed * 25 * 0.001f, 0.01f);
  EXPECT_NEAR(w.wheelCollider->sidewaysFriction.stiffness, 0.6f + car.speed * 25 * 0.001f, 0.01f);
}

// Covers both ends of Frictions: a contact without a listed material takes entry 0, and no contact
// clears the clip.
TEST_F(WheelTest, AnUnlistedSurfaceFallsBackToTheFirstEntryAndTheAirHasNoClip) {
  PhysicMaterial ice;
  Floor(&ice);
  Car& car = MakeCar({{"AIController", true}}, true, {0, 0.6f, 0});
  world.StepSeconds(0.5f);
  Vexa_WheelCollider& w = *car.FrontRightWheelCollider;
  EXPECT_EQ(w.currentFriction, &Vexa_WheelCollider::GroundMaterials()->frictions[0]);
  EXPECT_FLOAT_EQ(w.wheelCollider->wheelDampingRate, 1);

  // Starts 30 up, far too high to land within three frames.
  Car& flying = MakeCar({{"AIController", true}}, false, {20, 30, 0});
  world.StepFrames(3);
  EXPECT_FALSE(flying.FrontLeftWheelCollider->IsGrounded);
  EXPECT_EQ(flying.FrontLeftWheelCollider->audioClip, nullptr);
  EXPECT_EQ(flying.FrontLeftWheelCollider->lastSkidmark, -1);
  EXPECT_EQ(flying.FrontLeftWheelCollider->slipDot, 0);
}

// Locked wheels at speed must give a positive slipDot and marks that are chained together.
TEST_F(WheelTest, ASlidingWheelLaysOneStripOfSkidMarks) {
  Floor(Material("Asphalt"));
  Car& car = MakeCar({{"AIController", true}, {"ABS", false}}, true, {0, 0.6f, 0});
  world.StepSeconds(0.5f);
  SetSpeed(car, 80);
  car.handbrakeInput = 1;  // locks the rear wheels
  // Several frames are needed, since the first mark of a strip has no previous section to join.
  world.StepFrames(10);
  Vexa_WheelCollider& w = *car.RearLeftWheelCollider;
  EXPECT_GT(w.slipDot, 0);
  ASSERT_GE(w.lastSkidmark, 0);
  Vexa_Skidmarks* marks = Vexa_Skidmarks::Instance();
  const auto& section = marks->Sections()[w.lastSkidmark];
  EXPECT_GE(section.lastIndex, 0);  // joined to the previous section of this wheel
  EXPECT_GT(section.intensity, 0);
  EXPECT_LE(section.intensity, 1);
}

// With room for three marks, the fourth one reuses slot 0. The passed index names the mark to
// join, and -1 starts a new strip.
TEST_F(WheelTest, SkidmarkRingClampsIntensityAndRefusesNegative) {
  auto& marks = engine::GameObject::Create("Marks")->AddComponent<Vexa_Skidmarks>();
  marks.maxMarks = 3;
  EXPECT_EQ(Vexa_Skidmarks::Instance(), &marks);
  // A negative intensity is refused with -1 and uses up no slot.
  EXPECT_EQ(marks.AddSkidMark({0, 0, 0}, {0, 1, 0}, -0.1f, -1), -1);
  EXPECT_EQ(marks.NumMarks(), 0);
  EXPECT_EQ(marks.AddSkidMark({0, 0, 0}, {0, 1, 0}, 3, -1), 0);
  EXPECT_FLOAT_EQ(marks.Sections()[0].intensity, 1);
  // The mark is stored 0.02 along the normal, above the surface point it was given.
  EXPECT_TRUE(marks.Sections()[0].position == Vector3(0, 0.02f, 0));
  EXPECT_EQ(marks.AddSkidMark({1, 0, 0}, {0, 1, 0}, 0.5f, 0), 1);
  EXPECT_EQ(marks.AddSkidMark({2, 0, 0}, {0, 1, 0}, 0.5f, 1), 2);
  EXPECT_EQ(marks.AddSkidMark({3, 0, 0}, {0, 1, 0}, 0.5f, 2), 0);  // the ring wraps
  EXPECT_TRUE(marks.NeedsRebuild());
  // One world step rebuilds the marks and clears the flag.
  world.Step();
  EXPECT_FALSE(marks.NeedsRebuild());
}

// Without a model no renderer is found, so the wheel counts as visible and Update reaches its
// warning, then switches the component off.
TEST_F(WheelTest, AWheelWithoutAModelDisablesItself) {
  Car& car = MakeCar();
  Vexa_WheelCollider& w = *car.FrontLeftWheelCollider;
  w.wheelModel.Reset();
  engine::LogCapture log;
  world.Step();
  EXPECT_FALSE(w.Enabled());
  EXPECT_EQ(log.Count("FL wheel of the " + car.Name() + " is missing wheel model. This wheel is disabled"), 1);
}

TEST_F(WheelTest, WheelModelsFollowThePhysicsWheel) {
  Ground();
  Car& car = MakeCar({{"AIController", true}}, true, {0, 0.6f, 0});
  world.StepSeconds(0.5f);
  Vector3 pos;
  engine::Quaternion rot;
  car.RearRightWheelCollider->wheelCollider->GetWorldPose(pos, rot);
  // Compares positions with a small tolerance, as the pose passes through floating-point
  // transforms.
  EXPECT_LT((car.RearRightWheelTransform->Position() - pos).magnitude(), 1e-4f);
}

}  // namespace
