#include "core/scenes/drowning_controller.h"

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/global_events.h"
#include "core/gui_group.h"
#include "core/scenes/drowning_trigger.h"
#include "core/scenes/drowning_ui.h"
#include "core/scenes/game_controller.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/physics_test_scene.h"
#include "engine/testing/reset_fixture.h"

namespace {

using engine::GameObject;

constexpr int kCarLayer = 8;
constexpr int kPlayerLayer = 9;

GUIGroup& Panel(const char* name) {
  auto& panel = GameObject::Create(name)->AddComponent<GUIGroup>();
  panel.fade = false;
  panel.gameObject().SetActive(false);
  return panel;
}

// A lake: the under-water volume from y -6 to -1, the surface volume from -1 to 1.
struct Lake {
  DrowningController* controller = nullptr;
  GUIGroup* deathScreen = nullptr;
  GUIGroup* warning = nullptr;

  Lake() {
    GameObject* root = GameObject::Create("Lake");
    root->SetActive(false);
    controller = &root->AddComponent<DrowningController>();
    controller->playerLayer = 1 << kPlayerLayer;
    controller->carLayer = 1 << kCarLayer;
    deathScreen = &Panel("DeathScreen");
    controller->drownedUI = deathScreen;
    Volume(*root, "UnderWater", DrowningTrigger::Type::UnderWater, -3.5f, 5);
    Volume(*root, "Surface", DrowningTrigger::Type::Surface, 0, 2);
    root->SetActive(true);
    warning = &Panel("Warning");
    GameObject* ui = GameObject::Create("DrowningUI");
    ui->SetActive(false);
    ui->AddComponent<DrowningUI>().ui = warning;
    ui->SetActive(true);
  }
  static void Volume(GameObject& root, const char* name, DrowningTrigger::Type type, float y, float height) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetParent(&root.transform(), false);
    go->transform().SetPosition({0, y, 0});
    go->AddComponent<engine::BoxCollider>().size = {20, height, 20};
    go->AddComponent<DrowningTrigger>().type = type;
  }
};

// A body moved by hand: a kinematic sphere (the walking player) or a car of several colliders.
engine::Rigidbody& Walker() {
  GameObject* go = GameObject::Create("Player");
  go->SetLayer(kPlayerLayer);
  go->transform().SetPosition({50, 5, 0});
  go->AddComponent<engine::SphereCollider>().radius = 0.4f;
  auto& body = go->AddComponent<engine::Rigidbody>();
  body.isKinematic = true;
  return body;
}

engine::Rigidbody& CarBody() {
  engine::testing::Car car = engine::testing::MakeCar({50, 5, 0});
  car.body->isKinematic = true;
  car.body->gameObject().SetLayer(kCarLayer);
  GameObject* roof = GameObject::Create("Roof");
  roof->SetLayer(kCarLayer);
  roof->transform().SetParent(&car.body->transform(), false);
  roof->transform().SetLocalPosition({0, 1, 0});
  roof->AddComponent<engine::BoxCollider>().size = {1.6f, 0.4f, 2};
  return *car.body;
}

class DrowningTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    engine::RegisterPhysicsTypes(engine::TypeRegistry::Global());
    GameData::Load();
    GlobalEvents::onPlayerDrowned.Subscribe([this] { ++drowned; });
    DrowningController::onPlayerDrowningStateChanged.Subscribe([this](bool d, DrowningController*) { states.push_back(d); });
  }
  void ResetGame() override { GameData::Unload(); }
  void Move(engine::Rigidbody& body, float y) {
    body.transform().SetPosition({0, y, 0});
    world.StepSeconds(0.1f);
  }
  engine::World world;
  int drowned = 0;
  std::vector<bool> states;
};

