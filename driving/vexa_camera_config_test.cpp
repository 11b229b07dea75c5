/*
 * Checks how a car's drawn size becomes a chase distance and how that reaches the camera. Cars are
 * built from scaled boxes, measured, and compared with extents worked out by hand. The second test
 * then follows the result through the config into a rig's chase settings.
 */
#include "driving/vexa_camera_config.h"

#include <gtest/gtest.h>

#include "driving/camera_test_support.h"
#include "driving/vexa_get_bounds.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"

namespace {

using engine::Vector3;

/// A drawn box of the given size under parent, centred at local position.
engine::GameObject& Box(engine::Transform& parent, const Vector3& position, const Vector3& size) {
  engine::GameObject* go = engine::GameObject::Create("Shape");
  go->transform().SetParent(&parent, false);
  go->transform().SetLocalPosition(position);
  go->transform().SetLocalScale(size);
  go->AddComponent<engine::MeshFilter>().SetSharedMesh(engine::Resources::Load<engine::Mesh>("Meshes/box"));
  go->AddComponent<engine::MeshRenderer>();
  return *go;
}

TEST_F(CameraTest, BoundsAreTheUnionOfTheDrawnPartsWithoutTrails) {
  engine::GameObject* car = engine::GameObject::Create("Car");
  car->transform().SetPosition({10, 0, 0});
  EXPECT_EQ(Vexa_GetBounds::GetBounds(car->transform()), engine::Bounds());  // nothing drawn
  Box(car->transform(), {0, 0.5f, 0}, {2, 1, 4});
  Box(car->transform(), {0, 1.25f, -0.5f}, {1.6f, 0.5f, 2});
  engine::GameObject* trail = engine::GameObject::Create("Trail");
  trail->transform().SetParent(&car->transform(), false);
  // Far enough behind that the expected extents would fail if trails were counted.
  trail->transform().SetLocalPosition({0, 0, -30});
  trail->AddComponent<engine::TrailRenderer>();
  const engine::Bounds b = Vexa_GetBounds::GetBounds(car->transform());
  // The boxes span 0 to 1 and 1 to 1.5 in height, so together 0 to 1.5: centre 0.75, half-extent
  // 0.75. The longer lower box alone sets z, from -2 to 2.
  EXPECT_LT((b.center - Vector3(10, 0.75f, 0)).magnitude(), 1e-4f);
  EXPECT_LT((b.extents - Vector3(1, 0.75f, 2)).magnitude(), 1e-4f);
  EXPECT_EQ(Vexa_GetBounds::GetBoundsCenter(car->transform()), b.center);
  EXPECT_FLOAT_EQ(Vexa_GetBounds::MaxBoundsExtern(car->transform()), 2);
}

// An automatic config measures the car unrotated; the camera takes its distance and height.
TEST_F(CameraTest, ACarsConfigSetsTheChaseDistanceAndHeight) {
  const struct {
    bool automatic;
    float height, distance, heightAfter;
  } cases[] = {{true, 0.5f, 2.4f, 1}, {true, 2, 2.4f, 2}, {false, 0.5f, 10, 0.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.automatic);
    Vexa_CarControllerV3& car = MakeCar();
    car.transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    // The longest side is 4, so the largest half-extent is 2 and the automatic distance 2 * 1.2 =
    // 2.4.
    Box(*car.transform().Find("Body"), {0, 0.5f, 0}, {2, 1, 4});
    auto& config = car.gameObject().AddComponent<Vexa_CameraConfig>();
    // Added at run time it measured with its defaults; measure again with the case's values.
    config.automatic = c.automatic;
    config.height = c.height;
    // The measurement on creation has already replaced the distance, so 10 is put back; the case
    // that is not automatic must keep it.
    config.distance = 10;
    config.RefreshCameraConfig();
    EXPECT_NEAR(config.distance, c.distance, 1e-4f);
    EXPECT_FLOAT_EQ(config.height, c.heightAfter);
    EXPECT_NEAR(car.transform().EulerAngles().y, 90, 1e-3f);  // rotation given back

    Vexa_Camera& camera = MakeRig();
    camera.SetPlayerCar(&car.gameObject());
    EXPECT_FLOAT_EQ(camera.TPSDistance, config.distance);
    EXPECT_FLOAT_EQ(camera.TPSHeight, config.height);
    // Cleared because SetPlayerCar has already filled it in; the next check then passes only if
    // SetCameraSettings writes the value itself.
    camera.TPSDistance = 0;
    config.SetCameraSettings();
    EXPECT_FLOAT_EQ(camera.TPSDistance, config.distance);
    // Car and rig go before the next case, since SetCameraSettings finds the camera by type and
    // could otherwise reach an earlier one.
    engine::Destroy(&car.gameObject());
    engine::Destroy(&camera.gameObject());
    world.Step();
  }
}

}  // namespace
