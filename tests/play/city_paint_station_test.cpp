// The demo city's paint station through its screen: the body material and its colour step, the
// paint mode's bake on the way out, the camera's zoom around a focused decal, and the decal
// editor on the real car (ray casts onto the paintable body, the stored tuning, texels read back).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "car_model/car_paintable.h"
#include "car_model/image_decal_data.h"
#include "car_model/paint_tuning.h"
#include "car_model/text_decal_data.h"
#include "car_model/tuning_controller.h"
#include "city_test_support.h"
#include "core/game_data.h"
#include "core/game_save_manager.h"
#include "core/player_blueprints.h"
#include "core/player_coins.h"
#include "driving/car_behaviour.h"
#include "driving/play_scene_services.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/paintable_texture.h"
#include "engine/render/texture2d.h"
#include "engine/widgets/button.h"
#include "engine/widgets/color_picker.h"
#include "engine/widgets/text.h"
#include "ownership/car_service_categories_holder_paint.h"
#include "ownership/car_service_paint.h"
#include "ownership/car_service_ui.h"
#include "ownership/car_service_ui_holder.h"
#include "ownership/paint_car_service_camera.h"
#include "ownership/paint_ui.h"
#include "ownership/paint_adapter.h"
#include "ownership/service_apply_button.h"
#include "ownership/service_button.h"
#include "car_model/hit_point_save.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/log/debug.h"
#include "engine/runtime/time.h"
#include "ownership/drag_manager.h"

namespace {

using engine::GameObject;

class PaintStationTest : public city_test::CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    FirstStart("car_sedan");
    LoadCity();
    world_.StepSeconds(1);
    GameObject* object = GameObject::Find("PaintService");
    ASSERT_NE(object, nullptr);
    station = object->GetComponent<CarServicePaint>();
    ASSERT_TRUE(station && station->ui);
    ui = station->ui.Get();
    holder = ui->uiHolder.Get();
    car = CarServiceBase::PlayerCar();
    ASSERT_TRUE(car.tuningController && car.tuningController->config);
    if (!PlaySceneServices::IsPlayerInCar()) PlaySceneServices::ChangePlayerInCarState(true, car.enterExit.Get(), true);
    world_.StepSeconds(1);
    PlayerCoins::AddCoins(100000, false);
    PlayerBlueprints::AddBlueprints(20, false);
  }

  void Enter() {
    const engine::Vector3 zone = station->transform().Find("Entry")->Position();
    car.transform->SetPositionAndRotation({zone.x, 0.6f, zone.z}, engine::Quaternion::Euler(0, -90, 0));
    car.rigidbody->SetVelocity({});
    car.rigidbody->SetAngularVelocity({});
    world_.StepSeconds(0.5f);
    ASSERT_TRUE(station->isPlayerInServiceTrigger());
    holder->enterButton->Click();
    world_.StepSeconds(3.1f);
    ASSERT_TRUE(station->IsCarInService());
  }
  void Exit() {
    ui->OnExitPressed();
    world_.StepSeconds(3.1f);
  }
  CarServiceCategoriesHolderPaint& Cats() { return *station->Holder(); }
  void Open(CarServiceCategory* category) {
    engine::Button* button = ui->GetButton(*category);
    ASSERT_NE(button, nullptr);
    button->Click();
    world_.StepFrames(1);
  }
  void ClickItem(int i) {
    GUIGroup* panel = ui->GetUI(*station->activeCategory());
    panel->GetComponentsInChildren<ServiceButton>(true)[static_cast<std::size_t>(i)]->button->onClick.Invoke();
  }
  engine::ColorPicker* Picker() {
    return ui->GetUI(*station->activeCategory())->GetComponentInChildren<engine::ColorPicker>(true);
  }
  const BaseConfig* MaterialItem(int i) {
    return &tuning().config->chasisMaterialConfigs[static_cast<std::size_t>(i)];
  }
  TuningController& tuning() { return *car.tuningController; }

  CarServicePaint* station = nullptr;
  CarServiceUI* ui = nullptr;
  CarServiceUIHolder* holder = nullptr;
  CarManagerCar car;
};

