/*
 * Builds trailers, cars and hitches in a stepped world and checks hitching, the torque copy,
 * unhitching, a long tow and an overturned car. The makers put each trailer together while it is
 * inactive and place a hitch under a car; the tests then call Connect and Disconnect directly.
 * Every trailer made reports its connection changes into one list of the fixture, so the order and
 * number of changes can be checked along with the poses, the joint and the body.
 */
#include "city/trailer.h"

#include <algorithm>
#include <vector>

#include "city/city_car_test_support.h"
#include "city/trailer_connection.h"
#include "city/trailer_interactive_thumb.h"
#include "core/timed_popup.h"
#include "engine/log/debug.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "ui/ui_popup.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Car = Vexa_CarControllerV3;

class TrailerTest : public CityCarTest {
 protected:
  /// A two-wheeled trailer whose origin is its hitch eye; its body reaches 5 m back.
  Trailer& MakeTrailer(const Vector3& at) {
    GameObject& root = Make("Trailer", at);
    // Kept inactive while the parts are added, so that they wake together. The button looks for a
    // Trailer among its parents when it wakes, and that component is added last.
    root.SetActive(false);
    auto& box = root.AddComponent<engine::BoxCollider>();
    // With a length of 4 centred at -3 the box runs from z -5 to -1, which leaves a metre free
    // between the eye and the body.
    box.center = {0, 0.7f, -3};
    box.size = {1.8f, 0.8f, 4};
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.mass = 300;
    auto& joint = root.AddComponent<engine::ConfigurableJoint>();
    joint.lowAngularXLimit.limit = -20;
    joint.highAngularXLimit.limit = 20;
    joint.angularYLimit.limit = 60;
    for (float x : {-0.9f, 0.9f}) {
      GameObject& wheel = Make(x < 0 ? "WL" : "WR");
      wheel.transform().SetParent(&root.transform(), false);
      wheel.transform().SetLocalPosition({x, 0.3f, -3.5f});
      wheel.AddComponent<engine::WheelCollider>().radius = 0.35f;
      wheel.AddComponent<Vexa_WheelCollider>();
    }
    GameObject& com = Make("COM");
    com.transform().SetParent(&root.transform(), false);
    com.transform().SetLocalPosition({0, 0, -3});
    GameObject& thumb = Make("TrailerThumb");
    thumb.transform().SetParent(&root.transform(), false);
    auto& button = thumb.AddComponent<TrailerInteractiveThumb>();
    // Only bit 8 is set, so the button's search passes over colliders on other layers.
    button.carLayer = 1 << 8;
    button.popupTitleTextId = "trailer";
    button.noCarsNearMessageTextId = "no_car_near";
    auto& trailer = root.AddComponent<Trailer>();
    trailer.COM.Reset(&com.transform());
    root.SetActive(true);
    // Subscribed after activation, so nothing raised while waking is recorded. Two trailers in one
    // test write to the same list.
    trailer.onConnectionStateChanged.Subscribe([this](Trailer*, bool on) { changes.push_back(on); });
    return trailer;
  }

  /// A hitch 2.6 m behind the car's origin, without an anchor of its own.
  static TrailerConnection& MakeHitch(Car& car) {
    // With no anchor set the hitch's own transform is the hitch point, so a hitched trailer's
    // origin belongs at this offset.
    GameObject& hitch = Make("Hitch");
    hitch.transform().SetParent(&car.transform(), false);
    hitch.transform().SetLocalPosition({0, 0, -2.6f});
    return hitch.AddComponent<TrailerConnection>();
  }

  static UIPopup& MakePopup() {
    GameObject& root = Make("Popup");
    // The popup wakes only when its panel, title and message are in place. The two texts are not
    // its children and are reached through the fields alone.
    root.SetActive(false);
    auto& popup = root.AddComponent<UIPopup>();
    GameObject& panel = Make("Panel");
    panel.transform().SetParent(&root.transform(), false);
    panel.AddComponent<engine::CanvasGroup>();
    panel.AddComponent<TimedPopup>();
    popup.title = &Make("Title").AddComponent<engine::Text>();
    popup.message = &Make("Message").AddComponent<engine::Text>();
    root.SetActive(true);
    return popup;
  }

  // One entry for each change reported, true for hitched. A repeated or refused call must add
  // nothing.
  std::vector<bool> changes;
};

