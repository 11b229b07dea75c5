// The city's scenery at full size: 2,708 street lamps under one controller, 100 lens flares (half
// of them directional), 40 props resting on the ground and 10 movers, seen from a car camera
// driving up a street at 40 km/h with per-layer cull distances. Measures one frame with the
// lights on, the same frame without the scenery (the floor under it), and a full switch of every
// lamp, a hundred a frame.
#include <benchmark/benchmark.h>

#include "core/directional_lens_flare.h"
#include "core/distance_lens_flare.h"
#include "core/layer_cull_distances.h"
#include "core/layer_cullable_camera.h"
#include "core/register_core.h"
#include "core/street_light_flare.h"
#include "core/street_lights_controller.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/lens_flare.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register_render.h"

namespace {

constexpr int STREET_FLARES = 2708;
constexpr int LENS_FLARES = 100;
constexpr int PROPS = 40;
constexpr int MOVERS = 10;
constexpr float CAR_SPEED = 40 / 3.6f;  // m/s
constexpr float CITY = 1000;            // the lamps' grid, metres a side
constexpr float BLOCK = 100;            // between streets

// A stand-in for the moving scenery: goes back and forth along x at 5 m/s.
class Mover final : public engine::Behaviour {
 public:
  void Update() override {
    x_ += dx_ * engine::Time::deltaTime();
    if (x_ > 50 || x_ < -50) dx_ = -dx_;
    engine::Vector3 p = transform().Position();
    transform().SetPosition({x_, p.y, p.z});
  }

 private:
  float x_ = 0, dx_ = 5;
};

class Scenery {
 public:
  explicit Scenery(bool withScenery) {
    auto& r = engine::TypeRegistry::Global();
    engine::RegisterRenderTypes(r);
    engine::RegisterPhysicsTypes(r);
    RegisterCoreTypes(r);
    box_.SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
    box_.RecalculateBounds();
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->transform().SetPosition({CITY / 2, -0.5f, CITY / 2});
    ground->AddComponent<engine::BoxCollider>().size = {CITY + 200, 1, CITY + 200};
    engine::GameObject* cam = engine::GameObject::Create("CarCamera");
    camera_ = &cam->AddComponent<engine::Camera>();
    camera_->farClipPlane = 1000;
    if (!withScenery) return;
    LayerDistance lamps;
    lamps.mask = 1;
    lamps.distance = 300;
    engine::GameObject::Create("Culling")->AddComponent<LayerCullDistances>().layerDistances = {lamps};
    cam->AddComponent<LayerCullableCamera>();
    Lamps();
    for (int i = 0; i < LENS_FLARES; ++i) LensFlare(i);
    for (int i = 0; i < PROPS; ++i) {
      engine::GameObject* prop = Renderer("Prop", {BLOCK / 2 + 3, 0.5f, 20.0f + i * 20});
      prop->AddComponent<engine::BoxCollider>().size = {0.6f, 1, 0.6f};
      prop->AddComponent<engine::Rigidbody>().mass = 30;
    }
    for (int i = 0; i < MOVERS; ++i) Renderer("Mover", {0, 1, 50.0f + i * 90})->AddComponent<Mover>();
    controller_->SetLightsEnabled(true);
    while (controller_->IsSwitching()) world_.Step();
  }

  // The car camera drives north up the street at x = BLOCK / 2, turning back at the city's end.
  void Step() {
    z_ += dz_ * CAR_SPEED / 60;
    if (z_ > CITY || z_ < 0) dz_ = -dz_;
    camera_->transform().SetPositionAndRotation({BLOCK / 2, 1.5f, z_},
                                                engine::Quaternion::Euler(0, dz_ > 0 ? 0.0f : 180.0f, 0));
    world_.Step();
  }
  /// Switches every lamp and steps until the switch ends; the frames it took.
  int Switch(bool on) {
    controller_->SetLightsEnabled(on);
    int frames = 0;
    while (controller_->IsSwitching()) {
      Step();
      ++frames;
    }
    return frames;
  }
  int ShiningFlares() const {
    int n = 0;
    for (auto& f : controller_->streetFlares) n += f->Flare()->IsActiveAndEnabled();
    return n;
  }