// The painting button from the material grid: the fitted material leaves nothing to pay until a
// colour is picked, which is then charged as that material; a changed material stays selected.
TEST_F(PaintStationTest, PaintingButtonChargesTheColourAsItsMaterial) {
  const engine::Color red(0.88f, 0.13f, 0.13f, 1);
  struct Case {
    int material;
    bool selectedAfterButton;
    int coinsCharged;
  };
  // Material 0 (gloss) is fitted and free; material 1 (matte) costs 2500 coins.
  const Case cases[] = {{0, false, 0}, {1, true, 2500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.material);
    Enter();
    Open(Cats().chasisMaterial.Get());
    ASSERT_EQ(station->activeCategory(), Cats().chasisMaterial.Get());
    if (c.material != tuning().savedState.chasisMaterial) ClickItem(c.material);
    EXPECT_TRUE(holder->basicCategoryPaintingButton->gameObject().ActiveSelf());
    holder->basicCategoryPaintingButton->Click();
    EXPECT_EQ(station->activeCategory(), Cats().chasisColor.Get());
    EXPECT_EQ(station->selectedConfig(), c.selectedAfterButton ? MaterialItem(c.material) : nullptr);
    Picker()->SetColor(red);
    EXPECT_EQ(station->selectedConfig(), MaterialItem(c.material));
    const int coins = PlayerCoins::Coins();
    ui->OnApplyPressed();
    EXPECT_EQ(coins - PlayerCoins::Coins(), c.coinsCharged);
    EXPECT_EQ(tuning().savedState.chasisMaterial, c.material);
    EXPECT_EQ(tuning().savedState.chasisColor, red);
    Exit();
  }
}

// Back from the colour keeps material and colour previewed; back from the material reverts both.
// A material change while the decal editor holds the car in paint mode is ignored.
TEST_F(PaintStationTest, BackingOutOfColourKeepsThePreviewAndPaintModeIgnoresMaterials) {
  Enter();
  const TuningState saved = tuning().savedState.Clone();
  Open(Cats().chasisMaterial.Get());
  ClickItem(1);
  holder->basicCategoryPaintingButton->Click();
  const engine::Color yellow(0.94f, 0.82f, 0.13f, 1);
  Picker()->SetColor(yellow);
  ui->OnExitCategoryPressed();
  EXPECT_EQ(station->activeCategory(), Cats().chasisMaterial.Get());
  EXPECT_EQ(tuning().currentState.chasisMaterial, 1);
  EXPECT_EQ(tuning().currentState.chasisColor, yellow);
  ui->OnExitCategoryPressed();
  EXPECT_EQ(station->activeCategory(), Cats().defaultCategory.Get());
  EXPECT_EQ(tuning().currentState.chasisMaterial, saved.chasisMaterial);
  EXPECT_EQ(tuning().currentState.chasisColor, saved.chasisColor);

  Open(Cats().paint.Get());
  ASSERT_TRUE(tuning().PaintTuning()->IsPainting());
  station->SetChasisMaterial(2);
  EXPECT_EQ(tuning().currentState.chasisMaterial, saved.chasisMaterial);
  EXPECT_EQ(station->selectedConfig(), nullptr);
}

