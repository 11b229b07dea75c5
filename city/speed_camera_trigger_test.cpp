/*
 * Checks the speed camera together with its sign and its on-screen panel. The fixture builds a
 * camera with the default needed speed of 100 km/h, three stars on the sign and three on the
 * panel, and counts the reports raised. Payment and display are tested by calling the trigger
 * methods directly with an exact speed, while one test drives a car through the zone by physics.
 * The last test covers the sign's language updates.
 */
#include "city/speed_camera_trigger.h"

#include <string>
#include <vector>

#include "city/city_car_test_support.h"
#include "city/speed_camera_ui.h"
#include "core/player_coins.h"
#include "core/text_localization_manager.h"
#include "core/timed_popup.h"
#include "engine/physics/box_collider.h"
#include "engine/render/text_mesh.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

namespace {

class SpeedCameraTest : public CityCarTest {
 protected:
  void SetUp() override {
    CityCarTest::SetUp();
    auto& texts = Make("Localization").AddComponent<LocalizationWizard::TextLocalizationManager>();
    // The sign shows the bare number and the panel adds a unit, so the expected texts of the two
    // differ for the same speed.
    texts.AddRawValue("sign_speed", "{0}");
    texts.AddRawValue("panel_speed", "{0} km/h");
    texts.AddRawValue("panel_required", "Needed {0} km/h");
    localization = &texts;

    engine::GameObject& zone = Make("SpeedCamera", {0, 1, 30});
    zone.AddComponent<engine::BoxCollider>().size = {20, 4, 2};
    camera = &zone.AddComponent<SpeedCameraTrigger>();
    camera->id = "speed_camera_main";
    // Only layer 8 counts; the layer test below relies on layer 10 being outside this mask.
    camera->collisionMask = 1 << 8;
    camera->localizedSpeedFormat = "sign_speed";
    camera->neededSpeedText.Reset(&Make("Needed").AddComponent<engine::TextMesh>());
    camera->reachedSpeedText.Reset(&Make("Reached").AddComponent<engine::TextMesh>());
    camera->newRecordPopup.Reset(&Panel<GUIGroup>("Record"));
    for (int i = 0; i < 3; ++i) camera->stars.emplace_back(&Make("SignStar").AddComponent<engine::Toggle>());

    engine::GameObject& panel = Make("SpeedCameraUI");
    panel.SetActive(false);  // wakes once its fields are set
    ui = &panel.AddComponent<SpeedCameraUI>();
    ui->main.Reset(&Panel<GUIGroup>("Main"));
    ui->completed.Reset(&Panel<TimedPopup>("Completed"));
    ui->failed.Reset(&Panel<TimedPopup>("Failed"));
    ui->currentSpeedText.Reset(&Make("Current").AddComponent<engine::Text>());
    ui->requiredSpeedText.Reset(&Make("Required").AddComponent<engine::Text>());
    ui->speedFormat = "panel_speed";
    ui->requiredSpeedFormat = "panel_required";
    for (int i = 0; i < 3; ++i) ui->stars.emplace_back(&Make("PanelStar").AddComponent<engine::Toggle>());
    panel.SetActive(true);
    SpeedCameraTrigger::onTriggered.Subscribe([this](SpeedCameraTrigger*, Vexa_CarControllerV3*) { ++raised; });
    // One step lets the components start before a test uses them; the camera subscribes to
    // language changes in Start.
    world.Step();
  }

  template <class T>
  T& Panel(const char* name) {
    // The canvas group is added before the panel component, so it is already there when that
    // component is created.
    engine::GameObject& go = Make(name);
    go.AddComponent<engine::CanvasGroup>();
    return go.AddComponent<T>();
  }

  /// A pass of the test car's body collider at the speed, as the trigger reports it.
  void Pass(Vexa_CarControllerV3& car, float kmh) {
    // The trigger reads this field, so the speed is exact and no physics step can change it
    // between the assignment and the check.
    car.speed = kmh;
    camera->OnTriggerEnter(*car.GetComponent<engine::BoxCollider>());
    // The exit ends the pass at once; without it a second pass by the same car would still count
    // as inside and be ignored.
    camera->OnTriggerExit(*car.GetComponent<engine::BoxCollider>());
  }

