#include "ui/camera_target_v2.h"

#include <gtest/gtest.h>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/register_widgets.h"
#include "engine/widgets/text.h"
#include "ui/camera_target_manager.h"
#include "ui/register_ui.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The shipped marker template under a manager on an overlay canvas of 1920 x 1080, a camera at
// the origin looking along +z.
class CameraTargetV2Test : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
    RegisterUiTypes(engine::TypeRegistry::Global());
    engine::Screen::SetResolution(1920, 1080);
    GameObject::Create("Camera")->AddComponent<engine::Camera>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    GameObject* holder = GameObject::Create("Targets");
    holder->transform().SetParent(&canvas->transform(), false);
    holder->SetActive(false);
    manager = &holder->AddComponent<CameraTargetManager>();
    manager->targetTemplate = engine::Resources::Load<engine::Prefab>("prefabs/ui/objective_marker");
    GameObject* spot = GameObject::Create("PreviewSpot");
    spot->transform().SetParent(&canvas->transform(), false);
    manager->previewPosition.Reset(&spot->AddComponent<engine::RectTransform>());
    manager->previewPosition->SetPosition({960, 700, 0});
    holder->SetActive(true);
    place = GameObject::Create("Place");
  }
  CameraTargetV2& Show(const Vector3& at, bool alwaysInScreen, bool preview = false) {
    place->transform().SetPosition(at);
    CameraTargetV2* marker = CameraTargetManager::ShowTarget(place->transform(), "goal", true, false, preview,
                                                             nullptr, nullptr, alwaysInScreen);
    EXPECT_NE(marker, nullptr);
    return *marker;
  }
  static Vector3 At(const CameraTargetV2& m) { return m.GetComponent<engine::RectTransform>()->position(); }
  engine::World world;
  CameraTargetManager* manager = nullptr;
  GameObject* place = nullptr;
};

TEST_F(CameraTargetV2Test, TheDistanceLineShowsWholeMetresUpTo200AndTenthsOfKilometresBeyond) {
  ASSERT_NE(manager->targetTemplate, nullptr);
  const struct {
    float metres;
    bool displayDistance;
    const char* line;
  } cases[] = {{150.7f, true, "150m"}, {199.9f, true, "199m"}, {200.5f, true, "0.2km"},
               {260, true, "0.3km"},   {50, false, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.metres);
    CameraTargetV2& marker = Show({0, 0, c.metres}, true);
    marker.DisplayDistance = c.displayDistance;
    world.Step();
    EXPECT_EQ(marker.distance->text, c.line);
    EXPECT_NEAR(marker.Distance(), c.metres, 1e-3);
    // Straight ahead: on screen at its projection, arrow hidden, caption shown.
    EXPECT_FALSE(marker.arrowImage->Enabled());
    EXPECT_TRUE(marker.text->Enabled());
    EXPECT_EQ(marker.Text(), "goal");
    EXPECT_NEAR(At(marker).x, 960, 0.5);
    EXPECT_NEAR(At(marker).y, 540, 0.5);
    CameraTargetManager::HideTarget(&marker);
  }
}

// Right at the target the on-screen marker fades out; stepping back it fades in again.
TEST_F(CameraTargetV2Test, AnOnScreenMarkerFadesOutWithinClosestDistance) {
  CameraTargetV2& marker = Show({0, 0, 1}, true);
  world.StepSeconds(2);
  EXPECT_LT(marker.Fader()->alpha, 0.01f);
  place->transform().SetPosition({0, 0, 3});
  world.StepSeconds(2);
  EXPECT_GT(marker.Fader()->alpha, 0.99f);
}

// Off screen: with alwaysInScreen the marker keeps to the edge with its arrow (mirrored behind the
// camera, on the bottom edge at negative depth); without it, it is parked out of sight and comes
// back when the target is seen again.
TEST_F(CameraTargetV2Test, OffScreenMarkersKeepToTheEdgeOrLeaveTheScreen) {
  CameraTargetV2& edge = Show({-30, 5, -40}, true);
  world.Step();
  const Vector3 s = edge.ScreenPosition();
  ASSERT_LT(s.z, 0);
  EXPECT_GT(std::abs(edge.DirectionAngleHorizontal()), 90);
  const float w = 64, h = 64;
  EXPECT_NEAR(At(edge).x, 1920 - std::clamp(s.x, w, 1920 - w), 0.5);
  EXPECT_NEAR(At(edge).y, h, 0.5);  // bottom edge
  EXPECT_TRUE(edge.arrowImage->Enabled());
  EXPECT_FALSE(edge.text->Enabled());
  EXPECT_NEAR(edge.arrow->transform().LocalEulerAngles().z,
              std::fmod(-90 - edge.DirectionAngleHorizontal() + 720, 360.0f), 0.01);
  EXPECT_EQ(edge.Fader()->alpha, 1);
  // Far to the right but in front: clamped to the right edge.
  place->transform().SetPosition({400, 0, 10});
  world.Step();
  EXPECT_NEAR(At(edge).x, 1920 - w, 0.5);
  CameraTargetManager::HideTarget(&edge);

  CameraTargetV2& garage = Show({-30, 0, -40}, false);
  world.Step();
  EXPECT_NEAR(At(garage).x, 2 * 1920, 0.5);
  EXPECT_NEAR(At(garage).y, 2 * 1080, 0.5);
  place->transform().SetPosition({0, 0, 40});
  world.Step();
  EXPECT_NEAR(At(garage).x, 960, 0.5);
}

// A preview shows the marker at the preview spot 1.2 times its size for 3 s, then it flies back
// to its place in 0.3 s and is an ordinary marker again.
TEST_F(CameraTargetV2Test, APreviewHoldsAtTheSpotEnlargedAndFliesBack) {
  CameraTargetV2& marker = Show({0, 0, 50}, true, true);
  world.Step();
  EXPECT_TRUE(marker.DisplayPreview);
  EXPECT_NEAR(At(marker).y, 700, 0.5);
  EXPECT_NEAR(marker.transform().LocalScale().x, 1.2f, 1e-4);
  EXPECT_EQ(marker.distance->text, "");  // no distance during the preview
  world.StepSeconds(2.9f);
  EXPECT_NEAR(At(marker).y, 700, 0.5);
  world.StepSeconds(0.25f);  // 3.15 s: flying back
  EXPECT_TRUE(marker.DisplayPreview);
  EXPECT_GT(At(marker).y, 540.5);
  EXPECT_LT(At(marker).y, 699.5);
  world.StepSeconds(0.2f);
  EXPECT_FALSE(marker.DisplayPreview);
  EXPECT_NEAR(At(marker).y, 540, 0.5);
  EXPECT_NEAR(marker.transform().LocalScale().x, 1, 1e-4);
  EXPECT_EQ(marker.distance->text, "50m");
}

}  // namespace
