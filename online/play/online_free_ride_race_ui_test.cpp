// The race screen: its three time texts, the register button with too few coins, the one-way
// ready toggle and the rows of the registered players.
#include "online/play/online_free_ride_race_ui.h"

#include <gtest/gtest.h>

#include "core/gui_group.h"
#include "core/player_coins.h"
#include "core/shop_behaviour.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "online/play/online_free_ride_race.h"
#include "online/play/player_ready_ui_holder.h"

namespace {

TEST(OnlineFreeRideRaceUI, TimesAreWrittenAsMinutesSecondsAndMilliseconds) {
  struct Case {
    std::string (*write)(float);
    float seconds;
    const char* text;
  };
  // The inputs sit on the edges of the conversion: half seconds must be cut rather than rounded
  // up, and a negative time must become zero. The fractions 0.5 and 0.25 are exact in binary, so
  // float error cannot disturb the expected texts.
  const Case cases[] = {
      {&OnlineFreeRideRaceUI::LockText, 50, "00:50"},      {&OnlineFreeRideRaceUI::LockText, 0.5f, "00:00"},
      {&OnlineFreeRideRaceUI::TimerText, 29.5f, "0:29"},   {&OnlineFreeRideRaceUI::TimerText, 75, "1:15"},
      {&OnlineFreeRideRaceUI::RaceTimeText, 83.25f, "1:23.250"}, {&OnlineFreeRideRaceUI::RaceTimeText, -1, "0:00.000"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.write(c.seconds), c.text) << c.seconds;
}

class RaceScreenTest : public engine::testing::ResetFixture {
 protected:
  // gtest builds a new fixture for each test, so each one gets its own world.
  engine::World world;
};

TEST_F(RaceScreenTest, TooFewCoinsOpenTheShopAndSendNothingAndAReadyPlayerCannotTakeItBack) {
  engine::GameObject* shopObject = engine::GameObject::Create("Shop");
  auto& shop = shopObject->AddComponent<ShopBehaviour>();
  engine::GameObject* shopPanel = engine::GameObject::Create("ShopPanel");
  shop.gui.Reset(&shopPanel->AddComponent<GUIGroup>());
  // Hidden first, so that the later IsShown check can be met only by the button press.
  shop.gui->Hide();

  OnlineFreeRideRace& race = engine::GameObject::Create("race_400")->AddComponent<OnlineFreeRideRace>();
  engine::GameObject* screen = engine::GameObject::Create("Screen");
  // The rows must be in place before the screen component is added, because its Awake collects
  // them. They get no ready toggle, which the refresh tolerates.
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* row = engine::GameObject::Create("Row");
    row->transform().SetParent(&screen->transform(), false);
    auto& holder = row->AddComponent<PlayerReadyUIHolder>();
    holder.nameText.Reset(&row->AddComponent<engine::Text>());
  }
  auto& ui = screen->AddComponent<OnlineFreeRideRaceUI>();
  ui.readyToggle.Reset(&engine::GameObject::Create("Ready")->AddComponent<engine::Toggle>());
  ui.race.Reset(&race);

  // One coin short of the stake is the largest balance that must still be refused.
  PlayerCoins::SetCoins(race.bet - 1);
  ui.OnRegisterButtonPressed();
  EXPECT_TRUE(shop.gui->IsShown());
  EXPECT_FALSE(race.waitingForEnteringRace);

  // The local player (actor 0 offline) is ready; the other listed player has left the room.
  race.state.AddPlayer(0, true, 0);
  // Nobody in the room has actor number 42, so the name lookup finds no player and the row shows a
  // dash. Being second in the list, this player lands in row 1.
  race.state.AddPlayer(42, false, 1);
  ui.RefreshPlayerReadyUI();
  EXPECT_TRUE(ui.readyToggle->IsOn());
  EXPECT_FALSE(ui.readyToggle->Interactable());
  EXPECT_EQ(ui.playerReadyUIHolders[1]->nameText->text, "-");
  EXPECT_EQ(ui.playerReadyUIHolders[1]->nameText->color, ui.defaultPlayerNameColor);
}

}  // namespace