  static std::vector<bool> On(const std::vector<engine::Ref<engine::Toggle>>& stars) {
    std::vector<bool> on;
    for (auto& s : stars) on.push_back(s->IsOn());
    return on;
  }

  LocalizationWizard::TextLocalizationManager* localization = nullptr;
  SpeedCameraTrigger* camera = nullptr;
  SpeedCameraUI* ui = nullptr;
  int raised = 0;
};

TEST_F(SpeedCameraTest, APassPaysReportsAndStoresByItsSpeed) {
  struct Case {
    float kmh;
    int coins;
    bool reported;
    bool completed;  // else the failed panel
    float best;      // stored afterwards
    std::vector<bool> signStars;
    const char* goal;
  };
  // The limits are 50 for a report and 100 for pay. At 150 the ratio is 0.5: 600 + 300 coins, two
  // stars, and a next goal of 300 / 2 = 150. At 230 the ratio is held at 1: double pay, three
  // stars, and the goal back at 100.
  const Case cases[] = {
      {49.9f, 0, false, false, 0, {false, false, false}, "100"},
      {80, 0, true, false, 0, {false, false, false}, "100"},
      // Exactly the needed speed completes (paid and shown so) but sets no record.
      {100, 600, true, true, 0, {false, false, false}, "100"},
      {150, 900, true, true, 150, {true, true, false}, "150"},
      {230, 1200, true, true, 230, {true, true, true}, "100"},
  };
  for (const Case& c : cases) {
    // Drops the loaded game data so that a record from the case before does not count in this one.
    // The coins are read afterwards and compared as a difference.
    GameData::Unload();
    raised = 0;
    // Hidden by hand, because a panel left open by the previous case would look like a result of
    // this one.
    ui->completed->gameObject().SetActive(false);
    ui->failed->gameObject().SetActive(false);
    auto& car = MakeCar();
    const int before = PlayerCoins::Coins();
    Pass(car, c.kmh);
    world.Step();
    EXPECT_EQ(PlayerCoins::Coins() - before, c.coins) << c.kmh;
    EXPECT_EQ(raised, c.reported ? 1 : 0) << c.kmh;
    EXPECT_EQ(ui->main->gameObject().ActiveSelf(), c.reported) << c.kmh;
    EXPECT_EQ(ui->completed->gameObject().ActiveSelf(), c.reported && c.completed) << c.kmh;
    EXPECT_EQ(ui->failed->gameObject().ActiveSelf(), c.reported && !c.completed) << c.kmh;
    if (c.reported && !c.completed) {
      EXPECT_EQ(ui->requiredSpeedText->text, "Needed 100 km/h");
    }
    if (c.reported) {
      EXPECT_EQ(ui->currentSpeedText->text, std::to_string(static_cast<int>(c.kmh)) + " km/h");
    }
    EXPECT_FLOAT_EQ(camera->MaxReachedSpeed(), c.best) << c.kmh;
    // A pass at exactly 100 is paid but leaves no key, since a record needs more than the needed
    // speed.
    EXPECT_EQ(GameData::HasKey("speed_camera_main"), c.best > 0) << c.kmh;
    // A pass without a new record does not redraw the sign, so it is redrawn here to match the
    // current data.
    camera->RefreshUI();
    EXPECT_EQ(On(camera->stars), c.signStars) << c.kmh;
    EXPECT_EQ(camera->neededSpeedText->text, c.goal) << c.kmh;
    car.gameObject().SetActive(false);
    engine::Destroy(&car.gameObject());
    ui->main->gameObject().SetActive(false);
  }
}

TEST_F(SpeedCameraTest, AFirstPassAt160LightsTwoStarsHalfASecondApart) {
  auto& car = MakeCar();
  const int before = PlayerCoins::Coins();
  Pass(car, 160);
  // The ratio is 0.6, so the pay is 600 + 360. The same 0.6 passes the star thresholds 0 and 0.5
  // but not 1, and puts the next goal at 200.
  EXPECT_EQ(PlayerCoins::Coins() - before, 960);
  EXPECT_FLOAT_EQ(camera->MaxReachedSpeed(), 160);
  EXPECT_TRUE(camera->newRecordPopup->gameObject().ActiveSelf());
  EXPECT_EQ(On(camera->stars), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(camera->neededSpeedText->text, "200");
  EXPECT_EQ(camera->reachedSpeedText->text, "160");
  EXPECT_FLOAT_EQ(ui->completed->durationSeconds, 1.5f);

  world.Step();  // the star routine waits one frame, then lights the first star
  EXPECT_EQ(On(ui->stars), (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(ui->stars[0]->Interactable());
  // The waits of 0.45 s and then 0.1 s bracket the half second: the second star must still be dark
  // after the first wait and lit after the second.
  world.StepSeconds(0.45f);
  EXPECT_EQ(On(ui->stars), (std::vector<bool>{true, false, false}));
  world.StepSeconds(0.1f);
  EXPECT_EQ(On(ui->stars), (std::vector<bool>{true, true, false}));
  // Waits well past another half second to show that the third star, whose threshold is 1, stays
  // dark.
  world.StepSeconds(1.0f);
  EXPECT_EQ(On(ui->stars), (std::vector<bool>{true, true, false}));

  // A slower pass pays by its own speed and keeps the record and the sign.
  Pass(car, 120);
  // At 120 the ratio is 0.2, so this pass adds 600 + 120 = 720.
  EXPECT_EQ(PlayerCoins::Coins() - before, 960 + 720);
  EXPECT_FLOAT_EQ(camera->MaxReachedSpeed(), 160);
  EXPECT_EQ(camera->neededSpeedText->text, "200");
}

TEST_F(SpeedCameraTest, ADrivenCarOfManyCollidersPassesOnceAndOnlyOnTheMaskedLayer) {
  Ground();
  struct Case {
    int layer;
    int passes;
  };
  for (const Case c : {Case{8, 1}, Case{10, 0}}) {
    raised = 0;
    auto& car = MakeCar();
    // A second body collider: one pass for the car, not one per collider (nor per wheel).
    engine::GameObject& body = car.transform().Find("Body")->gameObject();
    body.AddComponent<engine::BoxCollider>().size = {1.5f, 0.5f, 1};
    car.gameObject().SetLayer(c.layer);
    // Car and body get the same layer, so in the second case neither of these two objects matches
    // the mask.
    body.SetLayer(c.layer);
    SetSpeed(car, 130);
    world.StepSeconds(1.5f);
    // The zone ends at z = 31. Being beyond 32 proves that the car crossed it, so zero passes on
    // layer 10 is due to the mask and not to a car that stopped short.
    EXPECT_GT(car.transform().Position().z, 32) << c.layer;
    EXPECT_EQ(raised, c.passes) << c.layer;
    engine::Destroy(&car.gameObject());
    world.Step();
  }
}

TEST_F(SpeedCameraTest, TheSignFollowsTheLanguageOnlyWhileEnabled) {
  // Writes the record directly, without a pass, so the sign shows it only after the refresh.
  GameData::SetFloat("speed_camera_main", 120);
  camera->RefreshUI();
  EXPECT_EQ(camera->reachedSpeedText->text, "120");
  localization->AddRawValue("sign_speed", "{0} km/h");
  localization->onLanguageUpdated.Invoke(SystemLanguage::English);
  EXPECT_EQ(camera->reachedSpeedText->text, "120 km/h");
  // A best of 120 gives a ratio of 0.2, hence the goal of 150; both texts pick up the new format.
  EXPECT_EQ(camera->neededSpeedText->text, "150 km/h");
  camera->SetEnabled(false);
  localization->AddRawValue("sign_speed", "{0} mph");
  localization->onLanguageUpdated.Invoke(SystemLanguage::English);
  // The disabled camera has removed its listener, so the old text remains.
  EXPECT_EQ(camera->reachedSpeedText->text, "120 km/h");
  camera->SetEnabled(true);
  // Enabling redraws the sign by itself, catching up on the change it missed without another
  // language event.
  EXPECT_EQ(camera->reachedSpeedText->text, "120 mph");
}

}  // namespace
