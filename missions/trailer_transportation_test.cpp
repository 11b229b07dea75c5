#include "missions/trailer_transportation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "car_model/car_settings.h"
#include "car_model/register_car_model.h"
#include "city/register_city.h"
#include "city/trailer.h"
#include "city/trailer_connection.h"
#include "city/trailer_interactive_thumb.h"
#include "core/game_data.h"
#include "core/global_events.h"
#include "core/player_coins.h"
#include "core/register_core.h"
#include "driving/register_driving.h"
#include "engine/assets/prefab.h"
#include "engine/audio/register_audio.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/json.h"
#include "engine/render/register_render.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/register_widgets.h"
#include "missions/mission_manager.h"
#include "missions/mission_scene_services.h"
#include "missions/mission_trigger.h"
#include "missions/register_missions.h"
#include "ownership/register_ownership.h"
#include "ui/camera_target_manager.h"
#include "ui/camera_target_v2.h"
#include "ui/register_ui.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The mission as the city places it: the trailer (with its button) and the end trigger below
// the mission object, the player's car with a hitch 2.6 m behind its origin.
class TrailerTransportationTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    auto& r = engine::TypeRegistry::Global();
    engine::RegisterPhysicsTypes(r);
    engine::RegisterAudioTypes(r);
    engine::RegisterRenderTypes(r);
    engine::RegisterWidgetTypes(r);
    RegisterCoreTypes(r);
    RegisterUiTypes(r);
    RegisterCarModelTypes(r);
    RegisterDrivingTypes(r);
    RegisterCityTypes(r);
    RegisterOwnershipTypes(r);
    RegisterMissionTypes(r);
    GameData::Load();

    car = CarSettings::FindCarById("car_priora")->InstantiateGameModel({0, 0, 20}, {}, nullptr);
    GameObject* hitchObject = GameObject::Create("Hitch");
    hitchObject->transform().SetParent(&car->transform(), false);
    hitchObject->transform().SetLocalPosition({0, 0, -2.6f});
    hitch = &hitchObject->AddComponent<TrailerConnection>();
    MissionSceneServices::Hooks hooks;
    hooks.currentCar = [this] { return CarManagerCar(*car); };
    MissionSceneServices::Install(std::move(hooks));

    GameObject::Create("Targets")->AddComponent<CameraTargetManager>();
    markerPrefab = engine::Prefab::FromJson(
        engine::ParseJson(R"({"name": "MapTarget", "components": [{"type": "MapProjectable"}]})"), "map_target");

    GameObject* go = GameObject::Create("TrailerTransport");
    go->SetActive(false);
    go->transform().SetPosition({100, 0, 0});
    trailer = &MakeTrailer(go->transform(), {100, 0.5f, 5});
    GameObject* end = GameObject::Create("EndTrigger");
    end->transform().SetParent(&go->transform(), false);
    end->transform().SetLocalPosition({0, 0, 200});
    end->AddComponent<engine::BoxCollider>().isTrigger = true;
    end->AddComponent<MissionTrigger>().type = MissionTrigger::Type::FINISH;
    mission = &go->AddComponent<TrailerTransportation>();
    mission->missionID = "trailer_transport";
    mission->startWithPreloader = mission->endWithPreloader = false;
    mission->moveMissionPlaceFirst = false;
    mission->instantiateCarForMission = false;
    mission->lockAfterComplete = mission->lockAfterFailure = 1;
    mission->percentChance = 0;
    mission->doubleRewardAtFirstComplete = false;
    mission->trailer = trailer;
    mission->endTrigger = &end->transform();
    mission->trailerTargetTextId = "target_trailer";
    mission->destinationTargetTextId = "target_destination";
    mission->targetPrefab = markerPrefab.get();
    go->SetActive(true);
    GameObject::Create("MissionManager")->AddComponent<MissionManager>().missions = {mission};
    trailer->onConnectionStateChanged.Subscribe([this](Trailer*, bool on) { changes.push_back(on); });
    GlobalEvents::onMissionEnd.Subscribe([this](BaseMission*, MissionResult r) { ends.push_back(r); });
    world.StepSeconds(0.2f);
  }
  void TearDown() override {
    MissionSceneServices::Uninstall();
    ResetFixture::TearDown();
  }
  void ResetGame() override { GameData::Unload(); }

  // A trailer of 400 kg whose origin is its hitch eye, its button 1 m back.
  static Trailer& MakeTrailer(engine::Transform& parent, const Vector3& at) {
    GameObject* root = GameObject::Create("Trailer");
    root->SetActive(false);
    root->transform().SetParent(&parent, false);
    root->transform().SetPosition(at);
    auto& box = root->AddComponent<engine::BoxCollider>();
    box.center = {0, 0.7f, -3};
    box.size = {1.8f, 0.8f, 4};
    auto& body = root->AddComponent<engine::Rigidbody>();
    body.mass = 400;
    body.isKinematic = true;
    root->AddComponent<engine::ConfigurableJoint>();
    GameObject* thumb = GameObject::Create("TrailerThumb");
    thumb->transform().SetParent(&root->transform(), false);
    thumb->transform().SetLocalPosition({0, 1.5f, -1});
    thumb->AddComponent<TrailerInteractiveThumb>();
    auto& trailer = root->AddComponent<Trailer>();
    root->SetActive(true);
    return trailer;
  }

  void Start() {
    mission->StartMission();
    world.StepSeconds(0.5f);
  }
  engine::Transform* Target() const { return mission->camTarget() ? mission->camTarget()->target.Get() : nullptr; }
  bool HasMapMarker(engine::Transform& target) const {
    for (const auto& t : mission->mapTargets)
      if (t.target.Get() == &target && t.marker) return true;
    return false;
  }

  engine::World world;
  std::unique_ptr<engine::Prefab> markerPrefab;
  GameObject* car = nullptr;
  TrailerConnection* hitch = nullptr;
  Trailer* trailer = nullptr;
  TrailerTransportation* mission = nullptr;
  std::vector<bool> changes;
  std::vector<MissionResult> ends;
};