// Back from the paint category: the texture is baked into the body, the body is separated again
// at once, and the unapplied preview is reverted one frame later. Leaving the station from the
// paint category does the same before the exit.
TEST_F(PaintStationTest, LeavingPaintModeBakesSeparatesAndRevertsAFrameLater) {
  for (const bool byExit : {false, true}) {
    SCOPED_TRACE(byExit);
    Enter();
    Open(Cats().paint.Get());
    ASSERT_TRUE(tuning().PaintTuning()->IsPainting());
    EXPECT_EQ(car.behaviour->Chasis(), CarBehaviour::ChasisType::COMBINED);
    tuning().SetWheelColor(engine::Color(0, 1, 0, 1));
    if (byExit) {
      Exit();
      EXPECT_FALSE(tuning().PaintTuning()->IsPainting());
      EXPECT_EQ(car.behaviour->Chasis(), CarBehaviour::ChasisType::SEPARATED);
      EXPECT_EQ(tuning().currentState.wheelColor, tuning().savedState.wheelColor);
      // The paint trigger goes off with the editor: left on, it would touch every box the car passes.
      EXPECT_FALSE(tuning().PaintTuning()->Paintable()->MeshCollider()->Enabled());
      EXPECT_FALSE(car.rigidbody->isKinematic);
      continue;
    }
    ui->OnExitCategoryPressed();
    EXPECT_FALSE(tuning().PaintTuning()->IsPainting());
    EXPECT_EQ(car.behaviour->Chasis(), CarBehaviour::ChasisType::SEPARATED);
    EXPECT_EQ(tuning().PaintTuning()->BakedSlotTexture()->Name(), "DecalTexture (Baked)");
    EXPECT_EQ(station->activeCategory(), Cats().paint.Get());
    EXPECT_NE(tuning().currentState.wheelColor, tuning().savedState.wheelColor);
    world_.StepFrames(2);
    EXPECT_EQ(station->activeCategory(), Cats().defaultCategory.Get());
    EXPECT_EQ(tuning().currentState.wheelColor, tuning().savedState.wheelColor);
    Exit();
  }
}

// The zoom around a focused decal never leaves [paintDistance, maxPaintDistance] and does nothing
// while the target rests at its initial point.
TEST_F(PaintStationTest, ZoomStaysInItsRangeAndIdlesAtTheInitialTarget) {
  Enter();
  auto* camera = station->PaintCamera();
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(camera->CurrentCollider.Get(), nullptr);
  camera->distance = 7;
  world_.StepSeconds(1);
  EXPECT_FLOAT_EQ(camera->distance, 7);
  // Focus points right on the body and far off it: the zoom backs off and closes in, always
  // within its bounds.
  const engine::Vector3 centre = camera->initTargetPosition;
  for (const engine::Vector3& focus : {centre + engine::Vector3(0, 0.6f, 0), centre + engine::Vector3(6, 3, 0)}) {
    camera->SetTargetPosition(focus);
    EXPECT_FLOAT_EQ(camera->distance, camera->paintDistance);
    for (int frame = 0; frame < 120; ++frame) {
      world_.StepFrames(1);
      ASSERT_GE(camera->distance, camera->paintDistance);
      ASSERT_LE(camera->distance, camera->maxPaintDistance);
    }
  }
  camera->ReleaseTarget();
  EXPECT_EQ(camera->target->Position(), centre);
  EXPECT_FLOAT_EQ(camera->distance, camera->initDistance);
  Exit();
  EXPECT_EQ(camera->CurrentCollider.Get(), nullptr);
}

class PaintEditorTest : public PaintStationTest {
 protected:
  void SetUp() override {
    PaintStationTest::SetUp();
    if (HasFatalFailure()) return;
    Enter();
    Open(Cats().paint.Get());
    world_.StepSeconds(1.5f);
    panel = ui->GetUI(*Cats().paint);
    ASSERT_NE(panel, nullptr);
    editor = panel->GetComponent<PaintUI>();
    save = panel->GetComponent<HitPointSave>();
    adapter = panel->GetComponent<PaintAdapter>();
    ASSERT_TRUE(editor && save && adapter);
  }
  /// Opens category i for a new decal and waits for the finger's preview.
  void Place(int category) {
    editor->ActivateCategory(category, -1);
    world_.StepFrames(4);
  }
  ServiceApplyButton* Apply() { return panel->GetComponentInChildren<ServiceApplyButton>(true); }
  void PressApply() {
    Apply()->button()->onClick.Invoke();
    world_.StepFrames(2);
  }

  GUIGroup* panel = nullptr;
  PaintUI* editor = nullptr;
  HitPointSave* save = nullptr;
  PaintAdapter* adapter = nullptr;
};

