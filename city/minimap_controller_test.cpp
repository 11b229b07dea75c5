/*
 * Checks what MinimapController writes to the picture and the marker, and what MinimapPathGraphic
 * puts in its mesh. The fixture wires one controller to a picture, a marker and a target; each
 * test changes a single input, steps the world so the controller runs, then reads the results.
 */
#include "city/minimap_controller.h"

#include <gtest/gtest.h>

#include "city/city_test_support.h"
#include "city/minimap_path_graphic.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"

namespace {

class MinimapControllerTest : public CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    picture = &Make("Picture").AddComponent<engine::RectTransform>();
    image = &picture->gameObject().AddComponent<engine::Image>();
    marker = &Make("Marker").AddComponent<engine::RectTransform>();
    minimap = &Make("Minimap").AddComponent<MinimapController>();
    minimap->minimapRect = picture;
    minimap->positionRect = marker;
    // At the default factor 0.261 this gives 26.1, 1.305 and 52.2 for x, y and z: three different
    // values, so a swapped axis shows.
    target = &Make("Target", {100, 5, 200}).transform();
    target->SetEulerAngles({0, 30, 0});
    minimap->target = target;
  }
  engine::World world;
  engine::RectTransform* picture = nullptr;
  engine::Image* image = nullptr;
  engine::RectTransform* marker = nullptr;
  MinimapController* minimap = nullptr;
  engine::Transform* target = nullptr;
};

void ExpectNear(const engine::Vector3& a, const engine::Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(MinimapControllerTest, TheGroundPlaneScaledBecomesThePicturePlane) {
  world.Step();
  EXPECT_TRUE(image->preserveAspect);
  // World z becomes the picture's y, and world height goes last.
  ExpectNear(minimap->MapPoint(), {26.1f, 52.2f, 1.305f});
  // A still picture: the marker moves there and turns against the heading.
  EXPECT_NEAR(marker->anchoredPosition.x, 26.1f, 1e-4f);
  EXPECT_NEAR(marker->anchoredPosition.y, 52.2f, 1e-4f);
  EXPECT_NEAR(marker->transform().LocalPosition().z, 1.305f, 1e-4f);
  // A heading of 30° becomes -30°, read back as 330°.
  EXPECT_NEAR(marker->transform().LocalEulerAngles().z, 330, 1e-3f);
  EXPECT_EQ(picture->anchoredPosition, engine::Vector2::zero);

  // A moving picture goes to the scaled point itself, sign included; the marker stays.
  minimap->mapType = MinimapController::MapType::DYNAMIC_MAP;
  // Clears what the still-picture mode left, so a zero after the step proves the marker was not
  // written.
  marker->anchoredPosition = {};
  target->SetPosition({-100, 0, 50});
  world.Step();
  EXPECT_NEAR(picture->anchoredPosition.x, -26.1f, 1e-4f);
  // 50 × 0.261 = 13.05.
  EXPECT_NEAR(picture->anchoredPosition.y, 13.05f, 1e-4f);
  EXPECT_EQ(marker->anchoredPosition, engine::Vector2::zero);
}

TEST_F(MinimapControllerTest, WithoutATargetOrAPictureNothingMoves) {
  for (int missing = 0; missing < 2; ++missing) {
    if (missing == 0)
      minimap->target = nullptr;
    else {
      // The target comes back before the picture goes, so each absence is tested alone.
      minimap->target = target;
      minimap->minimapRect = nullptr;
    }
    world.Step();
    EXPECT_EQ(marker->anchoredPosition, engine::Vector2::zero);
    EXPECT_EQ(picture->anchoredPosition, engine::Vector2::zero);
  }
}

TEST_F(MinimapControllerTest, ThePathGraphicAddsThePointOnceAtItsRebuild) {
  auto& path = Make("Path").AddComponent<MinimapPathGraphic>();
  path.gameObject().AddComponent<engine::RectTransform>();
  minimap->pathGraphic = &path;
  minimap->drawPath = true;
  world.Step();
  const engine::VertexHelper& mesh = path.Mesh();
  // Four corners of the base quad, then the path point at index 4.
  ASSERT_EQ(mesh.CurrentVertCount(), 5);
  ExpectNear(mesh.Vertices()[4].position, {26.1f, 52.2f, 1.305f});
  EXPECT_EQ(mesh.Vertices()[4].color, engine::Color::red);
  EXPECT_EQ(mesh.Vertices()[4].uv0, engine::Vector2::zero);
  EXPECT_EQ(path.pathPoint, engine::Vector3::zero);
  // No new point: the next rebuild is the base quad only.
  minimap->drawPath = false;
  world.Step();
  // With drawPath off no new point marks the mesh, so the rebuild is requested by hand.
  path.SetVerticesDirty();
  EXPECT_EQ(path.Mesh().CurrentVertCount(), 4);
}

}  // namespace
