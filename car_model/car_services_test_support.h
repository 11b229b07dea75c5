#pragma once
// Set-up shared by the tests of the car services (dirt, wash, gas station): the shipped cars on
// real physics over a long floor, a saved-game record on a temporary store.
#include <string>

#include "car_model/car_model_test_support.h"
#include "car_model/car_settings.h"
#include "core/gui_group.h"
#include "core/register_core.h"
#include "core/shop_behaviour.h"
#include "driving/register_driving.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/assets/resources.h"
#include "engine/assets/prefab.h"
#include "engine/audio/register_audio.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/world.h"
#include "engine/widgets/register_widgets.h"
#include "engine/widgets/toggle.h"
#include "ui/register_ui.h"

class CarServicesTest : public CarModelTest {
 protected:
  engine::World world;

  void SetUp() override {
    CarModelTest::SetUp();
    engine::RegisterPhysicsTypes(engine::TypeRegistry::Global());
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
    RegisterCoreTypes(engine::TypeRegistry::Global());
    RegisterUiTypes(engine::TypeRegistry::Global());
    RegisterDrivingTypes(engine::TypeRegistry::Global());
    GameData::Load();
    world.settings().frameTime = world.settings().fixedDeltaTime;
  }

  /// A floor of the named ground material ("Grass", "Asphalt") along +z from the origin.
  engine::BoxCollider& Floor(const std::string& material = "Asphalt") {
    engine::GameObject* go = engine::GameObject::Create("Floor");
    go->transform().SetPosition({0, -0.5f, 900});
    auto& box = go->AddComponent<engine::BoxCollider>();
    box.size = {60, 1, 2000};
    box.sharedMaterial = engine::Resources::Load<engine::PhysicMaterial>("VexaAssets/PhysicMaterials/" + material);
    return box;
  }

  /// A shipped car as a spawner makes it, settled for a second; with playerIn the player sits in it.
  Vexa_CarControllerV3& Car(const char* id = "car_priora", bool playerIn = true, engine::Vector3 at = {0, 0.45f, 0}) {
    const CarState* entry = CarSettings::FindCarById(id);
    EXPECT_NE(entry, nullptr);
    engine::GameObject* car = entry->InstantiateGameModel(at, engine::Quaternion::identity, nullptr);
    if (playerIn) car->GetComponent<Vexa_EnterExitCar>()->Enter(nullptr);
    world.StepSeconds(1);  // settled on its wheels
    return *car->GetComponent<Vexa_CarControllerV3>();
  }

  /// A shipped service building (a prefab under prefabs/services) at the origin.
  engine::GameObject& Service(const char* name) {
    auto* prefab = engine::Resources::Load<engine::Prefab>(std::string("prefabs/services/") + name);
    EXPECT_NE(prefab, nullptr);
    return *engine::Instantiate(*prefab, engine::Vector3::zero, engine::Quaternion::identity);
  }

  /// The scene's shop with its coins and blueprints tabs, closed.
  struct Shop {
    GUIGroup* gui;
    engine::Toggle* coins;
    engine::Toggle* blueprints;
  };
  static Shop MakeShop() {
    engine::GameObject* go = engine::GameObject::Create("Shop");
    go->SetActive(false);
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    panel->transform().SetParent(&go->transform(), false);
    auto& gui = panel->AddComponent<GUIGroup>();
    auto& shop = go->AddComponent<ShopBehaviour>();
    shop.gui = &gui;
    shop.coinsTabToggle = &engine::GameObject::Create("CoinsTab")->AddComponent<engine::Toggle>();
    shop.blueprintsTabToggle = &engine::GameObject::Create("BlueprintsTab")->AddComponent<engine::Toggle>();
    shop.coinsTabToggle->SetIsOnWithoutNotify(false);
    shop.blueprintsTabToggle->SetIsOnWithoutNotify(false);
    go->SetActive(true);
    gui.SetVisibleInsant(false);
    return {&gui, shop.coinsTabToggle.Get(), shop.blueprintsTabToggle.Get()};
  }

  /// Holds the car at a forward speed (m/s) for the given seconds of game time.
  void Roll(Vexa_CarControllerV3& car, float metresPerSecond, float seconds) {
    for (float t = 0; t < seconds; t += world.settings().fixedDeltaTime) {
      // Gravity and the springs keep the vertical speed.
      engine::Vector3 v = car.transform().Forward() * metresPerSecond;
      v.y = car.rigid->Velocity().y;
      car.rigid->SetVelocity(v);
      world.Step();
    }
  }
};
