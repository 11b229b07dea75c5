// Repainting a car from a full tuning record: SelfPaint of 25 picture and 5 text decals onto
// the 1024 x 1024 decal texture of a shipped car, baked, once per iteration; and, apart, packing
// the baked texture's lossless PNG form, which Compress leaves until the bytes are asked for.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/bench_game.h"
#include "car_model/car_settings.h"
#include "car_model/image_decal_data.h"
#include "car_model/paint_tuning.h"
#include "car_model/text_decal_data.h"
#include "car_model/tuning_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture2d.h"
#include "engine/runtime/world.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"

namespace {

using engine::Vector3;

// The play scene's text-decal renderer (scripts/city/paint.py).
void MakeTextRenderer(engine::RenderTexture& target) {
  engine::GameObject* holder = engine::GameObject::Create("DynamicDecal");
  holder->SetTag("DynamicDecal");
  holder->transform().SetPosition(Vector3(0, -500, 0));
  engine::GameObject* render = engine::GameObject::Create("TextRender");
  render->transform().SetParent(&holder->transform(), false);
  auto& camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  camera.transform().SetParent(&render->transform(), false);
  camera.orthographic = true;
  camera.orthographicSize = 0.25f;
  camera.nearClipPlane = 0.1f;
  camera.clearFlags = engine::CameraClearFlags::SolidColor;
  camera.backgroundColor = engine::Color::clear;
  camera.targetTexture = &target;
  engine::GameObject* label = engine::GameObject::Create("Label");
  label->transform().SetParent(&render->transform(), false);
  label->transform().SetLocalPosition(Vector3(0, 0, 1));
  label->transform().SetLocalScale(Vector3(0.005f, 0.005f, 0.005f));
  label->AddComponent<engine::RectTransform>().sizeDelta = engine::Vector2(400, 100);
  auto& text = label->AddComponent<engine::Text>();
  text.fontSize = 60;
  text.alignment = engine::TextAnchor::MiddleCenter;
  render->SetActive(false);
}

void BM_SelfPaint25Images5Texts(benchmark::State& state) {
  BenchGame game;
  engine::World world;
  engine::RenderTexture target(512, 128, 0);
  MakeTextRenderer(target);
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
