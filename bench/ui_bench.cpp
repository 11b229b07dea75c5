// The interface's per-frame work in the play scene: the day and night refresh driving 200
// emissive materials (with the sky, flare and fog), counting heap allocations per refresh, and 50
// objective markers placed around and behind the camera.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register_render.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/testing/test_support.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/register_widgets.h"
#include "ui/camera_target_manager.h"
#include "ui/camera_target_v2.h"
#include "ui/emit_renderer.h"
#include "ui/environment_controller.h"
#include "ui/register_ui.h"

namespace {
// Measures two pieces of interface work by calling them directly, without stepping the world, so
// the rest of a frame stays out of the figures. The global allocation operators are replaced for
// the whole program and feed one counter, which the environment benchmark reads before and after
// its loop. Each benchmark builds its own world and does one untimed pass first, so that work done
// only once is not measured.
std::atomic<long> allocations{0};
}  // namespace

// Every heap allocation of the program is counted.
[[gnu::noinline]] void* operator new(std::size_t size) {
  // Relaxed order is enough because only the total matters; no other data is published through the
  // counter. The default array form of new calls this operator, so arrays are counted too.
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failure here, so a request for zero bytes
  // asks for one.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The memory comes from malloc, so both forms of delete must hand it to free; replacing only one
// side would mismatch the allocators.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int EMISSIVE = 200;
constexpr int MARKERS = 50;

engine::Gradient Ramp() {
  engine::Gradient g;
  g.SetKeys({{{0.1f, 0.1f, 0.3f, 1}, 0}, {{1, 0.6f, 0.3f, 1}, 0.3f}, {{1, 1, 1, 1}, 1}}, {});
  return g;
}

void BM_RefreshEnvironment(benchmark::State& state) {
  engine::World world;
  engine::RegisterRenderTypes(engine::TypeRegistry::Global());
  engine::GameObject::Create("Camera")->AddComponent<engine::Camera>().transform().SetPosition({0, 10, 0});
  auto sky = std::make_unique<engine::Material>();
  engine::RenderSettings::Current().skybox = sky.get();
  std::vector<std::unique_ptr<engine::Material>> materials;
  for (int i = 0; i < EMISSIVE; ++i) {
    // A separate material for each lamp, so the controller has 200 distinct ones to drive. The
    // vector owns them and the renderers get raw pointers.
    materials.push_back(std::make_unique<engine::Material>());
    engine::GameObject* lamp = engine::GameObject::Create("Lamp");
    lamp->AddComponent<engine::MeshRenderer>().SetSharedMaterial(materials.back().get());
    lamp->AddComponent<EmitRenderer>().useSharedMaterial = true;
  }
  engine::GameObject* sun = engine::GameObject::Create("Sun");
  auto& light = sun->AddComponent<engine::Light>();
  sun->AddComponent<engine::LensFlare>();
  engine::GameObject* go = engine::GameObject::Create("Environment");
  // Kept inactive until the sun and the gradients are set, so that whatever activation starts
  // finds them filled in.
  go->SetActive(false);
  auto& env = go->AddComponent<EnvironmentController>();
  env.sun.Reset(&light);
  env.sunColor = env.fogColor = env.skyboxTint = env.emissionGradient = Ramp();
  go->SetActive(true);
  // Guards the figure: with fewer materials collected, the refresh would look cheaper than it is.
  if (env.EmitMaterials().size() != EMISSIVE) state.SkipWithError("emissive materials not collected");
  env.RefreshEnvironment(true);  // the first refresh creates the material properties
  // Read after the first refresh, so its one-off allocations are left out. If the counter goes
  // from 1,000 to 1,400 over 100 refreshes, the result is 4 per refresh.
  const long before = allocations.load();
  for (auto _ : state) env.RefreshEnvironment(false);
  state.counters["allocs_per_refresh"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RefreshEnvironment)->Unit(benchmark::kMicrosecond);

void BM_Markers(benchmark::State& state) {
  engine::RegisterAssetLoaders();
  engine::Application::SetDataPath(engine::testing::DataPath());
  engine::World world;
  auto& types = engine::TypeRegistry::Global();
  engine::RegisterRenderTypes(types);
  engine::RegisterWidgetTypes(types);
  RegisterUiTypes(types);
  engine::Screen::SetResolution(1920, 1080);
  engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* holder = engine::GameObject::Create("Targets");
  holder->transform().SetParent(&canvas->transform(), false);
  auto& manager = holder->AddComponent<CameraTargetManager>();
  manager.targetTemplate = engine::Resources::Load<engine::Prefab>("prefabs/ui/objective_marker");
  if (!manager.targetTemplate) state.SkipWithError("no marker template");
  std::vector<CameraTargetV2*> markers;
  for (int i = 0; i < MARKERS; ++i) {
    // Around the camera: in front, to the sides and behind, near and far.
    const float angle = static_cast<float>(i) * 7.2f * 3.14159265f / 180;
    // The angle grows by 7.2 degrees a marker, so 50 markers close the circle, while the distance
    // runs from 5 to 985. Marker 25, for example, is at 180 degrees and 505 away, straight behind
    // along negative z.
    const float range = 5.0f + static_cast<float>(i) * 20;
    engine::GameObject* place = engine::GameObject::Create("Place");
    place->transform().SetPosition({range * std::sin(angle), 0, range * std::cos(angle)});
    // The two computed flags mix the cases: the first is true for 5 of the 50 markers, the second
    // for 25.
    markers.push_back(CameraTargetManager::ShowTarget(place->transform(), "goal", true, false, i % 10 == 0, nullptr,
                                                      nullptr, i % 2 == 0));
  }
  for (CameraTargetV2* m : markers) m->LateUpdate();
  // One iteration updates all 50 markers, so the time reported is for the whole set and not for
  // one marker.
  for (auto _ : state)
    for (CameraTargetV2* m : markers) m->LateUpdate();
}
BENCHMARK(BM_Markers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
