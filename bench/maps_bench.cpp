// The city's two maps: one frame's refresh of the full-screen map (open) and the minimap with 200
// place markers spread over the city, besides the garages' and the player's car's.
#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "city/interactive_map.h"
#include "city/place_map_projectable.h"
#include "core/game_data.h"
#include "core/game_state.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/test_support.h"

namespace {

constexpr int kPlayScene = 2;
constexpr int kMarkers = 200;

void BM_BothMapsRefresh200Markers(benchmark::State& state) {
  BenchGame game(BenchGame::Seat::OnFoot);
  {
    engine::World world;
    engine::SceneManager::LoadScene(kPlayScene);
    world.StepFrames(2);
    engine::GameObject* mapObject = engine::GameObject::Find("MapCanvas")->transform().Find("Map") ?
        &engine::GameObject::Find("MapCanvas")->transform().Find("Map")->gameObject() : nullptr;
    engine::GameObject* miniObject = engine::GameObject::Find("HudMapCanvas/Minimap");
    if (!mapObject || !miniObject) {
      state.SkipWithError("the city has no maps");
      return;
    }
    mapObject->SetActive(true);
    auto* full = mapObject->GetComponent<InteractiveMap>();
    auto* mini = miniObject->GetComponent<InteractiveMap>();
    // Markers on a 20 x 10 grid over the city, a fifth of them held on the minimap's disc.
    for (int i = 0; i < kMarkers; ++i) {
      engine::GameObject* go = engine::GameObject::Create("BenchMarker");
      go->SetActive(false);
      go->transform().SetPosition({-240.0f + 24.0f * (i % 20), 0, -240.0f + 48.0f * (i / 20)});
      auto& marker = go->AddComponent<PlaceMapProjectable>();
      marker.additionalMaps = {engine::Ref<InteractiveMap>(full), engine::Ref<InteractiveMap>(mini)};
      marker.holdInMap = i % 5 == 0;
      go->SetActive(true);
    }
    world.Step();
    for (auto _ : state) {
      full->Refresh();
      mini->Refresh();
    }
    state.counters["markers"] = static_cast<double>(full->MarkerCount());
  }
}
BENCHMARK(BM_BothMapsRefresh200Markers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
