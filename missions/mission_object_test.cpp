/*
 * Checks the parts that hang under a mission: the spawner that refills itself for each run, and
 * the start zone and map marker that show the double reward. Each test builds an inactive root
 * with a mission, puts the parts under it with Under and then activates the root, so that
 * everything wakes together and the parts can find their mission among their parents. After that
 * the tests start and finish runs, or write saved progress directly, and compare what is shown.
 */
#include "missions/mission_object.h"

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/register_core_services.h"
#include "core/system_language.h"
#include "core/localization_settings.h"
#include "core/text_localization_manager.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/reflect/json.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/text.h"
#include "missions/mission_map_projectable.h"
#include "missions/mission_marker_holder.h"
#include "missions/mission_object_spawner.h"
#include "missions/mission_trigger.h"
#include "missions/register_missions.h"
#include "missions/screens_test_support.h"

namespace {

using engine::GameObject;
using test_missions::PlainMission;

class MissionObjectTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    RegisterCoreServices(engine::TypeRegistry::Global());
    RegisterMissionTypes(engine::TypeRegistry::Global());
    GameData::Load();
    // The zone's name text is compared word for word, so the language is fixed before each test.
    DeviceLanguage::Set(SystemLanguage::English);
  }
  void ResetGame() override { GameData::Unload(); }

  // A mission whose parts are made under it before it wakes, as a scene makes them.
  template <class Part>
  static Part& Under(GameObject& mission, const char* name) {
    // The parent is set before the component is added, so a part already has the mission above it
    // when it wakes and looks for its owner.
    GameObject* go = GameObject::Create(name);
    go->transform().SetParent(&mission.transform(), false);
    return go->AddComponent<Part>();
  }
  // Returns the root switched off; the caller adds the mission and its parts and then activates
  // it.
  static GameObject& MissionObjectRoot(const char* name) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    return *go;
  }

  engine::World world;
};

// A spawner is switched by its mission like any mission object and makes a fresh copy each time
// it comes on, from its template or else its resource path; with neither it makes nothing.
TEST_F(MissionObjectTest, ASpawnerGivesEveryRunOfItsMissionAFreshCopy) {
  engine::Resources::Add(std::type_index(typeid(engine::Prefab)), "Test/crate",
                         engine::Prefab::FromJson(engine::ParseJson(R"({"name": "Crate"})"), "crate"));
  GameObject& root = MissionObjectRoot("SpawnMission");
  auto& m = root.AddComponent<PlainMission>();
  m.missionID = "spawn_mission";
  m.startWithPreloader = m.endWithPreloader = false;
  m.lockAfterComplete = 0;
  auto& fromPath = Under<MissionObjectSpawner>(root, "FromPath");
  fromPath.resourcesPath = "Test/crate";
  // Has neither a template nor a path. It is switched like the others but must make nothing.
  auto& empty = Under<MissionObjectSpawner>(root, "Empty");
  auto& idle = Under<MissionObjectSpawner>(root, "WhileIdle");
  // The opposite phase: this one is on while the mission is idle and off while it runs.
  idle.type = MissionObject::MissionObjectType::DISABLE_OWNED;
  idle.resourcesPath = "Test/crate";
  root.SetActive(true);
  world.Step();
  EXPECT_EQ(fromPath.owner.Get(), &m);
  // Before any run the object of the running phase is off, while the idle one is on and has
  // already made its copy.
  EXPECT_FALSE(fromPath.gameObject().ActiveSelf());
  EXPECT_TRUE(idle.gameObject().ActiveSelf());
  ASSERT_NE(idle.Spawned(), nullptr);

  // Holds the instance id of the latest copy. Run 0 only needs an id above 0; run 1 needs one
  // above that of run 0, which a reused copy would fail.
  int first = 0;
  engine::Ref<engine::GameObject> last;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    m.StartMission();
    world.StepSeconds(0.2f);
    ASSERT_TRUE(m.Started());
    ASSERT_TRUE(fromPath.gameObject().ActiveSelf());
    ASSERT_NE(fromPath.Spawned(), nullptr);
    EXPECT_EQ(fromPath.Spawned()->Name(), "Crate(Clone)");
    EXPECT_EQ(fromPath.Spawned()->transform().Parent(), &fromPath.transform());
    EXPECT_GT(fromPath.Spawned()->GetInstanceID(), first) << "a new copy";
    first = fromPath.Spawned()->GetInstanceID();
    // The spawner clears its own reference when it goes off, so a second one is kept here. It
    // turns false only when the copy itself is destroyed, which the last check of the loop asks
    // for.
    last.Reset(fromPath.Spawned());
    EXPECT_TRUE(empty.gameObject().ActiveSelf());
    EXPECT_EQ(empty.Spawned(), nullptr);
    EXPECT_FALSE(idle.gameObject().ActiveSelf());
    m.FinishMission(MissionResult::CANCEL);
    // Gives the finish time to switch the objects back and the destruction of the copy time to
    // take effect.
    world.StepSeconds(1);
    EXPECT_FALSE(fromPath.gameObject().ActiveSelf());
    EXPECT_FALSE(last) << "the copy went with its run";
  }
}

