/*
 * Renders text labels through a real camera into a small texture and judges the result by counting
 * inked pixels. Label registers itself with the RenderSystem while enabled, and its layout is what
 * the camera's Render turns into glyphs. The fixture copies the font files into the test's data
 * folder and sizes the view to the label. One test varies the label and camera, the other loads a
 * font whose file is malformed.
 */
#include "engine/render/font.h"

#include <filesystem>
#include <fstream>

#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/render_test_support.h"
#include "engine/render/render_texture.h"
#include "engine/render/text_label.h"
#include "engine/testing/test_support.h"

namespace engine {
namespace {

// A label as the widgets give one: a rectangle of 400 x 100 units at 1/200 m a unit.
class Label final : public Behaviour, public TextLabel {
 public:
  std::string text = "Drivo";
  FontStyle style = FontStyle::Normal;
  const Font* font = nullptr;
  // Registration follows enabling and disabling, which is what makes the disabled case below draw
  // nothing.
  void OnEnable() override { gameObject().world().GetSystem<RenderSystem>().AddLabel(*this); }
  void OnDisable() override { gameObject().world().GetSystem<RenderSystem>().RemoveLabel(*this); }
  GameObject& LabelObject() override { return gameObject(); }
  Layout LabelLayout() override {
    Layout l;
    l.text = text;
    l.font = font;
    l.style = style;
    l.fontSize = 60;
    l.horizontal = l.vertical = 1;
    l.rect = Rect(-200, -50, 400, 100);
    // At 0.005 the 400 x 100 rectangle becomes 2 x 0.5 world units. That is the fixture's whole
    // view: 0.5 high from a half height of 0.25, and 2 wide because the target is 512 x 128.
    l.localToWorld = transform().LocalToWorldMatrix() * Matrix4x4::Scale(Vector3(0.005f, 0.005f, 0.005f));
    return l;
  }
};

class FontTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // The shipped font files, under this test's data folder.
    const auto shipped = testing::DataPath() / "Resources/Fonts";
    std::filesystem::create_directories(dir_.Path() / "Resources/Fonts");
    for (const char* f : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                          "DejaVuSans-BoldOblique.ttf", "DejaVuSans.json"})
      std::filesystem::copy_file(shipped / f, dir_.Path() / "Resources/Fonts" / f);
    camera_ = &GameObject::Create("TextCamera")->AddComponent<Camera>();
    camera_->orthographic = true;
    camera_->orthographicSize = 0.25f;
    camera_->nearClipPlane = 0.1f;
    camera_->clearFlags = CameraClearFlags::SolidColor;
    camera_->backgroundColor = Color::clear;
    camera_->targetTexture = &target_;
    label_ = &GameObject::Create("Label")->AddComponent<Label>();
    // One unit ahead of the camera, beyond its near plane at 0.1.
    label_->transform().SetPosition(Vector3(0, 0, 1));
  }
  // Counts pixels more than half covered. The background is cleared to transparent, so alpha comes
  // from the text alone.
  int Ink() const {
    int n = 0;
    for (const Color& c : *target_.ReadablePixels()) n += c.a > 0.5f;
    return n;
  }

  RenderTexture target_{512, 128, 0};
  Camera* camera_ = nullptr;
  Label* label_ = nullptr;
};

TEST_F(FontTest, ACameraRendersTheLabelsInViewIntoItsTexture) {
  ASSERT_NE(Font::Default(), nullptr);
  for (FontStyle s : {FontStyle::Normal, FontStyle::Bold, FontStyle::Italic, FontStyle::BoldAndItalic})
    EXPECT_TRUE(Font::Default()->HasStyle(s));
  camera_->Render();
  const int normal = Ink();
  EXPECT_GT(normal, 500);
  // Inked only inside the label's box (centred, 60 of 100 units high).
  for (int x = 0; x < 512; ++x) EXPECT_EQ(target_.GetPixel(x, 2).a, 0) << x;

  struct Case {
    const char* what;
    std::function<void()> change;
    bool more, none;
  } cases[] = {
      {"bold is heavier", [&] { label_->style = FontStyle::Bold; }, true, false},
      {"a longer text", [&] { label_->text = "Drivo Drivo"; }, true, false},
      {"out of view", [&] { label_->transform().SetPosition(Vector3(5, 0, 1)); }, false, true},
      {"behind the camera", [&] { label_->transform().SetPosition(Vector3(0, 0, -1)); }, false, true},
      {"a layer the camera skips", [&] { label_->gameObject().SetLayer(3); camera_->cullingMask = 1; }, false, true},
      {"disabled", [&] { label_->SetEnabled(false); }, false, true},
  };
  // Changes add up from case to case: the longer text is still bold. Both are compared with the
  // count from the first, regular render.
  for (const Case& c : cases) {
    c.change();
    camera_->Render();
    if (c.more) {
      EXPECT_GT(Ink(), normal) << c.what;
    }
    if (c.none) {
      EXPECT_EQ(Ink(), 0) << c.what;
    }
  }
  // One render before the loop and six in it. Renders that draw no label count as well.
  EXPECT_EQ(camera_->RenderCount(), 7);
}

TEST_F(FontTest, ABrokenFontFileDrawsNothingWithOneLogLine) {
  dir_.Write("Resources/Fonts/Broken.ttf", "not a font");
  WriteAsset("Fonts/Broken", R"({"regular": "Fonts/Broken.ttf"})");
  LogCapture log;
  Font* broken = Resources::Load<Font>("Fonts/Broken");
  // Loading succeeds because the font file itself is opened only when a style is first needed.
  ASSERT_NE(broken, nullptr);
  label_->font = broken;
  camera_->Render();
  EXPECT_EQ(Ink(), 0);
  // Bold names no file, so it falls back to regular, whose failure is remembered. That is why the
  // log still holds a single error.
  EXPECT_FALSE(broken->HasStyle(FontStyle::Bold));
  EXPECT_EQ(log.Count(LogType::Error), 1);
}

}  // namespace
}  // namespace engine