// The texel of the paintable texture under a point in the body's own space: each face of the
// body box has its own part of the texture (scripts/make_paint_data.py).
engine::Color TexelAt(const engine::Texture2D& texture, const engine::Vector3& p) {
  constexpr float s = 0.18f;
  engine::Vector2 uv;
  if (p.y > 0.29f)
    uv = {(p.x + 1) * s, (p.z + 2) * s};
  else if (p.x < -0.99f)
    uv = {0.74f + (p.y + 0.3f) * s, (p.z + 2) * s};
  else if (p.x > 0.99f)
    uv = {0.86f + (p.y + 0.3f) * s, (p.z + 2) * s};
  else if (p.z > 1.99f)
    uv = {(p.x + 1) * s, 0.75f + (p.y + 0.3f) * s};
  else
    uv = {0.37f + (p.x + 1) * s, 0.75f + (p.y + 0.3f) * s};
  return texture.GetPixel(static_cast<int>(uv.x * static_cast<float>(texture.width())),
                          static_cast<int>(uv.y * static_cast<float>(texture.height())));
}

// Apply records the decal at the previewed hit in the body's space, charges its picture's item by
// its lock (coins, blueprints, the text item), stores the tuning and paints the texture; the
// category stays open after a picture, so the next picture chosen is a new decal.
TEST_F(PaintEditorTest, ApplyRecordsTheHitChargesTheItemAndSaves) {
  struct Case {
    int category, brush;
    const char* text;
    int coins, blueprints;
  };
  const Case cases[] = {{0, 1, nullptr, 400, 0}, {0, 2, nullptr, 400, 0}, {1, 1, nullptr, 0, 2}, {2, 0, "DRIVO", 300, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category * 10 + c.brush);
    if (PaintUI::state() != MenuState::PaintingNext || editor->CurrentCategory() != c.category) {
      editor->OnBackPressed();
      Place(c.category);
    }
    editor->SetTexture(c.brush);
    world_.StepFrames(3);
    if (c.text) {
      EXPECT_EQ(editor->LabelText(), "Hello!");
      EXPECT_TRUE(editor->panelTextDecal->ActiveSelf());
      editor->SetText(c.text);
    }
    ASSERT_TRUE(adapter->Brush()->Cache().has_value());
    const engine::Vector3 hit = editor->Paintable()->transform().InverseTransformPoint(adapter->Brush()->Cache()->position);
    const int coins = PlayerCoins::Coins(), blueprints = PlayerBlueprints::Blueprints();
    const std::size_t before = save->GetDecals().size();
    PressApply();
    ASSERT_EQ(save->GetDecals().size(), before + 1);
    const DecalData& record = *save->GetDecals().back();
    EXPECT_LT((record.pos - hit).magnitude(), 1e-3f);
    EXPECT_EQ(record.categoryID, c.category);
    EXPECT_EQ(record.priority, static_cast<int>(before));
    if (c.text) {
      ASSERT_NE(dynamic_cast<const TextDecalData*>(&record), nullptr);
      EXPECT_EQ(dynamic_cast<const TextDecalData&>(record).text, c.text);
    } else {
      EXPECT_EQ(dynamic_cast<const ImageDecalData&>(record).decalID, c.brush);
    }
    EXPECT_EQ(coins - PlayerCoins::Coins(), c.coins);
    EXPECT_EQ(blueprints - PlayerBlueprints::Blueprints(), c.blueprints);
    EXPECT_GT(TexelAt(*editor->Paintable()->Current(), record.pos).a, 0.5f);
    const std::optional<TuningState> stored = TuningController::GetTuningState(tuning().carId);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->imageDecals.list.size() + stored->textDecals.list.size(), before + 1);
  }
  world_.StepFrames(2);
  EXPECT_EQ(PaintUI::state(), MenuState::Default);  // back to the menu a frame after a text decal
  EXPECT_EQ(editor->amountImageText->text, "3/25");
  EXPECT_EQ(editor->amountTextText->text, "1/5");
}

