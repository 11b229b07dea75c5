/*
 * Checks materials from three sides: loading from an asset file, copying, and use by a mesh
 * renderer. The renderer tests pin down which Material object each call hands back, since a
 * renderer swaps a shared material for its own copy on first access. The last test destroys
 * objects still in use and expects the references to them to read null.
 */
#include "engine/render/material.h"

#include "engine/log/debug.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_test_support.h"
#include "engine/render/texture2d.h"

namespace engine {
namespace {

class MaterialTest : public RenderTest {};

TEST_F(MaterialTest, LoadsPropertiesFromItsAssetFile) {
  // The material names this texture, so its file is in place before CarBody is loaded.
  WriteAsset("Checker", R"({"width": 2, "height": 2, "fill": {"r": 1, "g": 0, "b": 0, "a": 1}})");
  WriteAsset("CarBody", R"({"shader": "TZ_Car_Shader", "renderQueue": 3000, "keywords": ["_EMISSION"],
    "floats": [{"name": "_Metallic", "value": 0.25}],
    "colors": [{"name": "_MaskColor", "value": {"r": 0, "g": 1, "b": 0, "a": 1}}],
    "vectors": [{"name": "_Wind", "value": [1, 2, 3, 4]}],
    "textures": [{"name": "_DecalTex", "texture": "Checker", "offset": [0.5, 0], "scale": [2, 2]}]})");
  auto* m = Resources::Load<Material>("CarBody");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->shader()->Name(), "TZ_Car_Shader");
  EXPECT_EQ(m->RenderQueue(), 3000);
  EXPECT_TRUE(m->IsKeywordEnabled("_EMISSION"));
  EXPECT_FLOAT_EQ(m->GetFloat("_Metallic"), 0.25f);
  EXPECT_EQ(m->GetColor("_MaskColor"), Color::green);
  EXPECT_EQ(m->GetVector("_Wind"), Vector4(1, 2, 3, 4));
  // Compares pointers: the name in the material file must lead to the same object that
  // Resources::Load returns, not to a second texture with equal pixels.
  EXPECT_EQ(m->GetTexture("_DecalTex"), Resources::Load<Texture2D>("Checker"));
  EXPECT_EQ(m->GetTextureOffset("_DecalTex"), Vector2(0.5f, 0));
  EXPECT_EQ(m->GetTextureScale("_DecalTex"), Vector2(2, 2));
  EXPECT_TRUE(m->HasProperty("_MaskColor"));
  EXPECT_FALSE(m->HasProperty("_Glossiness"));
  // Reading an unset property gives the default and is no error.
  EXPECT_EQ(m->GetFloat("_Glossiness"), 0.0f);
  EXPECT_EQ(m->GetTexture("_MainTex"), nullptr);
}

TEST_F(MaterialTest, CopiesAreIndependent) {
  Material original("Custom/MobileDiffuseColor");
  original.SetName("Paint");
  original.SetColor(Color::red);
  original.SetFloat("_Glossiness", 0.5f);
  original.EnableKeyword("_DIRT");

  Material copy(original);
  EXPECT_EQ(copy.Name(), "Paint");
  EXPECT_EQ(copy.shader(), original.shader());
  // Every change from here on is made to the copy; the original is then checked for its old
  // values.
  copy.SetColor(Color::blue);
  copy.SetFloat("_Glossiness", 1.0f);
  copy.DisableKeyword("_DIRT");
  copy.renderQueue = 3000;

  EXPECT_EQ(original.color(), Color::red);
  EXPECT_FLOAT_EQ(original.GetFloat("_Glossiness"), 0.5f);
  EXPECT_TRUE(original.IsKeywordEnabled("_DIRT"));
  // The original's renderQueue is still -1, so its queue comes from the shader, while the copy's
  // 3000 concerns the copy alone.
  EXPECT_EQ(original.RenderQueue(), 2000);
  EXPECT_EQ(copy.color(), Color::blue);
  EXPECT_FALSE(copy.IsKeywordEnabled("_DIRT"));
}

TEST_F(MaterialTest, RendererMakesItsOwnCopiesOnFirstAccess) {
  Material body, glass;
  body.SetName("Body");
  glass.SetName("Glass");
  body.SetColor(Color::white);
  auto* go = GameObject::Create("Car");
  auto& a = go->AddComponent<MeshRenderer>();
  auto& b = GameObject::Create("Other")->AddComponent<MeshRenderer>();
  // Both renderers share body, so a copy made for one can be told apart from an effect on the
  // other.
  a.SetSharedMaterials({&body, &glass});
  b.SetSharedMaterial(&body);

  Material* own = a.material();
  ASSERT_NE(own, &body);
  EXPECT_EQ(own->Name(), "Body (Instance)");
  EXPECT_EQ(a.material(), own);  // made once
  // The copy also takes the place of the shared material in the first slot, so both accessors now
  // agree.
  EXPECT_EQ(a.SharedMaterial(), own);
  own->SetColor(Color::red);
  EXPECT_EQ(body.color(), Color::white);
  EXPECT_EQ(b.SharedMaterial(), &body);

  // Asks for all slots: the first already holds its own copy and must keep it, while glass is
  // copied only now.
  auto all = a.materials();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], own);
  EXPECT_NE(all[1], &glass);
  EXPECT_EQ(all[1]->Name(), "Glass (Instance)");
  EXPECT_TRUE(a.OwnsMaterial(all[1]));
  EXPECT_FALSE(a.OwnsMaterial(&glass));
}

TEST_F(MaterialTest, RendererWithoutMaterialsGivesNull) {
  auto& r = GameObject::Create("Empty")->AddComponent<MeshRenderer>();
  EXPECT_EQ(r.material(), nullptr);
  EXPECT_TRUE(r.materials().empty());
}

TEST_F(MaterialTest, DestroyedMaterialsAndTexturesReadAsNull) {
  // Held by unique_ptr so that the test can choose the moment each object dies.
  auto paint = std::make_unique<Material>();
  auto decal = std::make_unique<Texture2D>(2, 2);
  paint->SetTexture("_DecalTex", decal.get());
  auto& r = GameObject::Create("Car")->AddComponent<MeshRenderer>();
  // The same material fills two slots, so its destruction has to show in both.
  r.SetSharedMaterials({paint.get(), paint.get()});
  decal.reset();
  EXPECT_EQ(paint->GetTexture("_DecalTex"), nullptr);
  paint.reset();
  EXPECT_EQ(r.SharedMaterial(), nullptr);
  EXPECT_EQ(r.material(), nullptr);
  // The slots remain after the material is gone: the list has two nulls and is not empty.
  EXPECT_EQ(r.materials(), (std::vector<Material*>{nullptr, nullptr}));
}

}  // namespace
}  // namespace engine
