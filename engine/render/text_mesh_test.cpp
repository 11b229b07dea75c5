/*
 * Checks that a text mesh described in a prefab's JSON gets its fields, and that a clone owns its
 * text.
 */
#include "engine/render/text_mesh.h"

#include "engine/assets/prefab.h"
#include "engine/log/debug.h"
#include "engine/reflect/json.h"
#include "engine/render/render_test_support.h"

namespace engine {
namespace {

class TextMeshTest : public RenderTest {};

TEST_F(TextMeshTest, SceneFieldsLoadAndACloneKeepsItsOwnText) {
  Json spec = ParseJson(R"({"name": "Sign", "components": [
      {"type": "TextMesh", "text": "100", "fontSize": 48, "characterSize": 0.1, "anchor": 4,
       "color": {"r": 1, "g": 0, "b": 0, "a": 1}}]})");
  auto prefab = Prefab::FromJson(spec, "sign");
  ASSERT_NE(prefab, nullptr);
  // Starts before the instantiation, so that errors logged by it are counted below.
  LogCapture log;
  GameObject* sign = Instantiate(*prefab);
  auto* text = sign->GetComponent<TextMesh>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "100");
  EXPECT_EQ(text->fontSize, 48);
  EXPECT_FLOAT_EQ(text->characterSize, 0.1f);
  EXPECT_EQ(text->anchor, TextMeshAnchor::MiddleCenter);
  EXPECT_EQ(text->color, Color(1, 0, 0, 1));
  EXPECT_EQ(log.Count(LogType::Error), 0);

  auto* copy = Instantiate(*sign)->GetComponent<TextMesh>();
  // Only the clone changes: the source must still read 100, while the font size 48 shows that the
  // clone took the source's values and not the default 0.
  copy->text = "150";
  EXPECT_EQ(text->text, "100");
  EXPECT_EQ(copy->fontSize, 48);
}

}  // namespace
}  // namespace engine
