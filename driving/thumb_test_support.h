#pragma once
// Set-up shared by the thumb tests, on top of the driving tests' (the test car): the shipped thumb canvas and its templates, a camera, the
// outside thumb controller, a walking player installed as the play-scene driver's, and helpers
// that make thumbs with their fields set before they wake.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/game_data.h"
#include "core/register_core_ui.h"
#include "driving/driving_test_support.h"
#include "driving/interactive_canvas.h"
#include "driving/interactive_thumb.h"
#include "driving/interactive_thumb_controller.h"
#include "driving/play_scene_services.h"
#include "driving/register_driving.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/audio/register_audio.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/register_physics.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/register_render.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/register_widgets.h"

class ThumbTest : public DrivingTest {
 protected:
  /// Layers of the tests' walls: "Default" blocks, nothing else.
  static constexpr int WALL_LAYER = 0;

  void SetUp() override {
    DrivingTest::SetUp();
    auto& r = engine::TypeRegistry::Global();
    engine::RegisterRenderTypes(r);
    engine::RegisterWidgetTypes(r);
    RegisterCoreUiTypes(r);
    GameData::Load();
  }
  void TearDown() override {
    PlaySceneServices::Uninstall();
    DrivingTest::TearDown();
  }
  void ResetGame() override { GameData::Unload(); }

  /// The shipped thumb canvas.
  InteractiveCanvas& MakeCanvas() {
    auto* prefab = engine::Resources::Load<engine::Prefab>("prefabs/thumbs/thumb_canvas");
    EXPECT_NE(prefab, nullptr);
    return *engine::Instantiate(*prefab)->GetComponent<InteractiveCanvas>();
  }
  /// A camera at position looking along +z.
  engine::Camera& MakeCamera(const engine::Vector3& position = {0, 1.5f, -10}) {
    engine::GameObject* go = engine::GameObject::Create("Camera");
    go->transform().SetPosition(position);
    return go->AddComponent<engine::Camera>();
  }
  /// The controller, walls on "Default".
  InteractiveThumbController& MakeController() {
    engine::GameObject* go = engine::GameObject::Create("ThumbController");
    go->SetActive(false);
    auto& c = go->AddComponent<InteractiveThumbController>();
    c.wallLayer = 1 << WALL_LAYER;
    go->SetActive(true);
    return c;
  }
  /// The on-foot player at position, installed as the driver's.
  engine::Transform& MakePlayer(const engine::Vector3& position) {
    engine::GameObject* go = engine::GameObject::Create("Player");
    go->transform().SetPosition(position);
    engine::Ref<engine::Transform> player(&go->transform());
    PlaySceneServices::Install({nullptr, [player] { return player.Get(); }, nullptr});
    return go->transform();
  }
  /// A static box (a wall, or a trigger).
  static engine::BoxCollider& MakeBox(const engine::Vector3& position, const engine::Vector3& size, bool trigger = false,
                                      int layer = WALL_LAYER) {
    engine::GameObject* go = engine::GameObject::Create(trigger ? "Trigger" : "Wall");
    go->SetLayer(layer);
    go->transform().SetPosition(position);
    auto& box = go->AddComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
  }
  /// A thumb of type T on a new object, its fields set by setup before it wakes.
  template <class T>
  T& MakeThumb(const engine::Vector3& position, engine::Transform* parent = nullptr, int layer = 12,
               const std::function<void(T&)>& setup = {}) {
    engine::GameObject* go = engine::GameObject::Create("Thumb" + std::to_string(++thumbCount_));
    go->SetActive(false);
    if (parent) go->transform().SetParent(parent, false);
    go->transform().SetPosition(position);
    go->SetLayer(layer);
    T& thumb = go->AddComponent<T>();
    if (setup) setup(thumb);
    go->SetActive(true);
    return thumb;
  }
  /// A template by its name under prefabs/thumbs.
  static engine::Prefab* Template(const std::string& name) {
    return engine::Resources::Load<engine::Prefab>("prefabs/thumbs/" + name);
  }
  /// Whether the thumb's element exists and is active.
  static bool ElementActive(const InteractiveThumb& thumb) {
    return thumb.ThumbObject() && thumb.ThumbObject()->gameObject().ActiveSelf();
  }

 private:
  int thumbCount_ = 0;
};
