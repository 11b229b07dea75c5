/*
 * Moves an object in front of a camera and behind it, steps the world after each move so that
 * visibility is worked out anew, and reads which mesh its filter holds. The fixture loads the two
 * meshes and keeps the filter of the object made last.
 */
#include "city/visible_mesh.h"

#include <gtest/gtest.h>

#include "core/render_visibility.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register_render.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"

namespace {

using engine::GameObject;

class VisibleMeshTest : public engine::testing::ResetFixture {
 protected:
  // A drawn box 20 m in front of the camera, or behind it.
  VisibleMesh& Make(bool bothMeshes) {
    GameObject* go = GameObject::Create("Building");
    go->transform().SetPosition({0, 0, 20});
    // VisibleMesh checks for both meshes when it wakes, so the object stays inactive until the
    // fields are filled.
    go->SetActive(false);
    filter = &go->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(full);
    go->AddComponent<engine::MeshRenderer>();
    auto& swap = go->AddComponent<VisibleMesh>();
    swap.original = full;
    if (bothMeshes) swap.simple = simple;
    go->SetActive(true);
    return swap;
  }
  engine::World world;
  void SetUp() override {
    ResetFixture::SetUp();
    engine::RegisterRenderTypes(engine::TypeRegistry::Global());
    full = engine::Resources::Load<engine::Mesh>("Meshes/car_body");
    simple = engine::Resources::Load<engine::Mesh>("Meshes/box");
  }
  engine::Mesh* full = nullptr;
  engine::Mesh* simple = nullptr;
  engine::MeshFilter* filter = nullptr;
};

// Seen, the full mesh; out of every camera's view, the simple one; and back.
TEST_F(VisibleMeshTest, TheMeshFollowsWhetherTheObjectIsSeen) {
  // Had both loads failed, the comparisons below would match null with null and prove nothing.
  ASSERT_NE(full, nullptr);
  ASSERT_NE(simple, nullptr);
  GameObject::Create("Camera")->AddComponent<engine::Camera>();
  auto& swap = Make(true);
  // Make adds no RenderVisibility, so this one was added by the swap itself.
  EXPECT_NE(swap.GetComponent<RenderVisibility>(), nullptr);
  EXPECT_EQ(filter->SharedMesh(), simple);  // not seen before the first frame
  world.Step();
  EXPECT_EQ(filter->SharedMesh(), full);
  swap.transform().SetPosition({0, 0, -20});
  world.Step();
  EXPECT_EQ(filter->SharedMesh(), simple);
  swap.transform().SetPosition({0, 0, 20});
  world.Step();
  EXPECT_EQ(filter->SharedMesh(), full);
}

// Make leaves simple empty here, so the swap never subscribes and the filter keeps the mesh Make
// gave it, in view, behind the camera and in view again.
TEST_F(VisibleMeshTest, WithOnlyOneMeshItNeverSwaps) {
  ASSERT_NE(full, nullptr);
  GameObject::Create("Camera")->AddComponent<engine::Camera>();
  auto& swap = Make(false);
  for (float z : {20.0f, -20.0f, 20.0f}) {
    swap.transform().SetPosition({0, 0, z});
    world.Step();
    EXPECT_EQ(filter->SharedMesh(), full);
  }
}

}  // namespace
