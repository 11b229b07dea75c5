/*
 * Follows a car from JSON assets to a prefab, an instance and a clone of that instance, checking
 * that renderer fields, materials and mesh arrive intact and that a camera sees just the one in
 * front.
 */
#include "engine/render/renderer.h"

#include "engine/assets/prefab.h"
#include "engine/log/debug.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_test_support.h"

namespace engine {
namespace {

class RendererTest : public RenderTest {};

TEST_F(RendererTest, PrefabFieldsLoadAndCloneWithTheirAssets) {
  WriteAsset("Box", R"({"vertices": [[-1,-1,-1], [1,1,1]]})");
  WriteAsset("Paint", R"({"shader": "TZ_Car_Shader"})");
  WriteAsset("Glass", R"({"shader": "Standard", "renderQueue": 3000})");
  Json spec = ParseJson(R"({"name": "Car", "position": [0, 0, 20], "components": [
      {"type": "MeshFilter", "mesh": "Box"},
      {"type": "MeshRenderer", "materials": ["Paint", "Glass"], "shadowCastingMode": 0, "receiveShadows": false}]})");
  auto prefab = Prefab::FromJson(spec, "car");
  ASSERT_NE(prefab, nullptr);
  LogCapture log;
  GameObject* car = Instantiate(*prefab);
  ASSERT_NE(car, nullptr);
  auto* r = car->GetComponent<MeshRenderer>();
  ASSERT_NE(r, nullptr);
  // Pointers are compared, so the instance must hold the very materials Resources hands out, not
  // copies.
  EXPECT_EQ(r->SharedMaterials(), (std::vector<Material*>{Resources::Load<Material>("Paint"), Resources::Load<Material>("Glass")}));
  EXPECT_EQ(r->shadowCastingMode, ShadowCastingMode::Off);
  EXPECT_FALSE(r->receiveShadows);
  // The mesh spans -1 to 1 on each axis, so moved by 20 along z its box runs from 19 to 21 there:
  // centre 20, size 2.
  EXPECT_EQ(r->bounds().center, Vector3(0, 0, 20));
  EXPECT_EQ(r->bounds().size(), Vector3(2, 2, 2));

  GameObject* clone = Instantiate(*car, Vector3(0, 0, -20), Quaternion::identity);
  auto* cr = clone->GetComponent<MeshRenderer>();
  EXPECT_EQ(cr->SharedMaterials(), r->SharedMaterials());
  EXPECT_EQ(clone->GetComponent<MeshFilter>()->SharedMesh(), Resources::Load<Mesh>("Box"));
  EXPECT_EQ(log.Count(LogType::Error), 0);

  // The camera stays at the origin looking along +z: the car at z 20 is in view, the clone at z
  // -20 is behind.
  GameObject::Create("Camera")->AddComponent<Camera>();
  world_.Step();
  EXPECT_TRUE(r->IsVisible());
  EXPECT_FALSE(cr->IsVisible());
}

}  // namespace
}  // namespace engine