TEST_F(DrowningTest, SurfacingJustInTimeResetsAndGoingUnderAgainNeedsTheFullTime) {
  Lake lake;
  engine::Rigidbody& player = Walker();
  world.StepSeconds(0.1f);

  Move(player, -4);  // under water (the move's own step counts)
  EXPECT_TRUE(lake.controller->IsPlayerDrowning());
  EXPECT_TRUE(lake.warning->IsShown());
  world.StepSeconds(4.8f);
  EXPECT_NEAR(lake.controller->DrowningTimer, 4.9f, 0.05f);
  Move(player, 0);  // at the surface at 4.9 s
  EXPECT_FALSE(lake.controller->IsPlayerDrowning());
  EXPECT_EQ(lake.controller->DrowningTimer, 0);
  EXPECT_FALSE(lake.warning->IsShown());
  world.StepSeconds(1);
  EXPECT_EQ(drowned, 0);

  Move(player, -4);
  world.StepSeconds(4.8f);
  EXPECT_EQ(drowned, 0);
  EXPECT_FALSE(lake.deathScreen->IsShown());
  world.StepSeconds(0.15f);
  EXPECT_EQ(drowned, 1);
  EXPECT_TRUE(lake.controller->IsPlayerDrowned);
  EXPECT_TRUE(lake.deathScreen->IsShown());
  world.StepSeconds(3);
  EXPECT_EQ(drowned, 1);  // once
  EXPECT_EQ(engine::AudioListener::volume(), 0);  // faded out, never below 0
  // Under; up: into the surface, out of the water; down: out of the surface, under.
  EXPECT_EQ(states, (std::vector<bool>{true, false, false, false, true}));

  // Deactivating the controller's object resets it: full volume, no death screen.
  lake.controller->gameObject().SetActive(false);
  lake.controller->gameObject().SetActive(true);
  EXPECT_EQ(engine::AudioListener::volume(), 1);
  EXPECT_FALSE(lake.deathScreen->IsShown());
  EXPECT_FALSE(lake.controller->IsPlayerDrowned);
  EXPECT_FALSE(lake.controller->IsPlayerUnderWater);
  EXPECT_FALSE(lake.warning->IsShown());  // the reset ends the drowning for the warning too
  EXPECT_EQ(states.back(), false);
}

// Only the body the player is in counts: a parked car in the water while the player walks,
// or the walking player's collider while the player sits in a car, start nothing.
TEST_F(DrowningTest, OnlyTheBodyThePlayerIsInCounts) {
  struct Case {
    const char* name;
    bool playerInCar;
    bool sinkCar;
    bool drowns;
  };
  for (const Case& c : {Case{"empty car sinks", false, true, false}, Case{"walker sinks, player in a car", true, false, false},
                        Case{"car sinks with the player in it", true, true, true},
                        Case{"walker sinks", false, false, true}}) {
    engine::World caseWorld;
    drowned = 0;
    GlobalEvents::onPlayerDrowned.Subscribe([this] { ++drowned; });
    GameObject* driver = GameObject::Create("GameController");
    driver->AddComponent<GameController>();
    Lake lake;
    engine::Rigidbody& player = Walker();
    engine::Rigidbody& car = CarBody();
    auto& enterExit = car.gameObject().AddComponent<Vexa_EnterExitCar>();
    caseWorld.StepSeconds(0.1f);  // the driver's start: no garage here, so on foot
    if (c.playerInCar) GlobalEvents::OnPlayerInCarStateChanged(true, &enterExit);
    ASSERT_EQ(GameController::Instance()->IsPlayerInCar(), c.playerInCar) << c.name;
    engine::Rigidbody& sinking = c.sinkCar ? car : player;
    sinking.transform().SetPosition({0, -4, 0});
    caseWorld.StepSeconds(5.5f);
    EXPECT_EQ(lake.controller->IsPlayerDrowning() || lake.controller->IsPlayerDrowned, c.drowns) << c.name;
    EXPECT_EQ(drowned, c.drowns ? 1 : 0) << c.name;
  }
}

// A car's colliders cross the surface one by one; the car still counts once, so the surface
// volume reports it at its first collider in and its last out.
TEST_F(DrowningTest, ACarCountsOnceAsItsCollidersCrossTheSurface) {
  GameObject* driver = GameObject::Create("GameController");
  driver->AddComponent<GameController>();
  Lake lake;
  engine::Rigidbody& car = CarBody();
  auto& enterExit = car.gameObject().AddComponent<Vexa_EnterExitCar>();
  world.StepSeconds(0.1f);
  GlobalEvents::OnPlayerInCarStateChanged(true, &enterExit);
  // Sink slowly from above the surface volume to the bottom: body and roof enter and leave
  // the volumes at different moments.
  for (float y = 2.5f; y >= -4.5f; y -= 0.1f) {
    car.transform().SetPosition({0, y, 0});
    world.StepSeconds(0.02f);
  }
  // In the surface volume, then under water (entered), then out of the surface (left once).
  EXPECT_EQ(states, (std::vector<bool>{false, false, true}));
}

}  // namespace
