#pragma once
// Set-up shared by the weapon tests: the driving test world (physics, one step per frame, the
// shipped data), the city's and core's types, a camera at the origin looking along +z, and the
// shipped weapon templates taken as the game takes them.
#include <gtest/gtest.h>

#include "city/bullet.h"
#include "city/firearm_weapon.h"
#include "city/register_city.h"
#include "city/weapon_meele.h"
#include "core/game_data.h"
#include "core/global_audio_system.h"
#include "core/hittable.h"
#include "core/prefab_pool.h"
#include "core/register_core_services.h"
#include "driving/driving_test_support.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/register_render.h"
#include "engine/widgets/register_widgets.h"

/// Something weapons can hit; counts its hits.
class HitCounter : public engine::Behaviour, public Hittable {
 public:
  void Hit(engine::Component* weapon, engine::GameObject* hitter) override {
    ++hits;
    lastWeapon = weapon;
    lastHitter = hitter;
  }
  int hits = 0;
  engine::Component* lastWeapon = nullptr;
  engine::GameObject* lastHitter = nullptr;
};

class WeaponTest : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    engine::RegisterRenderTypes(engine::TypeRegistry::Global());
    engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
    RegisterCoreServices(engine::TypeRegistry::Global());
    RegisterCityTypes(engine::TypeRegistry::Global());
    engine::GameObject* view = engine::GameObject::Create("Camera");
    view->AddComponent<engine::Camera>();
    camera = &view->transform();
  }
  void TearDown() override {
    WeaponHooks::Uninstall();
    DrivingTest::TearDown();
  }
  void ResetGame() override { GameData::Unload(); }

  /// A pooled copy of a shipped weapon template ("pistol", "bat").
  template <class T>
  T& TakeWeapon(const char* name) {
    engine::Prefab* prefab = engine::Resources::Load<engine::Prefab>(std::string("prefabs/weapons/") + name);
    EXPECT_NE(prefab, nullptr);
    engine::GameObject* copy = PrefabPool::InstantiatePooledObj(prefab);
    T* weapon = copy ? copy->GetComponent<T>() : nullptr;
    EXPECT_NE(weapon, nullptr);
    return *weapon;
  }

  static engine::Prefab* Template(const char* path) { return engine::Resources::Load<engine::Prefab>(path); }

  /// The pooled copies of a template, active or idle.
  static std::vector<PrefabPool::PooledObject> CopiesOf(const engine::Prefab* prefab) {
    auto it = PrefabPool::Entries().find(prefab->GetInstanceID());
    return it == PrefabPool::Entries().end() ? std::vector<PrefabPool::PooledObject>{} : it->second;
  }

  /// How many copies of a template are in use.
  static int ActiveCopies(const engine::Prefab* prefab) {
    int n = 0;
    for (const auto& copy : CopiesOf(prefab)) n += copy.obj && copy.obj->ActiveSelf();
    return n;
  }

  /// Whether the source still sounds a one-shot of the clip.
  static bool Sounds(const engine::AudioSource* source, const engine::AudioClip* clip) {
    if (!source || !clip) return false;
    for (const auto& shot : source->OneShots())
      if (shot.clip == clip) return true;
    return false;
  }

  /// A static box of `size` centred at `position`, on the default layer.
  static engine::GameObject& Wall(const engine::Vector3& position, const engine::Vector3& size = {4, 4, 0.2f}) {
    engine::GameObject* go = engine::GameObject::Create("Wall");
    go->transform().SetPosition(position);
    go->AddComponent<engine::BoxCollider>().size = size;
    return *go;
  }

  engine::Transform* camera = nullptr;
};