 private:
  engine::GameObject* Renderer(const char* name, const engine::Vector3& at, engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    if (parent) go->transform().SetParent(parent, false);
    go->transform().SetPosition(at);
    go->AddComponent<engine::MeshFilter>().SetSharedMesh(&box_);
    go->AddComponent<engine::MeshRenderer>();
    go->SetActive(true);
    return go;
  }
  // Both kerbs of a grid of streets each way, 16 m apart along them.
  void Lamps() {
    engine::GameObject* root = engine::GameObject::Create("StreetLights");
    root->SetActive(false);
    int made = 0;
    for (int line = 0; line <= CITY / BLOCK && made < STREET_FLARES; ++line)
      for (int across = 0; across < 2 && made < STREET_FLARES; ++across)
        for (float side : {-6.5f, 6.5f})
          for (float t = 8; t < CITY && made < STREET_FLARES; t += 16, ++made) {
            const float l = line * BLOCK + side;
            engine::GameObject* lamp = Renderer("Lamp", across ? engine::Vector3{t, 6, l} : engine::Vector3{l, 6, t},
                                                &root->transform());
            lamp->AddComponent<engine::LensFlare>();
            lamp->AddComponent<StreetLightFlare>();
          }
    controller_ = &root->AddComponent<StreetLightsController>();
    root->SetActive(true);
  }
  void LensFlare(int i) {
    engine::GameObject* lamp = Renderer("GarageLamp", {BLOCK / 2 - 8.0f, 4, 10.0f + i * 10});
    engine::GameObject* go = engine::GameObject::Create("Flare");
    go->SetActive(false);
    go->transform().SetPosition(lamp->transform().Position());
    go->transform().SetEulerAngles({0, 180, 0});
    go->AddComponent<engine::LensFlare>();
    DistanceLensFlare& flare = i % 2 ? go->AddComponent<DirectionalLensFlare>() : go->AddComponent<DistanceLensFlare>();
    flare.attachToRenderer = lamp->GetComponent<engine::MeshRenderer>();
    go->SetActive(true);
  }

  engine::World world_;
  engine::Mesh box_;
  engine::Camera* camera_ = nullptr;
  StreetLightsController* controller_ = nullptr;
  float z_ = 0, dz_ = 1;
};

void BM_SceneryFrameLightsOn(benchmark::State& state) {
  Scenery city(true);
  for (int i = 0; i < 120; ++i) city.Step();
  double shining = 0;
  for (auto _ : state) {
    city.Step();
    state.PauseTiming();
    shining += city.ShiningFlares();
    state.ResumeTiming();
  }
  state.counters["street_flares_shining"] = shining / state.iterations();
}
BENCHMARK(BM_SceneryFrameLightsOn)->Unit(benchmark::kMicrosecond);

// The same frame without lamps, lens flares, props and movers: the floor under the figure above.
void BM_SceneryFrameBaseline(benchmark::State& state) {
  Scenery city(false);
  for (int i = 0; i < 120; ++i) city.Step();
  for (auto _ : state) city.Step();
}
BENCHMARK(BM_SceneryFrameBaseline)->Unit(benchmark::kMicrosecond);

// Every lamp off and on again, a hundred a frame: the cost of one frame while switching.
void BM_SceneryLightSwitch(benchmark::State& state) {
  Scenery city(true);
  for (int i = 0; i < 120; ++i) city.Step();
  double frames = 0;
  bool on = true;
  for (auto _ : state) frames += city.Switch(on = !on);
  state.counters["frames_per_switch"] = frames / state.iterations();
  state.counters["per_frame"] = benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SceneryLightSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