// Standing between runs: at its place, kinematic, its button hidden, the end trigger not shown.
// A start makes the body dynamic, shows the button and targets it (with a map marker); hitching
// shows and targets the end trigger, unhitching hides it and targets the button again.
TEST_F(TrailerTransportationTest, TheTargetFollowsTheHitch) {
  engine::Transform& button = mission->thumb->transform();
  EXPECT_EQ(mission->originTrailerPos, Vector3(100, 0.5f, 5));
  EXPECT_EQ(mission->trailerRIg.Get(), trailer->GetComponent<engine::Rigidbody>());
  EXPECT_FALSE(button.gameObject().ActiveSelf());
  EXPECT_TRUE(mission->trailerRIg->isKinematic);
  EXPECT_EQ(mission->GetReward(), 1000);
  EXPECT_FLOAT_EQ(mission->trailerRIg->mass, 400);  // its own mass until first unhitched

  Start();
  ASSERT_TRUE(mission->Started());
  EXPECT_FALSE(mission->trailerRIg->isKinematic);
  EXPECT_TRUE(button.gameObject().ActiveSelf());
  EXPECT_FALSE(mission->endTrigger->gameObject().ActiveSelf());
  EXPECT_EQ(Target(), &button);
  EXPECT_TRUE(mission->camTarget()->DisplayPreview);
  EXPECT_TRUE(HasMapMarker(button));

  const struct {
    bool hitched;
    engine::Transform* target;
  } steps[] = {{true, mission->endTrigger.Get()}, {false, &button}, {true, mission->endTrigger.Get()}};
  for (const auto& s : steps) {
    if (s.hitched)
      hitch->Connect(*trailer);
    else
      hitch->Disconnect();
    world.StepSeconds(0.5f);
    SCOPED_TRACE(s.hitched ? "hitched" : "unhitched");
    EXPECT_EQ(mission->endTrigger->gameObject().ActiveSelf(), s.hitched);
    EXPECT_EQ(Target(), s.target);
    EXPECT_EQ(mission->camTargets.size(), 1u);
    ASSERT_EQ(mission->mapTargets.size(), 1u);
    EXPECT_TRUE(HasMapMarker(*s.target));
  }
}

// The end trigger's success with the trailer hitched: the end unhitches it below the mission
// without targeting the button again (the connection event of that unhitching comes after the
// finish cleared the targets); the trailer is then hidden at its first pose, no marker left, and
// the reset brings it back kinematic with its button hidden.
TEST_F(TrailerTransportationTest, TheEndUnhitchesBelowTheMissionAndPutsTheTrailerBack) {
  const std::int32_t coins = PlayerCoins::Coins();
  Start();
  hitch->Connect(*trailer);
  world.StepSeconds(0.5f);
  mission->FinishMission(MissionResult::SUCCESS);
  world.StepSeconds(1.5f);
  EXPECT_EQ(ends, std::vector<MissionResult>{MissionResult::SUCCESS});
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  EXPECT_FALSE(hitch->IsTrailerConnected());
  EXPECT_EQ(trailer->transform().Parent(), &mission->transform());
  EXPECT_EQ(PlayerCoins::Coins() - coins, 1000);
  // Locked: hidden, back at its first place, no target anywhere.
  EXPECT_FALSE(trailer->gameObject().ActiveSelf());
  EXPECT_EQ(trailer->transform().Position(), Vector3(100, 0.5f, 5));
  EXPECT_EQ(mission->camTarget(), nullptr);
  EXPECT_TRUE(mission->mapTargets.empty());
  EXPECT_EQ(CameraTargetManager::FindTarget(mission->thumb->transform()), nullptr);
  EXPECT_EQ(CameraTargetManager::FindTarget(*mission->endTrigger), nullptr);

  mission->ForceReset();
  world.StepSeconds(0.5f);
  EXPECT_TRUE(trailer->gameObject().ActiveSelf());
  EXPECT_TRUE(mission->trailerRIg->isKinematic);
  EXPECT_FALSE(mission->thumb->gameObject().ActiveSelf());
  // Unhitched once, it stands with five times its mass until it is hitched again.
  EXPECT_FLOAT_EQ(mission->trailerRIg->mass, 2000);
}

// The timer runs out with the trailer standing: the run fails and nothing is unhitched.
TEST_F(TrailerTransportationTest, TheTimerFailsARunWithTheTrailerUnhitched) {
  mission->missionTime = 2;
  Start();
  world.StepSeconds(2.5f);
  EXPECT_EQ(ends, std::vector<MissionResult>{MissionResult::FAILURE});
  EXPECT_TRUE(changes.empty());
  EXPECT_FALSE(trailer->gameObject().ActiveSelf());
  EXPECT_EQ(trailer->transform().Position(), Vector3(100, 0.5f, 5));
  // A hitch after the end is not the mission's: the end trigger stays hidden.
  mission->ForceReset();
  world.StepSeconds(0.2f);
  hitch->Connect(*trailer);
  world.StepSeconds(0.2f);
  EXPECT_FALSE(mission->endTrigger->gameObject().ActiveSelf());
  EXPECT_EQ(mission->camTarget(), nullptr);
}

}  // namespace
