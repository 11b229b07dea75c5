/*
 * Covers mesh caching, aspect fitting and the forwarding of drags. The mesh tests read vertices
 * back from objects they build, while the drag test sends pointer input through Widgets to an
 * object found by its name.
 */
#include "engine/widgets/graphic.h"

#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/event_trigger.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widgets.h"

namespace engine {
namespace {

class GraphicTest : public testing::ResetFixture {
 protected:
  // GameObject::Create is given no world, so one has to exist before a test body runs. The fixture
  // is built anew for each test, and the world with it.
  World world;
};

// A graphic that adds one vertex after the base quad, as a path graphic does.
class DotGraphic final : public Graphic {
 protected:
  void OnPopulateMesh(VertexHelper& vh) override {
    // The base goes first, so the quad takes vertices 0 to 3 and the dot becomes vertex 4.
    Graphic::OnPopulateMesh(vh);
    vh.AddVert(Vector3(1, 2, 0), Color::red, Vector2::zero);
  }
};

TEST_F(GraphicTest, TheMeshIsRebuiltOnlyWhenMarkedDirtyAndIsReadable) {
  GameObject& go = *GameObject::Create("Dot");
  auto& rt = go.AddComponent<RectTransform>();
  rt.sizeDelta = {40, 20};
  auto& dot = go.AddComponent<DotGraphic>();
  const VertexHelper& mesh = dot.Mesh();
  // Four corners and the dot make five vertices; the dot belongs to no triangle, so the indices
  // stay at six.
  ASSERT_EQ(mesh.CurrentVertCount(), 5);
  EXPECT_EQ(mesh.CurrentIndexCount(), 6);
  // A size of 40 by 20 around a centred pivot spans -20 to 20 and -10 to 10. Vertex 0 is the
  // minimum corner and vertex 2 the maximum.
  EXPECT_EQ(mesh.Vertices()[0].position, Vector3(-20, -10, 0));
  EXPECT_EQ(mesh.Vertices()[2].position, Vector3(20, 10, 0));
  EXPECT_EQ(mesh.Vertices()[4].color, Color::red);
  dot.Mesh();
  EXPECT_EQ(dot.RebuildCount(), 1);
  dot.SetVerticesDirty();
  dot.Mesh();
  EXPECT_EQ(dot.RebuildCount(), 2);
}

TEST_F(GraphicTest, APreservedAspectFitsTheSpriteInsideTheRectangleByThePivot) {
  GameObject& go = *GameObject::Create("Picture");
  auto& rt = go.AddComponent<RectTransform>();
  rt.sizeDelta = {200, 100};
  auto& image = go.AddComponent<Image>();
  image.sprite = Sprite::Create("square_for_aspect", Rect(0, 0, 64, 64), {0.5f, 0.5f});
  // Height limits a square sprite in a 200 by 100 rectangle to 100 by 100. A pivot of 0.5 puts
  // half of the 100 spare units on the left, moving x from -100 to -50. With pivot 0 the rectangle
  // itself starts at 0 and nothing is added.
  struct Case {
    bool preserve;
    Vector2 pivot;
    Rect drawn;
  } cases[] = {{false, {0.5f, 0.5f}, Rect(-100, -50, 200, 100)},
               {true, {0.5f, 0.5f}, Rect(-50, -50, 100, 100)},
               {true, {0, 0.5f}, Rect(0, -50, 100, 100)}};
  for (const Case& c : cases) {
    image.preserveAspect = c.preserve;
    rt.pivot = c.pivot;
    const Rect r = image.DrawnRect();
    EXPECT_FLOAT_EQ(r.x, c.drawn.x);
    EXPECT_FLOAT_EQ(r.y, c.drawn.y);
    EXPECT_FLOAT_EQ(r.width, c.drawn.width);
    EXPECT_FLOAT_EQ(r.height, c.drawn.height);
    // Assigning the public fields does not mark the mesh, so without this the later cases would
    // read the first case's vertices.
    image.SetVerticesDirty();
    EXPECT_FLOAT_EQ(image.Mesh().Vertices()[0].position.x, c.drawn.xMin());
  }
}

TEST_F(GraphicTest, AnEventTriggerForwardsEachDragMovementToItsSceneCalls) {
  GameObject& go = *GameObject::Create("Area");
  go.AddComponent<RectTransform>();
  auto& trigger = go.AddComponent<EventTrigger>();
  std::vector<Vector3> moves;
  trigger.onDrag.AddListener([&](Vector3 d) { moves.push_back(d); });
  // Two steps over (40, -20) give two movements of (20, -10).
  ASSERT_TRUE(Widgets::Drag("Area", {0, 0}, {40, -20}, 2));
  EXPECT_EQ(moves, (std::vector<Vector3>{{20, -10, 0}, {20, -10, 0}}));
  // A disabled trigger must forward nothing, so the count stays at two after another press, move
  // and release.
  trigger.SetEnabled(false);
  Widgets::Press("Area", {0, 0});
  Widgets::Move("Area", {5, 5});
  Widgets::Release("Area");
  EXPECT_EQ(moves.size(), 2u);
}

}  // namespace
}  // namespace engine
