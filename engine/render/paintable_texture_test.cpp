#include "engine/render/paintable_texture.h"

#include <memory>

#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/render/decal_command.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/paintable_model.h"
#include "engine/render/render_test_support.h"
#include "engine/render/texture2d.h"

namespace engine {
namespace {

// A 2 x 2 m square at z = 0 twice: facing -z on the left half of the texture, facing +z on the
// right half.
class PaintableTextureTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    mesh_.SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    mesh_.SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
    mesh_.SetUv({{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}, {0.5f, 0}, {1, 0}, {1, 1}, {0.5f, 1}});
    mesh_.SetTriangles({0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7});
    go_ = GameObject::Create("Body");
    GameObject* go = go_;
    go->AddComponent<MeshFilter>().SetSharedMesh(&mesh_);
    go->AddComponent<MeshRenderer>().SetSharedMaterial(&material_);
    model_ = &go->AddComponent<PaintableModel>();
    texture_ = &go->AddComponent<PaintableTexture>();
    texture_->width = texture_->height = 64;
    material_.SetTexture("_DecalTex", &clean_);
  }

  // A stroke at x on the square, cast along +z (onto the face that faces -z).
  DecalCommand Stroke(float x, const Color& color, bool preview = false) {
    DecalCommand c;
    c.SetState(preview, 0);
    c.SetLocation(Vector3(x, 0, 0));
    c.SetShape(Quaternion::identity, Vector3(0.25f, 0.25f, 0.25f), 0);
    c.SetMaterial(PaintBlendMode::AlphaBlend(), nullptr, nullptr, 0, 3, 0, 0, 1, 0.01f, color, 1, nullptr,
                  Matrix4x4::identity, 1, 4);
    c.Bind(*model_, model_->GetSubmesh(*texture_));
    return c;
  }
  // The texel of a point (x, 0) of the front face, and of the back face.
  static int Front(float x) { return static_cast<int>((x + 1) * 0.25f * 64); }
  static int Back(float x) { return 32 + static_cast<int>((x + 1) * 0.25f * 64); }

  Mesh mesh_;
  Material material_;
  Texture2D clean_{4, 4};
  GameObject* go_ = nullptr;
  PaintableModel* model_ = nullptr;
  PaintableTexture* texture_ = nullptr;
};

TEST_F(PaintableTextureTest, StrokesPaintTheFacingTexelsInTheirBoxOnly) {
  texture_->Activate();
  Material* own = go_->GetComponent<MeshRenderer>()->materials()[0];
  ASSERT_NE(own, &material_);  // the shared material is never painted
  EXPECT_EQ(own->GetTexture("_DecalTex"), texture_->Current());
  EXPECT_EQ(material_.GetTexture("_DecalTex"), &clean_);

  Texture2D image(2, 2);
  image.SetPixels({Color::white, Color::white, Color::white, Color::white});
  Texture2D shape(1, 1);
  struct Case {
    const char* what;
    Texture* image;
    float shapeRed;  // below 0: no shape
    float alpha;
  } cases[] = {
      {"tint alone", nullptr, -1, 1},
      {"image", &image, -1, 1},
      {"faint shape texel is cut by the hardness", nullptr, 0.2f, 0},
      {"strong shape texel is kept", nullptr, 0.9f, 1},
  };
  for (const Case& c : cases) {
    texture_->Clear(nullptr, Color::white);
    DecalCommand stroke = Stroke(0.5f, Color::red);
    stroke.texture = c.image;
    if (c.shapeRed >= 0) {
      shape.SetPixel(0, 0, Color(c.shapeRed, 0, 0, 1));
      stroke.shape = &shape;
    }
    texture_->AddCommand(stroke);
    texture_->ExecuteCommands();
    const Texture2D& px = *texture_->Current();
    EXPECT_NEAR(px.GetPixel(Front(0.5f), 32).a, c.alpha, 1e-5f) << c.what;
    EXPECT_EQ(px.GetPixel(Front(-0.5f), 32), Color::clear) << c.what;  // outside the box
    EXPECT_EQ(px.GetPixel(Back(0.5f), 32), Color::clear) << c.what;    // faces away
  }
  // A mirror copy reflected across x = 0 paints the other side of the square.
  DecalCommand mirrored = Stroke(0.5f, Color::green);
  const Matrix4x4 flip = Matrix4x4::Scale(Vector3(-1, 1, 1));
  mirrored.Transform(flip, flip);
  texture_->AddCommand(mirrored);
  texture_->ExecuteCommands();
  EXPECT_EQ(texture_->Current()->GetPixel(Front(-0.5f), 32), Color::green);

  texture_->Deactivate();
  EXPECT_EQ(own->GetTexture("_DecalTex"), &clean_);
  EXPECT_FALSE(texture_->IsActivated());
}

