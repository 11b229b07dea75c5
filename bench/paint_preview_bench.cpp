// One preview step of the paint editor on a shipped car's 1024 x 1024 decal texture: the
// painting finger moved by the gizmo, the screen hit casting it onto the body, and the preview
// drawn (what one frame of a position drag costs); and, apart, a redraw of the cached preview
// after a change of the decal's parameters (a size or turn step).
#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "car_model/car_paintable.h"
#include "car_model/car_settings.h"
#include "car_model/hit_point_save.h"
#include "car_model/paint_tuning.h"
#include "car_model/tuning_controller.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/paint_screen_hit.h"
#include "engine/render/paintable_texture.h"
#include "engine/render/screen.h"
#include "engine/render/texture2d.h"
#include "engine/runtime/world.h"
#include "ownership/drag_manager.h"
#include "ownership/paint_adapter.h"

namespace {

using engine::Vector3;

// The pointers stay null until Make fills them. OnFlank dereferences texture and camera, so it may
// be called only after Make has returned true.
struct PaintStation {
  engine::PaintableTexture* texture = nullptr;
  engine::Camera* camera = nullptr;
  engine::PaintScreenHit* hit = nullptr;
  PaintAdapter* adapter = nullptr;

  bool Make(engine::World& world) {
    engine::Screen::SetResolution(1280, 720);
    engine::GameObject* car = CarSettings::FindCarById("car_sedan")->InstantiateGameModel({}, {}, nullptr);
    // Kinematic, so gravity in the world step below cannot pull the body away from the camera,
    // which is placed once from the car's position.
    if (auto* body = car->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
    auto* tuning = car->GetComponent<TuningController>();
    tuning->Initialize();
    tuning->Load();
    texture = tuning->PaintTuning()->StartPaint();
    if (!texture) return false;
    const Vector3 flank = texture->transform().TransformPoint({-1, 0, 0});
    engine::GameObject* cam = engine::GameObject::Create("StationCamera");
    // Three units out from the flank along world -x and looking along +x, so the flank point lies
    // on the view axis: OnFlank(0) lands at the middle of the 1280 x 720 screen, about (640, 360).
    cam->transform().SetPositionAndRotation(flank + Vector3(-3, 0, 0), engine::Quaternion::LookRotation(Vector3::right));
    camera = &cam->AddComponent<engine::Camera>();
    engine::GameObject* panel = engine::GameObject::Create("PaintScreen");
    auto* save = &panel->AddComponent<HitPointSave>();
    hit = &panel->AddComponent<engine::PaintScreenHit>();
    hit->camera = camera;
    // A mask with only bit 8 set, so the layer numbered 8.
    hit->layers = 1 << 8;
    adapter = &panel->AddComponent<PaintAdapter>();
    adapter->hitScreen = hit;
    adapter->Init(texture, tuning->PaintTuning(), save);
    adapter->TextureChange(engine::Resources::Load<engine::Texture2D>("Textures/Decals/star"));
    // The only world step of either benchmark; the timed loops call the paint objects directly, so
    // no physics or scene update is counted in them.
    world.Step();
    return true;
  }
  // Projects a point of the texture's local x = -1 side, shifted by z along it, to screen
  // coordinates; the depth is dropped.
  engine::Vector2 OnFlank(float z) const {
    const Vector3 p = camera->WorldToScreenPoint(texture->transform().TransformPoint({-1, 0, z}));
    return {p.x, p.y};
  }
};

void BM_PaintPreviewFingerMoved(benchmark::State& state) {
  BenchGame game;
  engine::World world;
  PaintStation s;
  if (!s.Make(world)) return state.SkipWithError("no paint mode");
  // Projected before the loop, so the camera maths is not timed.
  const engine::Vector2 points[] = {s.OnFlank(-0.2f), s.OnFlank(0.2f)};
  int i = 0;
  for (auto _ : state) {
    // The low bit of i picks 0, 1, 0, 1, so the finger is at a different point from the iteration
    // before.
    s.adapter->PositionChange(DragManager::TOUCH_ID, points[i++ & 1], true);
    if (s.hit->ProcessFingers() != 1) return state.SkipWithError("the finger missed the body");
    s.texture->ExecuteCommands();
  }
}
BENCHMARK(BM_PaintPreviewFingerMoved)->Unit(benchmark::kMillisecond);

void BM_PaintPreviewRedraw(benchmark::State& state) {
  BenchGame game;
  engine::World world;
  PaintStation s;
  if (!s.Make(world)) return state.SkipWithError("no paint mode");
  // One untimed pass of finger, hit and drawing, to give the brush the cached preview that the
  // check below requires.
  s.adapter->PositionChange(DragManager::TOUCH_ID, s.OnFlank(0), true);
  s.hit->ProcessFingers();
  s.texture->ExecuteCommands();
  if (!s.adapter->Brush()->Cache()) return state.SkipWithError("no preview");
  int i = 0;
  // Passes -5 first, then 5, and so on, so the argument differs each time. Neither ProcessFingers
  // nor ExecuteCommands is called here, which keeps the screen hit out of the figure.
  for (auto _ : state) s.adapter->RotateChange((i++ & 1) ? 5.0f : -5.0f);
}
BENCHMARK(BM_PaintPreviewRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
