#pragma once
// Set-up shared by the paint editor's tests: a shipped car in paint mode under a station camera
// that looks at its left flank, the decal working list beside a stand-in for the editor (the
// paint panel's editor is another screen's), and an overlay canvas for the gizmo and the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "car_model/car_model_test_support.h"
#include "car_model/car_paintable.h"
#include "car_model/car_settings.h"
#include "car_model/hit_point_save.h"
#include "car_model/i_decal_list.h"
#include "car_model/i_paint_editor.h"
#include "car_model/paint_tuning.h"
#include "car_model/tuning_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/paint_screen_hit.h"
#include "engine/render/paintable_texture.h"
#include "engine/render/screen.h"
#include "engine/runtime/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "ownership/i_decal_editor.h"
#include "ownership/paint_adapter.h"
#include "ownership/register_ownership.h"

// Stands in for the paint panel's editor: the state the working list reads, and what the gizmo
// and the list call, done on the real working list.
class EditorStandIn final : public engine::Behaviour, public IPaintEditor, public IDecalEditor {
 public:
  HitPointSave* save = nullptr;
  IDecalList* list = nullptr;
  int brush = 1;
  std::vector<engine::Vector3> focus;
  std::vector<int> opened, deleted;
  std::vector<std::pair<int, int>> moved;

  int CurrentCategory() const override { return 0; }
  int CurrentBrush() const override { return brush; }
  int FontStyle() const override { return 0; }
  bool Mirror() const override { return false; }
  bool IsTextDecal() const override { return false; }
  std::string LabelText() const override { return {}; }
  IDecalList* DecalList() override { return list; }

  void SetCameraPosition(const engine::Vector3& p) override { focus.push_back(p); }
  void SetCurrentDecal(int index) override { opened.push_back(index); }
  // The applied order comes back from the car; the decal keeps its identity by its place on it.
  int ResetData(int index) override {
    const engine::Vector3 pos = save->GetDecal(index)->pos;
    save->ResetDecals();
    for (std::size_t i = 0; i < save->GetDecals().size(); ++i)
      if (save->GetDecals()[i]->pos == pos) return static_cast<int>(i);
    return index;
  }
  void DeleteDecal(int index) override {
    deleted.push_back(index);
    save->Remove(index);
  }
  void ChangePriority(int before, int after) override {
    moved.emplace_back(before, after);
    save->ChangePriority(before, after);
  }
};

class PaintEditorTest : public CarPrefabTest {
 protected:
  static constexpr int PAINT_LAYER = 8;
  static constexpr int WIDTH = 800, HEIGHT = 600;

  void SetUp() override {
    CarPrefabTest::SetUp();
    RegisterOwnershipTypes(engine::TypeRegistry::Global());
    engine::Screen::SetResolution(WIDTH, HEIGHT);
    engine::GameObject* car = CarSettings::FindCarById("car_sedan")->InstantiateGameModel({}, {}, nullptr);
    if (auto* body = car->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
    tuning_ = car->GetComponent<TuningController>();
    tuning_->Initialize();
    tuning_->Load();
    texture_ = tuning_->PaintTuning()->StartPaint();
    ASSERT_NE(texture_, nullptr);

    // The station camera, 4 m off the left flank, looking at it.
    engine::GameObject* cam = engine::GameObject::Create("StationCamera");
    cam->transform().SetPositionAndRotation(FlankPoint(0, 0) + engine::Vector3(-3, 0, 0),
                                            engine::Quaternion::LookRotation(engine::Vector3::right));
    camera_ = &cam->AddComponent<engine::Camera>();

    engine::GameObject* panel = engine::GameObject::Create("PaintScreen");
    editor_ = &panel->AddComponent<EditorStandIn>();
    save_ = &panel->AddComponent<HitPointSave>();
    editor_->save = save_;
    save_->Init(&texture_->transform(), tuning_);
    hit_ = &panel->AddComponent<engine::PaintScreenHit>();
    hit_->camera = camera_;
    hit_->layers = 1 << PAINT_LAYER;
    adapter_ = &panel->AddComponent<PaintAdapter>();
    adapter_->hitScreen = hit_;
    adapter_->Init(texture_, tuning_->PaintTuning(), save_);
    adapter_->TextureChange(engine::Resources::Load<engine::Texture2D>("Textures/Decals/star"));
  }

  /// A point on the left flank (the body mesh's y and z).
  engine::Vector3 FlankPoint(float y, float z) const { return texture_->transform().TransformPoint({-1, y, z}); }
  /// Its screen point.
  engine::Vector2 OnFlank(float y, float z) const {
    const engine::Vector3 p = camera_->WorldToScreenPoint(FlankPoint(y, z));
    return {p.x, p.y};
  }
  /// A root element of an overlay canvas.
  static engine::RectTransform& Element(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                                        engine::Vector2 size = {40, 40}) {
    engine::GameObject* go = engine::GameObject::Create(name);
    if (parent) go->transform().SetParent(&parent->transform(), false);
    auto& rect = go->AddComponent<engine::RectTransform>();
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return rect;
  }

  engine::World world_;
  TuningController* tuning_ = nullptr;
  engine::PaintableTexture* texture_ = nullptr;
  engine::Camera* camera_ = nullptr;
  EditorStandIn* editor_ = nullptr;
  HitPointSave* save_ = nullptr;
  engine::PaintScreenHit* hit_ = nullptr;
  PaintAdapter* adapter_ = nullptr;
};
