#pragma once
// Set-up shared by the on-foot tests: the shipped player prefab (optionally with component fields
// overridden), flat ground with its top at y = 0, boxes for walls, ramps and steps, and the
// footsteps heard so far.
#include <memory>
#include <string>
#include <vector>

#include "core/register_core.h"
#include "driving/character_motor.h"
#include "driving/driving_test_support.h"
#include "driving/fps_controller.h"
#include "driving/fps_input_controller.h"
#include "driving/player_behaviour.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/character/character_controller.h"
#include "engine/character/register_character.h"
#include "engine/object/transform.h"
#include "engine/render/register_render.h"
#include "engine/testing/test_support.h"
#include "engine/widgets/register_widgets.h"

/// The shipped player standing at `feet`, its components' fields overridden by type first; the
/// prefab made for it is kept in `keep`.
inline engine::GameObject& MakeFpsPlayer(std::vector<std::unique_ptr<engine::Prefab>>& keep,
                                         const engine::Vector3& feet = {0, 0, 0},
                                         const engine::Json& overrides = engine::Json::object()) {
  const auto file = engine::testing::DataPath() / "prefabs" / "player" / "fps_player.json";
  auto base = engine::Prefab::FromFile(file);
  EXPECT_NE(base, nullptr);
  engine::Json json = base->root();
  for (auto& c : json["components"]) {
    const std::string type = c["type"];
    if (overrides.contains(type)) c.update(overrides[type]);
  }
  keep.push_back(engine::Prefab::FromJson(json, file.string()));
  engine::GameObject* go = engine::Instantiate(*keep.back());
  // The prefab's origin is the capsule's centre.
  auto* cc = go->GetComponent<engine::CharacterController>();
  go->transform().SetPosition(feet + engine::Vector3(0, cc->height / 2 - cc->center.y + 0.01f, 0));
  return *go;
}

class PlayerTest : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    auto& r = engine::TypeRegistry::Global();
    engine::RegisterCharacterTypes(r);
    engine::RegisterRenderTypes(r);
    engine::RegisterWidgetTypes(r);
    RegisterCoreTypes(r);
  }

  /// The shipped player standing at `feet`, its components' fields overridden by type first.
  engine::GameObject& MakePlayer(const engine::Vector3& feet = {0, 0, 0},
                                 const engine::Json& overrides = engine::Json::object()) {
    return MakeFpsPlayer(prefabs_, feet, overrides);
  }

  /// A static box of `size` centred at `position`, turned by `euler` degrees.
  static engine::GameObject& MakeBox(const char* name, const engine::Vector3& position, const engine::Vector3& size,
                                     const engine::Vector3& euler = {}, int layer = 0) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetLayer(layer);
    go->transform().SetPosition(position);
    go->transform().SetEulerAngles(euler);
    go->AddComponent<engine::BoxCollider>().size = size;
    return *go;
  }

  /// The height of the player's feet (the controller keeps its skin off the ground).
  static float Feet(const engine::GameObject& player) {
    auto* cc = player.GetComponent<engine::CharacterController>();
    return player.transform().Position().y + cc->center.y - cc->height / 2 - cc->skinWidth;
  }

  /// Footsteps sounding under the player right now.
  static int StepsSounding(const engine::GameObject& player) {
    int n = 0;
    for (auto* source : player.GetComponentsInChildren<engine::AudioSource>())
      for (const auto& shot : source->OneShots())
        n += shot.clip && shot.clip->Name().rfind("footstep_", 0) == 0 && source->isPlaying();
    return n;
  }

 private:
  std::vector<std::unique_ptr<engine::Prefab>> prefabs_;
};
