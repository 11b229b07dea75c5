// The drive extras as the demo city holds them: its speed camera and panel, the parked car's
// hitch and its trailer, the sound zone and the player's pedometer, on the scene's own objects.
#include <gtest/gtest.h>

#include "city/pedometer.h"
#include "city/sound_trigger.h"
#include "city/speed_camera_trigger.h"
#include "city/speed_camera_ui.h"
#include "city/trailer.h"
#include "city/trailer_connection.h"
#include "city/trailer_interactive_thumb.h"
#include "core/player_coins.h"
#include "core/scenes/game_controller.h"
#include "core/timed_popup.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/text_mesh.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "tests/play/city_test_support.h"
#include "ui/ui_popup.h"

namespace {

using city_test::CityTest;

// The pass is made by hand: the test sets the car's speed and passes one of its colliders to the
// camera's trigger method, with no world step in between, so physics cannot change the 160 before
// it is read.
TEST_F(CityTest, TheRimCameraPaysThePlayersCarAndItsPanelReportsThePass) {
  FirstStart();
  LoadCity(3);
  auto* camera = world_.FindObjectOfType<SpeedCameraTrigger>();
  auto* panel = world_.FindObjectOfType<SpeedCameraUI>();
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(panel, nullptr);
  EXPECT_FLOAT_EQ(camera->neededSpeed, 100);
  // The mask lets in layer 8 alone: 1 << 8 is 256, a single bit.
  EXPECT_EQ(camera->collisionMask.value, 1 << 8);
  ASSERT_EQ(camera->stars.size(), 3u);
  EXPECT_FALSE(panel->main->gameObject().ActiveSelf());
  EXPECT_EQ(camera->neededSpeedText->text, "100");
  EXPECT_EQ(camera->reachedSpeedText->text, "");

  GameController* driver = GameController::Instance();
  ASSERT_TRUE(driver && driver->CurrentCar);
  auto* car = driver->CurrentCar.gameObject->GetComponent<Vexa_CarControllerV3>();
  ASSERT_NE(car, nullptr);
  engine::Collider* body = nullptr;
  // There is no break, so the last match wins. Wheel colliders are passed over, and the collider
  // must belong to the car's own rigidbody, as a child may carry a body of its own.
  for (engine::Collider* c : car->GetComponentsInChildren<engine::Collider>())
    if (!dynamic_cast<engine::WheelCollider*>(c) && c->attachedRigidbody() == car->rigid.Get()) body = c;
  ASSERT_NE(body, nullptr);

  const int before = PlayerCoins::Coins();
  car->speed = 160;
  camera->OnTriggerEnter(*body);
  EXPECT_EQ(PlayerCoins::Coins() - before, 960);
  // One pass at 160 beats the 100 asked for, so the text moves on to 200, a speed this pass did
  // not reach.
  EXPECT_EQ(camera->neededSpeedText->text, "200");
  EXPECT_EQ(camera->reachedSpeedText->text, "160");
  EXPECT_TRUE(camera->stars[1]->IsOn());
  EXPECT_FALSE(camera->stars[2]->IsOn());
  EXPECT_TRUE(panel->main->gameObject().ActiveSelf());
  EXPECT_TRUE(panel->completed->gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(panel->completed->durationSeconds, 1.5f);
  EXPECT_EQ(panel->currentSpeedText->text, "160 km/h");
  // The same car again before it left: no second pay.
  camera->OnTriggerEnter(*body);
  // The baseline still dates from before the first pass, so a total of 960 means that the second
  // call added 0.
  EXPECT_EQ(PlayerCoins::Coins() - before, 960);
}

TEST_F(CityTest, TheParkedCarHitchesItsTrailerAndThePlayerCarriesAPedometer) {
  FirstStart();
  LoadCity(3);
  auto* hitch = world_.FindObjectOfType<TrailerConnection>();
  auto* trailer = world_.FindObjectOfType<Trailer>();
  ASSERT_NE(hitch, nullptr);
  ASSERT_NE(trailer, nullptr);
  EXPECT_FALSE(trailer->Enabled());
  EXPECT_TRUE(trailer->rigid->isKinematic);
  hitch->Connect(*trailer);
  // Anchor and parent have to be two different transforms, or the distance check below could not
  // tell a trailer held at the anchor from one left at its parent's origin.
  ASSERT_NE(hitch->anchor.Get(), &hitch->transform());
  EXPECT_EQ(trailer->transform().Parent(), &hitch->transform());
  EXPECT_FALSE(trailer->rigid->isKinematic);
  // The body is no longer kinematic, so a second of physics could pull it away; it has to stay
  // within 0.1 of the anchor.
  world_.StepSeconds(1);
  EXPECT_LT(engine::Vector3::Distance(trailer->transform().Position(), hitch->anchor->Position()), 0.1f);
  hitch->Disconnect();
  EXPECT_TRUE(trailer->rigid->isKinematic);
  // Two masses are compared: the trailer's own field and its rigidbody's, which stands at five
  // times the field once unhitched. A field of 100 would give 500.
  EXPECT_FLOAT_EQ(trailer->rigid->mass, trailer->mass * 5);

  auto* zone = world_.FindObjectOfType<SoundTrigger>();
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->mask.value, 1 << 8);
  EXPECT_NE(zone->clip, nullptr);
  auto* pedometer = world_.FindObjectOfType<Pedometer>();
  ASSERT_NE(pedometer, nullptr);
  EXPECT_EQ(pedometer->gameObject().Name(), "Player");
  EXPECT_EQ(pedometer->id, "pedometer");
}

TEST_F(CityTest, TheTrailersButtonHitchesTheParkedCarAndSaysSoInThePopupWhenNoCarIsNear) {
  FirstStart();
  LoadCity(3);
  auto* button = world_.FindObjectOfType<TrailerInteractiveThumb>();
  auto* hitch = world_.FindObjectOfType<TrailerConnection>();
  ASSERT_NE(button, nullptr);
  ASSERT_NE(hitch, nullptr);
  Trailer* trailer = button->trailer.Get();
  ASSERT_NE(trailer, nullptr);
  button->Show();
  world_.Step();  // the search runs when the button shows
  EXPECT_EQ(button->connectionNear.Get(), hitch);
  button->OnInteract();
  EXPECT_EQ(trailer->Connection(), hitch);
  // The same call undoes the hitch when the trailer is connected, so the button works as a toggle.
  button->OnInteract();
  EXPECT_FALSE(trailer->IsConnected());

  // With the parked car gone the scene's popup says that no hitch is near, for 8 s.
  hitch->gameObject().SetActive(false);
  button->Show();  // the thumbs' controller hides it while the player is away; shown, it searches at once
  world_.Step();
  EXPECT_EQ(button->connectionNear.Get(), nullptr);
  UIPopup* popup = UIPopup::Instance();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->Panel(), nullptr);
  // Checked just before the press, so the panel seen open afterwards was opened by this press and
  // not by the two earlier ones.
  EXPECT_FALSE(popup->Panel()->gameObject().ActiveSelf());
  button->OnInteract();
  EXPECT_FALSE(trailer->IsConnected());
  EXPECT_TRUE(popup->Panel()->gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(popup->Panel()->durationSeconds, 8);
  EXPECT_FLOAT_EQ(popup->Panel()->fadeDuration, 0.2f);
  EXPECT_EQ(popup->title->text, "Trailer");
  EXPECT_EQ(popup->message->text, "No car with a hitch nearby");
}

}  // namespace
