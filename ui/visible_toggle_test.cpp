#include "ui/visible_toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/toggle.h"

namespace {

using engine::KeyValueStore;
using VisibleToggleTest = engine::testing::ResetFixture;

// Unset it is on; each enabling and the start replay the stored state to what the scene wires;
// disabling stores the toggle's state for the next run.
TEST_F(VisibleToggleTest, ReplaysItsStoredStateAndKeepsTheLastOne) {
  engine::World world;
  const struct {
    int stored;  // -1: unset
    bool on;
  } cases[] = {{-1, true}, {0, false}, {1, true}};
  for (const auto& c : cases) {
    KeyValueStore::Instance().DeleteKey("interactive_ui_toggle");
    if (c.stored >= 0) KeyValueStore::Instance().SetInt("interactive_ui_toggle", c.stored);
    engine::GameObject* go = engine::GameObject::Create("Toggle");
    go->SetActive(false);
    auto& toggle = go->AddComponent<engine::Toggle>();
    go->AddComponent<VisibleToggle>();
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    go->SetActive(true);
    world.Step();
    EXPECT_EQ(heard, (std::vector<bool>{c.on, c.on})) << c.stored;
    toggle.SetIsOnWithoutNotify(!c.on);
    go->SetActive(false);
    EXPECT_EQ(KeyValueStore::Instance().GetInt("interactive_ui_toggle"), c.on ? 0 : 1);
    engine::Destroy(go);
    world.Step();
  }
}

}  // namespace
