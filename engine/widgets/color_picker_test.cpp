/*
 * Checks hex parsing on its own, then drives a picker through its named handlers while a
 * subscriber records each colour reported. The handler steps depend on their order, because each
 * expected count includes the events before it.
 */
#include "engine/widgets/color_picker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"
#include "engine/widgets/register_widgets.h"

namespace engine {
namespace {

TEST(ColorPickerTest, ScenePathsSetTheColourAndOnlyARealChangeIsReported) {
  World world;
  RegisterWidgetTypes(TypeRegistry::Global());
  auto& picker = GameObject::Create("Picker")->AddComponent<ColorPicker>();
  std::vector<Color> heard;
  picker.onValueChanged.Subscribe([&](Color c) { heard.push_back(c); });
  struct Case {
    std::string text;
    bool valid;
    Color expected;
  };
  // The valid rows cover lower case and a fourth pair for alpha. The invalid ones each break one
  // rule: no '#', digits that are not hexadecimal, and a wrong length.
  const std::vector<Case> cases = {
      {"#FF0000", true, Color(1, 0, 0, 1)},   {"#00ff0080", true, Color(0, 1, 0, 128 / 255.0f)},
      {"#FF0000", true, Color(1, 0, 0, 1)},   {"FF0000", false, {}},
      {"#GG0000", false, {}},                  {"#FFF", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Color parsed;
    EXPECT_EQ(ColorPicker::ParseHex(c.text, parsed), c.valid);
    if (c.valid) {
      EXPECT_EQ(parsed, c.expected);
    }
  }
  // Through the scene's handler: a change is heard once, the same colour again is not, a bad
  // text leaves the colour.
  for (const char* text : {"#FF0000", "#FF0000", "nonsense"})
    EXPECT_TRUE(CallHandler(picker, "SetColorHex", MessageArg(std::string(text))));
  // The picker starts white, so the first red is a change, the second equals the stored colour and
  // the bad text never reaches SetColor. CallHandler is true even for the bad text, so its result
  // does not tell whether a colour was accepted.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(picker.CurrentColor(), Color(1, 0, 0, 1));
  EXPECT_TRUE(CallHandler(picker, "SetColorRgb", MessageArg(Vector3(0, 0, 1))));
  EXPECT_EQ(picker.CurrentColor(), Color(0, 0, 1, 1));
  picker.SetColorWithoutNotify(Color::white);
  // Red and blue make two events; the silent white adds none.
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(picker.CurrentColor(), Color::white);
}

}  // namespace
}  // namespace engine
