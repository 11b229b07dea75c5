// A walking player among 100 parked cars of six thumbs each: the cost of one frame of the thumb
// controller (ranges, shared wall checks with their cache, showing and hiding) and the thumb
// canvas (element placement), with the elements' widgets.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/game_data.h"
#include "core/register_core_ui.h"
#include "driving/button_thumb.h"
#include "driving/car_behaviour.h"
#include "driving/interactive_canvas.h"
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
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/test_support.h"
#include "engine/widgets/register_widgets.h"

namespace {

// Where the six thumbs of a car sit around its root: four doors, trunk, fuel flap.
constexpr float THUMBS[6][3] = {{-1, 1, 0.6f}, {1, 1, 0.6f}, {-1, 1, -0.6f}, {1, 1, -0.6f}, {0, 1, -2.2f}, {1, 1, -1.5f}};

void BM_ThumbsFrame100Cars(benchmark::State& state) {
  engine::RegisterAssetLoaders();
  auto& r = engine::TypeRegistry::Global();
  engine::RegisterPhysicsTypes(r);
  engine::RegisterAudioTypes(r);
  engine::RegisterRenderTypes(r);
  engine::RegisterWidgetTypes(r);
  RegisterCoreUiTypes(r);
  RegisterDrivingTypes(r);
  engine::Application::SetDataPath(engine::testing::DataPath());
  engine::Resources::UnloadAll();
  // The controller reads the saved record at creation: keep it off any real store.
  engine::testing::TempDir store;
  engine::KeyValueStore::CloseInstance();
  engine::KeyValueStore::SetDefaultFolder(store.Path());
  {
    engine::World world;
    GameData::Unload();
    engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    const engine::Prefab* canvas = engine::Resources::Load<engine::Prefab>("prefabs/thumbs/thumb_canvas");
    if (!canvas) {
      state.SkipWithError("the thumb canvas prefab is missing from the data folder");
      return;
    }
    engine::Instantiate(*canvas);
    engine::GameObject* controllerObject = engine::GameObject::Create("ThumbController");
    controllerObject->AddComponent<InteractiveThumbController>().wallLayer = 1;
    // Ten rows of ten cars, 6 m apart, with a low wall along every other row.
    for (int i = 0; i < 100; ++i) {
      engine::GameObject* car = engine::GameObject::Create("Car");
      car->SetActive(false);
      car->transform().SetPosition({(i % 10) * 6.0f, 0, (i / 10) * 6.0f});
      car->AddComponent<CarBehaviour>();
      for (const auto& at : THUMBS) {
        engine::GameObject* t = engine::GameObject::Create("Thumb");
        t->SetLayer(12);
        t->transform().SetParent(&car->transform(), false);
        t->transform().SetLocalPosition({at[0], at[1], at[2]});
        t->AddComponent<ButtonThumb>();
      }
      car->SetActive(true);
    }
    for (int row = 0; row < 10; row += 2) {
      engine::GameObject* wall = engine::GameObject::Create("Wall");
      wall->transform().SetPosition({27, 1, row * 6.0f + 2.5f});
      wall->AddComponent<engine::BoxCollider>().size = {60, 2, 0.2f};
    }
    engine::GameObject* player = engine::GameObject::Create("Player");
    engine::Ref<engine::Transform> playerTransform(&player->transform());
    PlaySceneServices::Install({nullptr, [playerTransform] { return playerTransform.Get(); }, nullptr});

    // The player walks at 1.4 m/s up and down the aisle beside the fifth row, the next row's
    // thumbs behind a wall, about three cars within 5 m at any time.
    float x = -3, dx = 1.4f / 60.0f;
    double shown = 0;
    auto walk = [&] {
      x += dx;
      if (x > 57 || x < -3) dx = -dx;
      player->transform().SetPosition({x, 0.9f, 4 * 6.0f + 1.8f});
    };
    for (int i = 0; i < 120; ++i) {
      walk();
      world.Step();
    }
    for (auto _ : state) {
      walk();
      world.Step();
      state.PauseTiming();
      shown += InteractiveCanvas::Instance()->ElementCount();
      state.ResumeTiming();
    }
    state.counters["elements"] = shown / state.iterations();
    state.counters["casts_per_frame"] =
        static_cast<double>(InteractiveThumbController::Instance()->WallCasts()) / (state.iterations() + 120);
    PlaySceneServices::Uninstall();
  }
  GameData::Unload();
  engine::KeyValueStore::CloseInstance();
  engine::KeyValueStore::SetDefaultFolder({});
  engine::Resources::UnloadAll();
}
BENCHMARK(BM_ThumbsFrame100Cars)->Unit(benchmark::kMicrosecond);

// An empty world's frame: the floor under the figure above.
void BM_EmptyFrameBaseline(benchmark::State& state) {
  engine::World world;
  for (auto _ : state) world.Step();
}
BENCHMARK(BM_EmptyFrameBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