// Nothing is recorded or charged for an apply before the finger's first preview, a second apply
// in the same frame, a blank text, or a picture chosen after the 25th decal was applied.
TEST_F(PaintEditorTest, ApplyWithoutALandedDecalRecordsAndChargesNothing) {
  enum Kind { EARLY, TWICE, BLANK, PAST_LIMIT };
  for (const Kind kind : {EARLY, TWICE, BLANK, PAST_LIMIT}) {
    SCOPED_TRACE(kind);
    editor->OnBackPressed();
    if (kind == PAST_LIMIT) {
      std::vector<ImageDecalData> full;
      for (int i = 0; i < 24; ++i) {
        ImageDecalData d;
        d.priority = i;
        d.pos = {0.5f, 0.3f, -1.5f + 0.1f * static_cast<float>(i)};
        d.scale = {1, 1, 1};
        full.push_back(d);
      }
      tuning().currentState.imageDecals.list = full;
      tuning().savedState.imageDecals.list = full;
      tuning().currentState.textDecals.list.clear();
      tuning().savedState.textDecals.list.clear();
      Open(Cats().paint.Get());
      Place(0);
      PressApply();
      ASSERT_EQ(save->ImageDecals(), 25);
      editor->SetTexture(1);
      world_.StepFrames(4);
    } else {
      editor->ActivateCategory(kind == BLANK ? 2 : 0, -1);
      if (kind != EARLY) world_.StepFrames(4);
      if (kind == BLANK) editor->SetText("   ");
      if (kind == TWICE) PressApply();
    }
    const std::size_t records = save->GetDecals().size();
    const int coins = PlayerCoins::Coins(), blueprints = PlayerBlueprints::Blueprints();
    Apply()->button()->onClick.Invoke();
    EXPECT_EQ(save->GetDecals().size(), records);
    EXPECT_EQ(PlayerCoins::Coins(), coins);
    EXPECT_EQ(PlayerBlueprints::Blueprints(), blueprints);
    if (kind == BLANK) {
      EXPECT_FALSE(editor->isCategoryActive);
    }
    world_.StepFrames(3);
  }
}

// A category at its limit does not open for a new decal; the counters show the limits.
TEST_F(PaintEditorTest, AFullCategoryDoesNotOpen) {
  for (const bool text : {false, true}) {
    SCOPED_TRACE(text);
    std::vector<ImageDecalData> images;
    std::vector<TextDecalData> texts;
    for (int i = 0; i < (text ? 5 : 25); ++i) {
      DecalData d;
      d.priority = i;
      d.pos = {0.5f, 0.3f, -1.5f + 0.1f * static_cast<float>(i)};
      d.scale = {1, 1, 1};
      if (text) {
        d.categoryID = 2;
        texts.emplace_back(d, "T", 0);
      } else {
        images.emplace_back(d, 0);
      }
    }
    tuning().currentState.imageDecals.list = tuning().savedState.imageDecals.list = images;
    tuning().currentState.textDecals.list = tuning().savedState.textDecals.list = texts;
    Open(Cats().paint.Get());
    EXPECT_EQ(editor->amountImageText->text, text ? "0/25" : "25/25");
    EXPECT_EQ(editor->amountTextText->text, text ? "5/5" : "0/5");
    editor->ActivateCategory(text ? 2 : 0, -1);
    EXPECT_EQ(PaintUI::state(), MenuState::Default);
    EXPECT_FALSE(editor->isCategoryActive);
    editor->ActivateCategory(text ? 0 : 2, -1);
    EXPECT_TRUE(editor->isCategoryActive);
    editor->OnBackPressed();
  }
}

// While a decal is placed, two taps 0.2 s apart (real time) move it to the tapped point; taps
// 0.3 s apart, or with two fingers down, do not.
TEST_F(PaintEditorTest, DoubleTapMovesTheDecal) {
  struct Case {
    float gap;
    int fingers;
    bool moves;
  };
  const Case cases[] = {{0.2f, 1, true}, {0.3f, 1, false}, {0.2f, 2, false}};
  engine::Camera* camera = station->PaintCamera()->GetComponent<engine::Camera>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap * 10 + c.fingers);
    editor->OnBackPressed();
    Place(0);
    world_.StepSeconds(1);
    DragManager* gizmo = editor->dragManager.Get();
    const engine::Vector3 start = gizmo->WorldPos();
    const engine::Vector3 aim = start + engine::Vector3(0.4f, 0, 0);
    const engine::Vector3 screen = camera->WorldToScreenPoint(aim);
    // Two fingers only count with multi-touch on; the editor turns it off while shown.
    engine::Input::SetMultiTouchEnabled(c.fingers > 1);
    auto tap = [&] {
      for (int f = 0; f < c.fingers; ++f) engine::Input::Feed().TouchBegin(f, {screen.x + 30.0f * f, screen.y});
      world_.StepFrames(1);
      editor->TouchClick();
      for (int f = 0; f < c.fingers; ++f) engine::Input::Feed().TouchEnd(f);
      world_.StepFrames(1);
    };
    tap();
    world_.StepSeconds(c.gap - 2 * engine::Time::deltaTime());
    tap();
    world_.StepFrames(3);
    engine::Input::SetMultiTouchEnabled(false);
    if (c.moves) {
      EXPECT_GT((gizmo->WorldPos() - start).magnitude(), 0.2f);
      EXPECT_LT((gizmo->WorldPos() - aim).magnitude(), 0.1f);
    } else {
      EXPECT_EQ(gizmo->WorldPos(), start);
    }
  }
}

