#pragma once
// Set-up shared by the ownership tests: every type registered, a saved-game record on a
// temporary store, and a play scene built in code from real triggers: garages with a door and
// places in a row, the highlight, the marker manager, and the shipped car prefabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "car_model/car_settings.h"
#include "car_model/car_state_holder.h"
#include "car_model/register_car_model.h"
#include "city/register_city.h"
#include "core/game_data.h"
#include "core/global_events.h"
#include "core/highlight_controller.h"
#include "core/register_core.h"
#include "driving/play_scene_services.h"
#include "driving/register_driving.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/audio/register_audio.h"
#include "engine/net/register_net.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/register_render.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/register_widgets.h"
#include "ownership/car_manager_v2.h"
#include "ownership/garage.h"
#include "ownership/garage_door.h"
#include "ownership/garage_place.h"
#include "ownership/register_ownership.h"
#include "ui/camera_target_manager.h"
#include "ui/register_ui.h"

class OwnershipTest : public engine::testing::ResetFixture {
 protected:
  static constexpr int CAR_LAYER = 8;
  static constexpr int PLAYER_LAYER = 9;
  /// Places of a garage stand this far apart along x; their triggers are 2.8 m wide, so a car
  /// halfway between two stands in both.
  static constexpr float PLACE_SPACING = 3;

  void SetUp() override {
    ResetFixture::SetUp();
    auto& r = engine::TypeRegistry::Global();
    engine::RegisterRenderTypes(r);
    engine::RegisterPhysicsTypes(r);
    engine::RegisterAudioTypes(r);
    engine::RegisterNetTypes(r);
    engine::RegisterWidgetTypes(r);
    RegisterCoreTypes(r);
    RegisterUiTypes(r);
    RegisterDrivingTypes(r);
    RegisterCarModelTypes(r);
    RegisterCityTypes(r);
    RegisterOwnershipTypes(r);
    GameData::Load();
    world.settings().frameTime = world.settings().fixedDeltaTime;
    Ground();
  }
  void ResetGame() override {
    GameData::Unload();
    PlaySceneServices::Uninstall();
  }

  /// A garage at `at` with `places` places in a row along x (ids "1", "2", ...), a door that
  /// takes 0.5 s, a zone 12 m deep that counts the player's layer, and a spawn place.
  Garage& MakeGarage(const std::string& id, int price, int places, const engine::Vector3& at = {},
                     bool showCarsAlways = false) {
    engine::GameObject* go = engine::GameObject::Create(id);
    go->SetActive(false);
    go->transform().SetPosition(at);
    auto& zone = go->AddComponent<engine::BoxCollider>();
    zone.size = {places * PLACE_SPACING + 4, 4, 12};
    zone.center = {0, 2, 0};
    zone.isTrigger = true;
    auto& garage = go->AddComponent<Garage>();
    garage.id = id;
    garage.price = price;
    garage.mask = engine::LayerMask(1 << PLAYER_LAYER);
    garage.showCarsAlways = showCarsAlways;
    garage.freePlaceTextId = "free_place";
    engine::GameObject* door = Child(*go, "Door", {0, 0, 6});
    auto& garageDoor = door->AddComponent<GarageDoor>();
    garageDoor.time = 0.5f;
    garageDoor.moveOnInteract = true;
    garageDoor.targetLocalPosition = {0, 3, 6};
    garage.door = &garageDoor;
    garage.playerSpawnPlace = &Child(*go, "Spawn", {0, 0, -4})->transform();
    for (int i = 0; i < places; ++i) {
      const float x = (i - (places - 1) / 2.0f) * PLACE_SPACING;
      engine::GameObject* p = Child(*go, "Place" + std::to_string(i + 1), {x, 0, 0});
      auto& box = p->AddComponent<engine::BoxCollider>();
      box.size = {2.8f, 2, 5};
      box.center = {0, 1, 0};
      box.isTrigger = true;
      auto& place = p->AddComponent<GaragePlace>();
      place.placeId = std::to_string(i + 1);
      place.carLayer = engine::LayerMask(1 << CAR_LAYER);
      garage.Places.emplace_back(&place);
    }
    go->SetActive(true);
    return garage;
  }

  /// The scene's highlight and marker manager.
  void MakeSceneServices() {
    engine::GameObject* highlight = engine::GameObject::Create("Highlight");
    engine::GameObject* marker = Child(*highlight, "Marker", {});
    marker->SetActive(false);
    highlight->AddComponent<HighlightController>().highlightPlace = marker;
    engine::GameObject::Create("Targets")->AddComponent<CameraTargetManager>();
  }

  /// The car manager, made after the garages (it finds them when it wakes).
  CarManagerV2& MakeManager() {
    return engine::GameObject::Create("CarManager")->AddComponent<CarManagerV2>();
  }

  /// A player on foot: a kinematic body of two colliders on the player's layer.
  engine::GameObject& MakePlayer(const engine::Vector3& at) {
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->SetLayer(PLAYER_LAYER);
    player->transform().SetPosition(at);
    player->AddComponent<engine::BoxCollider>().size = {0.6f, 1, 0.6f};
    engine::GameObject* head = Child(*player, "Head", {0, 0.8f, 0});
    head->SetLayer(PLAYER_LAYER);
    head->AddComponent<engine::BoxCollider>().size = {0.3f, 0.3f, 0.3f};
    auto& body = player->AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    return *player;
  }

  static void Own(const std::string& carId) { CarSettings::FindCarById(carId)->SetAvailable(true); }
  static std::string Stored(const std::string& key) { return GameData::GetString(key, GaragePlace::CAR_NONE); }

  /// The player gets into / out of the car, as the driver announces it.
  static void GetIn(engine::GameObject& car) {
    auto* enterExit = car.GetComponent<Vexa_EnterExitCar>();
    ASSERT_NE(enterExit, nullptr);
    enterExit->isPlayerIn = true;
    GlobalEvents::OnPlayerInCarStateChanged(true, enterExit);
  }
  static void GetOut(engine::GameObject& car) {
    auto* enterExit = car.GetComponent<Vexa_EnterExitCar>();
    enterExit->isPlayerIn = false;
    GlobalEvents::OnPlayerInCarStateChanged(false, enterExit);
  }
  /// Puts the object at x, z and lets physics report what it entered and left.
  void MoveTo(engine::GameObject& object, float x, float z) {
    object.transform().SetPositionAndRotation({x, 0.05f, z}, engine::Quaternion::identity);
    world.StepFrames(3);
  }

  static engine::GameObject* Child(engine::GameObject& parent, const std::string& name, const engine::Vector3& local) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().SetParent(&parent.transform(), false);
    go->transform().SetLocalPosition(local);
    return go;
  }
  static void Ground() {
    engine::GameObject* go = engine::GameObject::Create("Ground");
    go->transform().SetPosition({0, -0.5f, 0});
    go->AddComponent<engine::BoxCollider>().size = {400, 1, 400};
  }

  engine::World world;
};
