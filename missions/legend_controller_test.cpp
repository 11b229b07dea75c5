/*
 * Checks the legend's icon rule over a table of cases: both modes, with completed, open, empty and
 * destroyed missions. The icons and the legend are built while the legend's holder is inactive,
 * and switching the holder on runs the code under test once for the whole table.
 */
#include "missions/legend_controller.h"

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "missions/mission.h"
#include "missions/test_drive_mission.h"

namespace {

class LegendControllerTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    GameData::Load();
  }
  void ResetGame() override { GameData::Unload(); }
  // A mission that never wakes: only its id and stored completion count here.
  Mission* MakeMission(const std::string& id) {
    engine::GameObject* go = engine::GameObject::Create(id);
    // Switched off before the component is added, so the mission's own start-up code does not run.
    go->SetActive(false);
    auto& m = go->AddComponent<TestDriveMission>();
    m.missionID = id;
    return &m;
  }
  engine::World world;
};

TEST_F(LegendControllerTest, IconsFollowTheCompletionOfTheirMissions) {
  using Mode = LegendController::MissionLegendIcon::Mode;
  Mission* done = MakeMission("race_done");
  Mission* open = MakeMission("race_open");
  GameData::SetInt(Mission::CompletedKey("race_done"), 1);
  engine::GameObject* gone = engine::GameObject::Create("Gone");
  engine::Ref<Mission> missing(&gone->AddComponent<TestDriveMission>());
  // Leaves `missing` as a reference to a destroyed mission, which the legend has to skip.
  engine::DestroyImmediate(gone);
  struct Case {
    Mode mode;
    std::vector<Mission*> missions;
    bool withMissing;
    bool active;
  } cases[] = {
      {Mode::ENABLE_ON_COMPLETE, {done}, false, true},       {Mode::ENABLE_ON_COMPLETE, {done, open}, false, false},
      {Mode::DISABLE_ON_COMPLETE, {done}, false, false},     {Mode::DISABLE_ON_COMPLETE, {open}, false, true},
      {Mode::ENABLE_ON_COMPLETE, {}, false, true},           {Mode::ENABLE_ON_COMPLETE, {done}, true, true},
  };
  engine::GameObject* holder = engine::GameObject::Create("Legend");
  // Inactive until the icon list is complete, because OnEnable reads the list.
  holder->SetActive(false);
  auto& legend = holder->AddComponent<LegendController>();
  std::vector<engine::GameObject*> icons;
  for (const Case& c : cases) {
    LegendController::MissionLegendIcon entry;
    icons.push_back(engine::GameObject::Create("Icon"));
    // Starts in the opposite of the expected state, so a case passes only if the legend really
    // switched the icon.
    icons.back()->SetActive(!c.active);
    entry.icon = icons.back();
    entry.mode = c.mode;
    for (Mission* m : c.missions) entry.missions.emplace_back(m);
    if (c.withMissing) entry.missions.push_back(missing);
    legend.icons.push_back(entry);
  }
  holder->SetActive(true);
  for (std::size_t i = 0; i < icons.size(); ++i) EXPECT_EQ(icons[i]->ActiveSelf(), cases[i].active) << i;
}

}  // namespace
