// Repainting a car from a full tuning record: SelfPaint of 25 picture and 5 text decals onto
// the 1024 x 1024 decal texture of a shipped car, baked, once per iteration; and, apart, packing
// the baked texture's lossless PNG form, which Compress leaves until the bytes are asked for.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_game.h"
#include "car_model/car_settings.h"
#include "car_model/image_decal_data.h"
#include "car_model/paint_tuning.h"
#include "car_model/text_decal_data.h"
#include "car_model/tuning_controller.h"
#include "engine/assets/prefab.h"
#include "engine/object/game_object.h"
#include "engine/reflect/json.h"
#include "engine/render/texture2d.h"
#include "engine/runtime/world.h"

namespace {

using engine::Vector3;

// The play scene's own text-decal renderer, taken from the shipped scene file.
std::unique_ptr<engine::Prefab> MakeTextRenderer() {
  std::ifstream in(engine::testing::DataPath() / "scenes/play.json");
  const engine::Json scene = engine::ParseJson(std::string(std::istreambuf_iterator<char>(in), {}));
  for (const engine::Json& object : scene["objects"])
    if (object.value("name", "") == "DynamicDecal") {
      auto prefab = engine::Prefab::FromJson(object, "DynamicDecal");
      if (prefab) engine::Instantiate(*prefab);
      return prefab;
    }
  return nullptr;
}

void BM_SelfPaint25Images5Texts(benchmark::State& state) {
  BenchGame game;
  engine::World world;
  const std::unique_ptr<engine::Prefab> renderer = MakeTextRenderer();
  if (!renderer) {
    state.SkipWithError("the play scene has no DynamicDecal");
    return;
  }
  engine::GameObject* car = CarSettings::FindCarById("car_sedan")->InstantiateGameModel({}, {}, nullptr);
  auto* tuning = car->GetComponent<TuningController>();
  tuning->Initialize();
  tuning->Load();

  // Pictures along both flanks and the roof, texts along the flanks, all cast inward.
  std::vector<ImageDecalData> images;
  for (int i = 0; i < 25; ++i) {
    ImageDecalData d;
    d.priority = i;
    const float z = -1.6f + 0.4f * static_cast<float>(i % 9);
    if (i < 9) {
      d.pos = Vector3(-1, 0, z);
      d.rot = engine::Quaternion::LookRotation(Vector3::right);
    } else if (i < 18) {
      d.pos = Vector3(1, 0, z);
      d.rot = engine::Quaternion::LookRotation(Vector3::left);
    } else {
      d.pos = Vector3(0, 0.3f, z);
      d.rot = engine::Quaternion::LookRotation(Vector3::down);
    }
    d.color = engine::Color(1, 0.5f, 0.2f, 1);
    d.scale = Vector3(1, 1, 1);
    d.categoryID = i % 2;
    d.decalID = i % 2;
    d.mirror = i % 5 == 0;
    images.push_back(d);
  }
  std::vector<TextDecalData> texts;
  for (int i = 0; i < 5; ++i) {
    TextDecalData d;
    d.priority = 25 + i;
    d.pos = Vector3(i % 2 ? 1.0f : -1.0f, 0.1f, -1.2f + 0.6f * static_cast<float>(i));
    d.rot = engine::Quaternion::LookRotation(i % 2 ? Vector3::left : Vector3::right);
    d.color = engine::Color::white;
    d.scale = Vector3(0.3f, 0.3f, 0.3f);
    d.categoryID = 2;
    d.text = "DRIVO " + std::to_string(i);
    d.fontStyle = i % 4;
    texts.push_back(d);
  }
  PaintTuning& paint = *tuning->PaintTuning();
  if (state.range(0) == 0) {
    for (auto _ : state) paint.SelfPaint(images, texts);
    state.SetItemsProcessed(state.iterations() * 30);
    return;
  }
  paint.SelfPaint(images, texts);
  auto* baked = dynamic_cast<engine::Texture2D*>(paint.BakedSlotTexture());
  for (auto _ : state) {
    baked->Compress(true);
    benchmark::DoNotOptimize(baked->CompressedBytes().size());
  }
}
// 0: SelfPaint; 1: packing its PNG form.
BENCHMARK(BM_SelfPaint25Images5Texts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
