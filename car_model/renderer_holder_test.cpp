/*
 * Checks that tinting a body renderer gives it a private copy of the material, reuses that copy on
 * later tints and leaves the shared asset alone. The one test runs these steps in order on the
 * same object, so each step relies on the state the previous one left.
 */
#include "car_model/renderer_holder.h"

#include "car_model/car_model_test_support.h"
#include "engine/object/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/world.h"

namespace {

class CarChasisRendererTest : public CarModelTest {
 protected:
  engine::World world;
};

TEST_F(CarChasisRendererTest, TintsItsRenderersOwnMaterialInPlaceAndKeepsThatCopy) {
  auto* shared = engine::Resources::Load<engine::Material>("Materials/car_body_gloss");
  ASSERT_NE(shared, nullptr);
  const engine::Color original = shared->GetColor("_MaskColor");
  engine::GameObject* body = engine::GameObject::Create("Body");
  auto& renderer = body->AddComponent<engine::MeshRenderer>();
  // Both slots start with the same shared material, so a different pointer in slot 1 can only come
  // from the tint.
  renderer.SetSharedMaterials({shared, shared});
  auto& chasis = body->AddComponent<CarChasisRenderer>();
  chasis.materialIndex = 1;

  chasis.SetMaterialColor({1, 0, 0, 1});
  engine::Material* own = renderer.SharedMaterials()[1];
  ASSERT_NE(own, shared);
  EXPECT_TRUE(renderer.OwnsMaterial(own));
  EXPECT_EQ(own->GetColor("_MaskColor"), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(shared->GetColor("_MaskColor"), original);

  // A pooled car tinted again at its next spawn reuses its copy.
  chasis.SetMaterialColor({0, 0, 1, 1});
  // Comparing pointers, not just colours, shows that the second tint made no further copy.
  EXPECT_EQ(renderer.SharedMaterials()[1], own);
  EXPECT_EQ(own->GetColor("_MaskColor"), engine::Color(0, 0, 1, 1));

  // A slot the renderer does not have changes nothing.
  chasis.materialIndex = 5;
  chasis.SetMaterialColor({0, 1, 0, 1});
  EXPECT_EQ(own->GetColor("_MaskColor"), engine::Color(0, 0, 1, 1));
}

}  // namespace