// No search finds a hitch here, so the press must end in the popup. The texts are expected to show
// the ids themselves, as MakeTrailer set them, and the duration is POPUP_TIME.
TEST_F(TrailerTest, AStandingTrailerIsKinematicAndTheButtonSaysWhenNoHitchIsNear) {
  UIPopup& popup = MakePopup();
  Trailer& trailer = MakeTrailer({0, 0.5f, 0});
  auto& car = MakeCar({}, false, {0, 0.5f, 20});  // 20 m away: out of reach
  MakeHitch(car);
  world.Step();
  EXPECT_FALSE(trailer.Enabled());
  EXPECT_TRUE(trailer.rigid->isKinematic);
  EXPECT_FLOAT_EQ(trailer.rigid->mass, 300);  // five-fold only once unhitched
  for (auto& w : trailer.wheelColliders) EXPECT_FALSE(w->Enabled());

  auto& button = *trailer.GetComponentInChildren<TrailerInteractiveThumb>();
  button.OnInteract();
  ASSERT_NE(popup.Panel(), nullptr);
  EXPECT_TRUE(popup.Panel()->gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(popup.Panel()->durationSeconds, 8);
  EXPECT_EQ(popup.title->text, "trailer");
  EXPECT_EQ(popup.message->text, "no_car_near");
  EXPECT_FALSE(trailer.IsConnected());
  EXPECT_TRUE(changes.empty());
}

// The trailer starts 5 m to the side of the car, so the pose checks prove that Connect moved it.
TEST_F(TrailerTest, HitchingHangsItOnTheCarAndTheWheelsTakeHalfTheDrivenWheelsTorques) {
  Trailer& trailer = MakeTrailer({5, 0.5f, 0});
  auto& car = MakeCar({}, false, {0, 0.5f, 0});
  TrailerConnection& hitch = MakeHitch(car);
  world.Step();
  hitch.Connect(trailer);
  // The parent is the car and not the hitch object, so the local position equals the hitch's own
  // offset, 2.6 m back.
  EXPECT_EQ(trailer.transform().Parent(), &car.transform());
  EXPECT_EQ(trailer.transform().LocalPosition(), Vector3(0, 0, -2.6f));
  EXPECT_TRUE(trailer.Enabled());
  EXPECT_FALSE(trailer.rigid->isKinematic);
  EXPECT_EQ(trailer.Connection(), &hitch);
  EXPECT_EQ(changes, std::vector<bool>{true});
  EXPECT_EQ(trailer.joint->connectedBody.Get(), car.rigid.Get());
  EXPECT_EQ(trailer.joint->xMotion, engine::ConfigurableJointMotion::Locked);
  EXPECT_EQ(trailer.joint->angularZMotion, engine::ConfigurableJointMotion::Locked);
  EXPECT_EQ(trailer.joint->angularYMotion, engine::ConfigurableJointMotion::Limited);
  for (auto& w : trailer.wheelColliders) EXPECT_TRUE(w->Enabled());

  // The axles get different torques, so the result tells which one was read: 400 and 60 at the
  // front halve to 200 and 30, 200 and 20 at the rear to 100 and 10. Only FWD takes the front; AWD
  // and BIASED follow the rear as RWD does.
  struct Case {
    Car::WheelType drive;
    bool front;  // whose torques the trailer copies
  };
  for (const Case c : {Case{Car::WheelType::FWD, true}, Case{Car::WheelType::RWD, false},
                       Case{Car::WheelType::AWD, false}, Case{Car::WheelType::BIASED, false}}) {
    car._wheelTypeChoise = c.drive;
    car.FrontRightWheelCollider->wheelCollider->motorTorque = 400;
    car.FrontRightWheelCollider->wheelCollider->brakeTorque = 60;
    car.RearRightWheelCollider->wheelCollider->motorTorque = 200;
    car.RearRightWheelCollider->wheelCollider->brakeTorque = 20;
    // Called by hand, so that no world step comes between setting the car's torques and reading
    // the trailer's.
    trailer.FixedUpdate();
    for (auto& w : trailer.wheelColliders) {
      EXPECT_FLOAT_EQ(w->wheelCollider->motorTorque, c.front ? 200 : 100) << static_cast<int>(c.drive);
      EXPECT_FLOAT_EQ(w->wheelCollider->brakeTorque, c.front ? 30 : 10) << static_cast<int>(c.drive);
    }
  }

  // A second trailer neither replaces the first nor is taken by another hitch while hitched.
  Trailer& second = MakeTrailer({-5, 0.5f, 0});
  hitch.Connect(second);
  EXPECT_EQ(second.transform().Parent(), nullptr);
  auto& other = MakeCar({}, false, {10, 0.5f, 10});
  TrailerConnection& otherHitch = MakeHitch(other);
  // Opened once both cars and both trailers exist, so the single warning counted comes from the
  // refusal below.
  engine::LogCapture log;
  otherHitch.Connect(trailer);
  EXPECT_FALSE(otherHitch.IsTrailerConnected());
  EXPECT_EQ(trailer.Connection(), &hitch);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

TEST_F(TrailerTest, UnhitchedItSlidesHalfAMetreBackAndStandsHeavy) {
  Trailer& trailer = MakeTrailer({5, 0.5f, 0});
  auto& car = MakeCar({}, false, {0, 0.5f, 0});
  TrailerConnection& hitch = MakeHitch(car);
  world.Step();
  hitch.Connect(trailer);
  world.Step();
  // Start and direction are taken while still hitched, because the slide is measured from the pose
  // the trailer had at that moment.
  const Vector3 from = trailer.transform().Position();
  const Vector3 back = trailer.transform().Forward() * -0.5f;
  hitch.Disconnect();
  hitch.Disconnect();  // a second one does nothing
  EXPECT_EQ(trailer.transform().Parent(), nullptr);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  EXPECT_TRUE(trailer.rigid->isKinematic);
  EXPECT_FALSE(trailer.Enabled());
  // Five times the 300 that MakeTrailer gave it.
  EXPECT_FLOAT_EQ(trailer.rigid->mass, 1500);
  EXPECT_EQ(trailer.joint->connectedBody.Get(), nullptr);
  EXPECT_EQ(trailer.joint->xMotion, engine::ConfigurableJointMotion::Free);
  world.Step();  // the slide waits a frame, and its first step does not move
  EXPECT_NEAR(Vector3::Distance(trailer.transform().Position(), from), 0, 1e-4f);
  world.StepSeconds(0.1f);
  const float partway = Vector3::Distance(trailer.transform().Position(), from);
  // Strictly between the start and the full half metre: the trailer must glide there over several
  // frames and not jump.
  EXPECT_GT(partway, 0.01f);
  EXPECT_LT(partway, 0.49f);
  // With the 0.1 s above this makes 0.4 s, past the 0.3 s of MOVE_TRAILER_TIME, so the slide has
  // ended.
  world.StepSeconds(0.3f);
  EXPECT_NEAR(Vector3::Distance(trailer.transform().Position(), from + back), 0, 1e-3f);
}

// The road's top lies at y 0 (centre -0.5, height 1) and it runs from z -350 to 350, so both the
// start at -300 and the goal at -100 are on it.
TEST_F(TrailerTest, ACarTowsItTwoHundredMetresWithTheTrailerWherePhysicsPutsIt) {
  GameObject& road = Make("Road", {0, -0.5f, 0});
  road.AddComponent<engine::BoxCollider>().size = {30, 1, 700};
  Trailer& trailer = MakeTrailer({4, 0.6f, -300});
  auto& car = MakeCar({{"canControl", true}}, true, {0, 0.6f, -300});
  Car::SetEngineRunning(car, true);
  TrailerConnection& hitch = MakeHitch(car);
  // Lets the car settle from its start height before the trailer is hung on it.
  world.StepSeconds(0.5f);
  hitch.Connect(trailer);
  world.StepSeconds(0.5f);
  car.gasInput = 1;
  float farthest = 0;
  // The limit of 2400 frames ends the loop for a car that stalls; the check of its z after the
  // loop then fails.
  for (int i = 0; i < 60 * 40 && car.transform().Position().z < -100; ++i) {
    world.Step();
    const Vector3 eye = trailer.transform().Position();
    farthest = std::max(farthest, Vector3::Distance(eye, hitch.transform().Position()));
    // The trailer is a child of a moving car and also has a body of its own. Its transform must
    // stay where the body is and not be carried along a second time by the parent.
    ASSERT_NEAR(Vector3::Distance(eye, trailer.rigid->Position()), 0, 1e-3f) << "frame " << i;
  }
  EXPECT_GE(car.transform().Position().z, -100);
  EXPECT_LT(farthest, 0.15f);  // the joint holds the eye on the hitch all the way
  // A car at -100 has its hitch near -102.6, and the bound of -103.7 leaves about a metre for
  // slack and tilt.
  EXPECT_GT(trailer.transform().Position().z, -102.7f - 1);  // 200 m behind the car's hitch
  EXPECT_GT(trailer.transform().Position().y, 0.0f);  // on its wheels, not through the road
  EXPECT_LT(trailer.transform().Position().y, 0.5f);
  EXPECT_GT(trailer.rigid->Velocity().z, 5);
  EXPECT_EQ(trailer.transform().Parent(), &car.transform());
}

TEST_F(TrailerTest, AnUpsideDownCarStillsItsTrailer) {
  Trailer& trailer = MakeTrailer({5, 0.5f, 0});
  auto& car = MakeCar({}, false, {0, 0.5f, 0});
  TrailerConnection& hitch = MakeHitch(car);
  world.Step();
  hitch.Connect(trailer);
  // Without gravity nothing speeds the body up again within a step, so exactly zero can be
  // expected below.
  trailer.rigid->useGravity = false;
  world.Step();
  // The reference for the last check, read while the car is still upright.
  const Vector3 inertia = trailer.rigid->InertiaTensor();
  car.transform().SetRotation(engine::Quaternion::Euler(0, 0, 180));
  world.Step();
  // Set once the car is already upside down, so the next step has motion to take away.
  trailer.rigid->SetVelocity({0, 0, 3});
  trailer.rigid->SetAngularVelocity({0, 1, 0});
  // Four times the normal tensor, so that a return to the reference value shows it was really
  // reset.
  trailer.rigid->SetInertiaTensor(inertia * 4);
  world.Step();
  EXPECT_EQ(trailer.rigid->Velocity(), Vector3::zero);
  EXPECT_EQ(trailer.rigid->AngularVelocity(), Vector3::zero);
  world.Step();  // the body takes the colliders' own inertia again at its next sync
  EXPECT_EQ(trailer.rigid->InertiaTensor(), inertia);
}

}  // namespace