// Delete is applied and saved at once for free; a reorder and back gives the applied order; the
// decal tapped after a reorder is found at its applied index.
TEST_F(PaintEditorTest, DeleteSavesForFreeAndReordersNeedAnApply) {
  for (int brush : {0, 1, 2}) {
    if (PaintUI::state() != MenuState::PaintingNext) Place(0);
    editor->SetTexture(brush);
    world_.StepFrames(3);
    PressApply();
  }
  auto order = [&] {
    std::vector<int> ids;
    for (const auto& d : save->GetDecals()) ids.push_back(dynamic_cast<const ImageDecalData&>(*d).decalID);
    return ids;
  };
  ASSERT_EQ(order(), (std::vector<int>{0, 1, 2}));
  editor->OnBackPressed();
  editor->ChangePriority(0, 2);
  EXPECT_EQ(order(), (std::vector<int>{1, 2, 0}));
  editor->OnBackPressed();
  EXPECT_EQ(order(), (std::vector<int>{0, 1, 2}));
  editor->ChangePriority(0, 2);
  EXPECT_EQ(editor->ResetData(1), 2);  // picture 2 sits at index 1 before the reorder is dropped
  EXPECT_EQ(order(), (std::vector<int>{0, 1, 2}));
  editor->OnBackPressed();

  const int coins = PlayerCoins::Coins();
  editor->DeleteDecal(1);
  EXPECT_EQ(order(), (std::vector<int>{0, 2}));
  EXPECT_EQ(PlayerCoins::Coins(), coins);
  EXPECT_EQ(station->selectedConfig(), nullptr);
  EXPECT_EQ(editor->amountImageText->text, "2/25");
  const std::optional<TuningState> stored = TuningController::GetTuningState(tuning().carId);
  ASSERT_TRUE(stored.has_value());
  ASSERT_EQ(stored->imageDecals.list.size(), 2u);
  EXPECT_EQ(stored->imageDecals.list[1].decalID, 2);
}

// An opened decal leaves the texture and shows as the preview; applying writes it back at its
// priority. A preview never reaches the texture baked on the way out.
TEST_F(PaintEditorTest, AnOpenedDecalIsOnlyAPreviewAndPreviewsAreNeverBaked) {
  Place(0);
  editor->SetTexture(1);
  world_.StepFrames(3);
  PressApply();
  const DecalData first = *save->GetDecals()[0];
  engine::Texture2D* canvas = editor->Paintable()->Current();
  const engine::Color painted = TexelAt(*canvas, first.pos);
  ASSERT_GT(painted.a, 0.5f);
  editor->OnBackPressed();

  editor->SetCurrentDecal(0);
  world_.StepFrames(2);
  EXPECT_EQ(PaintUI::state(), MenuState::Painting);
  EXPECT_LT(TexelAt(*editor->Paintable()->Current(), first.pos).a, 0.1f);
  ASSERT_TRUE(editor->Paintable()->ShowsPreview());
  EXPECT_GT(TexelAt(*editor->Paintable()->Shown(), first.pos).a, 0.5f);
  PressApply();
  ASSERT_EQ(save->GetDecals().size(), 1u);
  EXPECT_EQ(save->GetDecals()[0]->priority, 0);
  EXPECT_LT((save->GetDecals()[0]->pos - first.pos).magnitude(), 1e-3f);

  // A white preview over the applied black decal, then out of the category: the bake shows black.
  editor->OnBackPressed();
  Place(0);
  editor->SetTexture(1);
  adapter->ColorChange(engine::Color::white);
  world_.StepFrames(3);
  ASSERT_TRUE(editor->Paintable()->ShowsPreview());
  const engine::Vector3 preview = editor->Paintable()->transform().InverseTransformPoint(adapter->Brush()->Cache()->position);
  ui->OnExitCategoryPressed();
  world_.StepFrames(2);
  auto* baked = dynamic_cast<engine::Texture2D*>(tuning().PaintTuning()->BakedSlotTexture());
  ASSERT_NE(baked, nullptr);
  const engine::Color out = TexelAt(*baked, preview);
  EXPECT_NEAR(out.r, painted.r, 0.05f);
  EXPECT_NEAR(out.a, painted.a, 0.05f);
}

