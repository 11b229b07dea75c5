/*
 * Builds a whole car from an inline JSON prefab and checks that the components, fields and object
 * references written there arrive in the live objects. Log capture runs through parsing and
 * instantiation, and anything logged in that time fails the test. The checks then go from plain
 * values to references between objects, and end by firing one event to show that a target and
 * method given as strings reach a working component.
 */
#include "driving/register_driving.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "driving/car_part_thumb.h"
#include "driving/car_parts_test_support.h"
#include "driving/car_wiper.h"
#include "driving/interactive_car_part_two_step.h"
#include "driving/interactive_transform_opener.h"
#include "driving/multiple_tank.h"
#include "driving/sit_place.h"
#include "driving/trunk_controller.h"
#include "engine/assets/prefab.h"
#include "engine/log/debug.h"

namespace {

class RegisterDrivingTest : public CarPartsTest {};

/// The component of type T on the object at path below root; a test failure when missing.
template <class T>
T& At(engine::GameObject& root, const char* path) {
  // Throws because a function returning a reference can't use the fatal ASSERT macros, which need
  // a void return. The test framework reports the exception as a failure of the running test.
  engine::Transform* t = root.transform().Find(path);
  T* c = t ? t->gameObject().GetComponent<T>() : nullptr;
  if (!c) throw std::runtime_error(std::string("no component at ") + path);
  return *c;
}

// Car templates name these types and fields; a prefab made of them loads whole and clean. A
// component whose own field is called "type" lists its fields under "fields".
TEST_F(RegisterDrivingTest, CarPartTypesLoadTheirFieldsFromAPrefab) {
  // References are paths from the car's root, even inside Flap's own components, hence
  // "Flap/Thumb" there. The seat's door is a plain Component reference, so its path adds
  // ":CarPart" to choose among the components on Flap.
  const engine::Json json = engine::Json::parse(R"({"root": {"name": "Car", "components": [
      {"type": "Rigidbody", "useGravity": false},
      {"type": "MultipleTank", "messageID": 5, "tankObjects": [
        {"thumb": "Flap/Thumb", "pistolPosition": "Flap/Pistol", "carPart": "Flap"}]},
      {"type": "TrunkController", "items": ["Slot"]}],
    "children": [
      {"name": "Flap", "components": [
        {"type": "InteractiveCarPartTwoStep", "time": 0.3, "clip": "checkpoint_passed", "volume": 0.5,
         "moveOnInteract": true, "targetLocalPosition": [0, 0, 0.1], "targetLocalPositionStepTwo": [0, 0.1, 0.1],
         "secondStepTime": 0.2, "onInteract": [{"target": "Wiper", "method": "Interact"}]},
        {"type": "CarPart", "fields": {"type": 6, "carPartThumb": "Flap/Thumb"}}],
       "children": [
        {"name": "Thumb", "components": [{"type": "CarPartThumb", "visibleOnOpenDepended": true}]},
        {"name": "Pistol"}]},
      {"name": "Wiper", "components": [{"type": "CarWiper", "cycleDelay": 0.5, "rotateOnInteract": true,
                                        "targetLocalRotation": [0, 0, 80]}]},
      {"name": "Gate", "components": [{"type": "BoxCollider"}, {"type": "InteractiveTransformOpener",
                                       "transforms": ["Wiper"], "mask": 256}]},
      {"name": "Slot", "components": [{"type": "TrunkItem", "fields": {"type": 3}}]},
      {"name": "Seat", "components": [{"type": "SitPlace", "enterDoor": "Flap:CarPart"}]}]}})");
  // Has to exist before FromJson, so that messages from both parsing and instantiation are caught.
  engine::LogCapture log;
  auto prefab = engine::Prefab::FromJson(json["root"], "car_parts.json");
  ASSERT_NE(prefab, nullptr);
  engine::GameObject* made = engine::Instantiate(*prefab, {}, engine::Quaternion::identity);
  ASSERT_NE(made, nullptr);
  engine::GameObject& car = *made;
  // Each message becomes its own non-fatal failure, so the field checks below still run and show
  // what was lost.
  for (const auto& entry : log.Entries()) ADD_FAILURE() << entry.message;

  auto& flap = At<InteractiveCarPartTwoStep>(car, "Flap");
  EXPECT_FLOAT_EQ(flap.time, 0.3f);
  EXPECT_EQ(flap.clip.Get(), SomeClip());
  EXPECT_FLOAT_EQ(flap.secondStepTime, 0.2f);
  EXPECT_EQ(flap.targetLocalPositionStepTwo, (engine::Vector3{0, 0.1f, 0.1f}));
  auto& part = At<CarPart>(car, "Flap");
  EXPECT_EQ(part.type, CarPartType::GAS_TANK);
  ASSERT_NE(part.carPartThumb.Get(), nullptr);
  EXPECT_TRUE(part.carPartThumb->visibleOnOpenDepended);

  auto& tank = *car.GetComponent<MultipleTank>();
  // Enum fields are written as their numbers: 5 here, 6 for the flap's part type and 3 for the
  // slot's. Reordering one of those enums would change what saved data means.
  EXPECT_EQ(tank.MessageID(), PopupConfig::Type::OPEN_OIL_TANK_AND_CLOSE_TRUNK);
  ASSERT_EQ(tank.tankObjects.size(), 1u);
  EXPECT_EQ(tank.tankObjects[0].carPart.Get(), &part);
  EXPECT_EQ(tank.Thumb(), part.carPartThumb.Get());

  auto& wiper = At<CarWiper>(car, "Wiper");
  EXPECT_FLOAT_EQ(wiper.cycleDelay, 0.5f);
  auto& opener = At<InteractiveTransformOpener>(car, "Gate");
  ASSERT_EQ(opener.transforms.size(), 1u);
  // The JSON names only the object "Wiper"; the reference resolves to the component on it.
  EXPECT_EQ(opener.transforms[0].Get(), &wiper);
  // The mask 256 is 1 << 8, so it holds layer 8. Contains takes the layer's index, not its bit.
  EXPECT_TRUE(opener.mask.Contains(8));

  auto& trunk = *car.GetComponent<TrunkController>();
  ASSERT_EQ(trunk.Items().size(), 1u);
  EXPECT_EQ(trunk.Items()[0]->type, TrunkItem::Type::Wheel);
  EXPECT_EQ(At<SitPlace>(car, "Seat").enterDoor.Get(), &part);

  flap.Interact();  // the designers' event switches the wiper on
  EXPECT_TRUE(wiper.IsActive());
}

}  // namespace