TEST_F(PaintableTextureTest, PreviewsShowWithoutBeingPainted) {
  texture_->Activate();
  clean_.SetPixels(std::vector<Color>(16, Color(0, 0, 1, 1)));
  texture_->Clear(&clean_, Color::white);
  texture_->AddCommand(Stroke(0.5f, Color::red, true));
  texture_->ExecuteCommands();
  ASSERT_TRUE(texture_->ShowsPreview());
  EXPECT_EQ(texture_->Shown()->GetPixel(Front(0.5f), 32), Color::red);
  EXPECT_EQ(texture_->Current()->GetPixel(Front(0.5f), 32), Color(0, 0, 1, 1));
  // The next batch without previews paints for good and drops the preview.
  texture_->AddCommand(Stroke(-0.5f, Color::green));
  texture_->ExecuteCommands();
  EXPECT_FALSE(texture_->ShowsPreview());
  EXPECT_EQ(texture_->Current()->GetPixel(Front(0.5f), 32), Color(0, 0, 1, 1));
  EXPECT_EQ(texture_->Current()->GetPixel(Front(-0.5f), 32), Color::green);
  // Taking the slot's texture while a preview shows keeps the preview's strokes.
  texture_->AddCommand(Stroke(0.5f, Color::red, true));
  texture_->ExecuteCommands();
  texture_->TakeCurrentFromSlot();
  EXPECT_EQ(texture_->Current()->GetPixel(Front(0.5f), 32), Color::red);
  EXPECT_EQ(DecalCommand::ScaleAspect(Vector3(1, 1, 1), &clean_), Vector3(1, 1, 1));
  Texture2D wide(4, 1);
  EXPECT_EQ(DecalCommand::ScaleAspect(Vector3(1, 1, 1), &wide), Vector3(1, 0.25f, 1));
}

// The preview copy is refreshed only where strokes went: a moved preview leaves nothing behind,
// and strokes painted for good or a clear in between show under the next preview.
TEST_F(PaintableTextureTest, AMovedPreviewLeavesNothingBehindAndShowsWhatWasPaintedSince) {
  texture_->Activate();
  const Color blue(0, 0, 1, 1);
  clean_.SetPixels(std::vector<Color>(16, blue));
  texture_->Clear(&clean_, Color::white);
  enum Between { Nothing, PaintGreen, ClearAll };
  struct Case {
    const char* name;
    Between between;
    float previewAt;
    Color right, left;  // shown at x = 0.5 and x = -0.5
  };
  const Case cases[] = {
      {"first preview", Nothing, 0.5f, Color::red, blue},
      {"moved", Nothing, -0.5f, blue, Color::red},
      {"painted for good in between", PaintGreen, -0.5f, Color::green, Color::red},
      {"cleared in between", ClearAll, -0.5f, blue, Color::red},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.between == PaintGreen) {
      texture_->AddCommand(Stroke(0.5f, Color::green));
      texture_->ExecuteCommands();
    }
    if (c.between == ClearAll) texture_->Clear(&clean_, Color::white);
    texture_->AddCommand(Stroke(c.previewAt, Color::red, true));
    world_.Step();  // queued strokes are painted at the frame's end
    ASSERT_TRUE(texture_->ShowsPreview());
    EXPECT_EQ(texture_->Shown()->GetPixel(Front(0.5f), 32), c.right);
    EXPECT_EQ(texture_->Shown()->GetPixel(Front(-0.5f), 32), c.left);
    EXPECT_EQ(texture_->QueuedCount(), 0);
  }
}

}  // namespace
}  // namespace engine
