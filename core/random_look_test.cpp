/*
 * Checks the components that vary an object's look at enabling. Where fields must be set before
 * OnEnable runs, the object is built inactive, then activated and inspected through the image or
 * renderer that was changed.
 */
#include <gtest/gtest.h>

#include "core/material_render_queue.h"
#include "core/random_image.h"
#include "core/random_material.h"
#include "core/register_core_scenery.h"
#include "engine/math/rect.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register_render.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/image.h"
#include "engine/widgets/sprite.h"

using engine::GameObject;

namespace {

class RandomLookTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    engine::RegisterRenderTypes(engine::TypeRegistry::Global());
    RegisterCoreSceneryTypes(engine::TypeRegistry::Global());
  }
  static engine::Sprite* Picture(const char* name) { return engine::Sprite::Create(name, {0, 0, 4, 4}, {0.5f, 0.5f}); }
  engine::World world;
};

TEST_F(RandomLookTest, RandomImageShowsAnotherPictureAtEachEnabling) {
  struct Case {
    int pictures;
    std::vector<int> shown;  // at the first four enablings
  };
  // With two pictures and a start index of 0, a draw that excludes the current index can only
  // alternate: 1, 0, 1, 0. With one picture the index stays 0. This makes the random result exact.
  for (const Case& c : {Case{2, {1, 0, 1, 0}}, Case{1, {0, 0, 0, 0}}}) {
    GameObject* go = GameObject::Create("Poster");
    go->SetActive(false);
    auto& image = go->AddComponent<engine::Image>();
    auto& random = go->AddComponent<RandomImage>();
    std::vector<engine::Sprite*> pictures;
    for (int i = 0; i < c.pictures; ++i) pictures.push_back(Picture(i ? "b" : "a"));
    random.images = pictures;
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
      go->SetActive(true);
      shown.push_back(random.currentIndex());
      EXPECT_EQ(image.sprite, pictures[static_cast<std::size_t>(random.currentIndex())]);
      // Disabling here lets the next pass enable the component again and so pick again.
      go->SetActive(false);
    }
    EXPECT_EQ(shown, c.shown) << c.pictures;
  }
  // Without pictures nothing changes.
  GameObject* go = GameObject::Create("Empty");
  auto& image = go->AddComponent<engine::Image>();
  // The object is active, so the component is enabled as it is added, with its list still empty.
  go->AddComponent<RandomImage>();
  EXPECT_EQ(image.sprite, nullptr);
}

TEST_F(RandomLookTest, RandomMaterialFillsItsSlotAndTheRenderQueueIsFixed) {
  engine::Material base("Standard"), red("Standard"), blue("Standard");
  GameObject* go = GameObject::Create("House");
  go->SetActive(false);
  auto& renderer = go->AddComponent<engine::MeshRenderer>();
  renderer.SetSharedMaterials({&base});
  auto& random = go->AddComponent<RandomMaterial>();
  // Slot 1 lies past the single base material, so the renderer's list has to grow to two.
  random.material = 1;
  random.materials = {&red, &blue};
  go->AddComponent<MaterialRenderQueue>().renderQueue = 2450;
  go->SetActive(true);
  auto slots = renderer.SharedMaterials();
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0], &base);
  EXPECT_TRUE(slots[1] == &red || slots[1] == &blue);
  // The queue is written to the shared material itself, which is why base, held directly by the
  // test, shows it.
  EXPECT_EQ(base.renderQueue, 2450);
  EXPECT_FALSE(renderer.OwnsMaterial(slots[1]));  // the shared list, no copies
}

}  // namespace