// A saved decal whose category no longer exists in the catalogue is kept, cannot be opened (one
// log line), and can be deleted.
TEST_F(PaintEditorTest, ADecalOutsideTheCatalogueIsKeptAndDeletable) {
  ImageDecalData stale;
  stale.categoryID = 9;
  stale.decalID = 4;
  stale.pos = {0.2f, 0.3f, 0.5f};
  stale.scale = {1, 1, 1};
  tuning().currentState.imageDecals.list = tuning().savedState.imageDecals.list = {stale};
  Open(Cats().paint.Get());
  ASSERT_EQ(save->GetDecals().size(), 1u);
  engine::LogCapture log;
  editor->SetCurrentDecal(0);
  EXPECT_EQ(PaintUI::state(), MenuState::Default);
  EXPECT_EQ(log.Count("outside the paint catalogue"), 1);
  EXPECT_EQ(save->GetDecals().size(), 1u);
  editor->DeleteDecal(0);
  EXPECT_TRUE(save->GetDecals().empty());
  EXPECT_TRUE(tuning().savedState.imageDecals.list.empty());
}

// A picture turned by 45 degrees and a text applied, then out of the station and
// the game saved: the next run's car shows each decal's texel at its centre as the first run did.
TEST_F(PaintEditorTest, TheNextRunsCarShowsTheAppliedDecals) {
  Place(0);
  editor->SetTexture(1);
  adapter->RotateChange(45);
  world_.StepFrames(3);
  PressApply();
  editor->OnBackPressed();
  Place(2);
  editor->SetText("DRIVO");
  world_.StepFrames(3);
  PressApply();
  world_.StepFrames(2);
  ASSERT_EQ(save->GetDecals().size(), 2u);
  std::vector<engine::Vector3> centres;
  std::vector<engine::Color> first;
  for (const auto& d : save->GetDecals()) {
    centres.push_back(d->pos);
    first.push_back(TexelAt(*editor->Paintable()->Current(), d->pos));
    EXPECT_GT(first.back().a, 0.5f);
  }
  EXPECT_FLOAT_EQ(tuning().savedState.imageDecals.list.at(0).angle, 45);
  ui->OnExitCategoryPressed();
  world_.StepFrames(2);
  Exit();
  GameSaveManager::Save(true);

  GameData::Unload();
  GameData::Load();
  ReloadCity();
  world_.StepSeconds(1);
  const CarManagerCar next = CarServiceBase::PlayerCar();
  ASSERT_TRUE(next.tuningController && next.tuningController->PaintTuning());
  EXPECT_EQ(next.tuningController->savedState.imageDecals.list.size(), 1u);
  EXPECT_EQ(next.tuningController->savedState.textDecals.list.size(), 1u);
  auto* baked = dynamic_cast<engine::Texture2D*>(next.tuningController->PaintTuning()->BakedSlotTexture());
  ASSERT_NE(baked, nullptr);
  for (std::size_t i = 0; i < centres.size(); ++i) {
    SCOPED_TRACE(i);
    const engine::Color texel = TexelAt(*baked, centres[i]);
    EXPECT_NEAR(texel.r, first[i].r, 0.05f);
    EXPECT_NEAR(texel.g, first[i].g, 0.05f);
    EXPECT_NEAR(texel.b, first[i].b, 0.05f);
    EXPECT_NEAR(texel.a, first[i].a, 0.05f);
  }
}

}  // namespace