// The zone's double-reward mark and the map marker's hold follow the mission: offered in its
// chain, not completed, paying double the first time. The zone shows the mission's name in the
// current language and again when the language changes.
TEST_F(MissionObjectTest, TheZoneAndTheMapMarkerShowTheDoubleRewardWhileItIsOnOffer) {
  GameObject* lang = GameObject::Create("Localization");
  lang->AddComponent<LocalizationWizard::TextLocalizationManager>();
  GameObject& previousRoot = MissionObjectRoot("Previous");
  auto& previous = previousRoot.AddComponent<PlainMission>();
  previous.missionID = "previous_mission";
  previousRoot.SetActive(true);
  // Offered from the start, so its start zone is placed on and wakes.
  GameData::SetInt(Mission::CompletedKey("previous_mission"), 1);

  GameObject& root = MissionObjectRoot("Chained");
  auto& m = root.AddComponent<PlainMission>();
  m.missionID = "chained_mission";
  // A text key, not the words themselves: the zone must show "Mission complete!" for it in English
  // and the Russian text after the switch.
  m.uiConfig.name = "mission_complete";
  // Makes this mission depend on the other one, so the saved completion of previous_mission
  // decides whether it is offered.
  m.previousMission = &previous;
  auto& zone = Under<MissionTrigger>(root, "Zone");
  zone.doubleRewardUI = GameObject::Create("Mark");
  zone.missionNameText = &GameObject::Create("Name")->AddComponent<engine::Text>();
  auto& marker = Under<MissionMapProjectable>(root, "Marker");
  // Stands in for the object the map would make, so the projection can be applied by hand to a
  // known holder.
  GameObject* mapObject = GameObject::Create("MapObject");
  auto& holder = mapObject->AddComponent<MissionMarkerHolder>();
  holder.doubleRewardUI = GameObject::Create("MapMark");
  root.SetActive(true);
  world.Step();
  EXPECT_EQ(zone.mission.Get(), &m);
  EXPECT_EQ(marker.mission.Get(), &m);
  EXPECT_EQ(zone.missionNameText->text, "Mission complete!");

  // Only the second row meets all three conditions. Each of the others changes one of them: the
  // previous mission is undone, the double reward is off, or the mission is already completed. So
  // each condition is shown to be enough to hide the mark.
  struct Case {
    const char* what;
    bool previousDone, done, doubleFirst, shown;
  } cases[] = {
      {"previous not completed", false, false, true, false},
      {"on offer", true, false, true, true},
      {"no double reward", true, false, false, false},
      {"completed", true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Progress is written straight to the saved data with no mission run, so the zone and the
    // marker are brought up to date by hand below.
    GameData::SetInt(Mission::CompletedKey("previous_mission"), c.previousDone ? 1 : 0);
    GameData::SetInt(Mission::CompletedKey("chained_mission"), c.done ? 1 : 0);
    m.doubleRewardAtFirstComplete = c.doubleFirst;
    zone.Refresh();
    EXPECT_EQ(zone.doubleRewardUI->ActiveSelf(), c.shown);
    marker.OnApplyProjection(*mapObject);
    EXPECT_EQ(marker.Holder(), &holder);
    // The hold flag and the holder's mark come from the same test and must agree in every row.
    EXPECT_EQ(marker.holdInMap, c.shown);
    EXPECT_EQ(holder.doubleRewardUI->ActiveSelf(), c.shown);
  }

  LocalizationWizard::LocalizationSettings::SetUserLanguage(SystemLanguage::Russian);
  // The zone is not refreshed by hand here: one step after the language change its text must have
  // followed by itself.
  world.Step();
  EXPECT_EQ(zone.missionNameText->text, "Миссия выполнена!");
}

}  // namespace
