/*
 * Drives GameSavingUI and SaveGameUI by raising the sign-in events and changing the cloud state
 * directly, without a sign-in or a cloud transfer. The expectations are read straight after each
 * event, with no world step between, so they also require the screens to react within the event
 * itself.
 */
#include "core/scenes/game_saving_ui.h"

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/scenes/save_game_ui.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/text.h"
#include "services/social_cloud.h"
#include "services/social_instance.h"

namespace {

using engine::GameObject;
using State = SocialCloud::State;

class GameSavingUITest : public engine::testing::ResetFixture {
 protected:
  // The record is static state; unloading it keeps the values set by one test from reaching the
  // next.
  void ResetGame() override { GameData::Unload(); }
  engine::World world;
};

// Each cloud state shows exactly its own panel; sign-in shows "connecting" until its result.
// A missing panel is simply left out.
TEST_F(GameSavingUITest, EachCloudStateShowsExactlyItsPanel) {
  GameObject* holder = GameObject::Create("Saving");
  // The holder stays inactive until the slots are filled, because Awake hides the panels it finds
  // in them.
  holder->SetActive(false);
  auto& screen = holder->AddComponent<GameSavingUI>();
  engine::Ref<GUIGroup>* slots[] = {&screen.connecting, &screen.loading, &screen.loaded, &screen.loadingFail,
                                    &screen.saving, &screen.saved};  // no savingError panel
  for (auto* slot : slots) {
    auto& panel = GameObject::Create("Panel")->AddComponent<GUIGroup>();
    // Visibility is read without stepping the world, so no fade may be running.
    panel.fade = false;
    slot->Reset(&panel);
  }
  holder->SetActive(true);
  // One digit per slot, in the order of the array: "010000" means that loading alone is shown.
  auto shown = [&] {
    std::string s;
    for (auto* slot : slots) s += (*slot)->IsShown() ? '1' : '0';
    return s;
  };
  EXPECT_EQ(shown(), "000000");
  SocialInstance::onAuthentificationStart.Raise();
  EXPECT_EQ(shown(), "100000");
  SocialInstance::onAuthResult.Raise(false);
  EXPECT_EQ(shown(), "000000");

  // The states run on one screen in turn, so each row also checks that the panel of the row before
  // has gone. SAVING_ERROR follows SAVED and has no panel here, hence all zeros.
  const struct {
    State state;
    const char* shown;
  } cases[] = {{State::LOADING, "010000"}, {State::LOADED, "001000"},       {State::LOADING_ERROR, "000100"},
               {State::SAVING, "000010"},  {State::SAVED, "000001"},        {State::SAVING_ERROR, "000000"},
               {State::NONE, "000000"}};
  for (const auto& c : cases) {
    SocialCloud::ChangeState(c.state);
    EXPECT_EQ(shown(), c.shown) << static_cast<int>(c.state);
  }
}

// The dump shows the record's length in UTF-16 code units and its text, again on each cloud
// state change.
TEST_F(GameSavingUITest, DumpShowsTheRecordWithItsLength) {
  GameObject* go = GameObject::Create("Dump");
  go->SetActive(false);
  auto& text = go->AddComponent<engine::Text>();
  go->AddComponent<SaveGameUI>();
  // Each of these three letters takes two bytes in UTF-8 but one UTF-16 code unit, so a length
  // counted in bytes would come out too large.
  GameData::SetString("player_car", "ВАЗ");
  go->SetActive(true);
  const std::string first = text.text;
  EXPECT_LT(GameData::SaveFileLength(), static_cast<int>(GameData::ToJson().size()));  // UTF-16, not bytes
  EXPECT_EQ(first, "Save (" + std::to_string(GameData::SaveFileLength()) + "):\n" + GameData::ToJson());
  // Changes the record first, so that the text can differ only if the state change makes the dump
  // read it again.
  GameData::SetInt("step", 1);
  SocialCloud::ChangeState(State::SAVED);
  EXPECT_NE(text.text, first);
  EXPECT_EQ(text.text, "Save (" + std::to_string(GameData::SaveFileLength()) + "):\n" + GameData::ToJson());
}

}  // namespace
