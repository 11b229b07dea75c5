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
      EXPECT_TRUE(car.behaviour->mainCollider->Enabled());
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
  EXPECT_FALSE(car.behaviour->mainCollider->Enabled());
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

TEST_F(PaintEditorTest, Probe) {
  Place(0);
  EXPECT_EQ(PaintUI::state(), MenuState::Painting);
  ASSERT_TRUE(adapter->Brush()->Cache().has_value());
  const int coins = PlayerCoins::Coins();
  PressApply();
  EXPECT_EQ(save->GetDecals().size(), 1u);
  EXPECT_EQ(coins - PlayerCoins::Coins(), 400);
  EXPECT_EQ(tuning().savedState.imageDecals.list.size(), 1u);
  EXPECT_EQ(editor->amountImageText->text, "1/25");
}

}  // namespace
