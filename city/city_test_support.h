#pragma once
// What the city's tests share: a world on the shipped data with the city's types registered.
#include "city/register_city.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/register_render.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"

class CityTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    engine::RegisterRenderTypes(engine::TypeRegistry::Global());
    RegisterCityTypes(engine::TypeRegistry::Global());
  }
  /// A new active object at a position.
  static engine::GameObject& Make(const char* name, const engine::Vector3& at = {}) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().SetPosition(at);
    return *go;
  }
};
