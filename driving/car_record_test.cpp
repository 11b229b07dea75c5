/*
 * Checks which network view a record picks up: one on the car object itself, one on an inactive
 * child, or null when the car has none.
 */
#include "driving/car_record.h"

#include "driving/driving_test_support.h"
#include "engine/object/game_object.h"

namespace {

using engine::net::NetworkView;

class CarRecordTest : public DrivingTest {};

TEST_F(CarRecordTest, TheCarsNetworkViewIsFoundOnTheCarOrBelowIt) {
  enum class Where { Root, InactiveChild, Nowhere };
  for (Where where : {Where::Root, Where::InactiveChild, Where::Nowhere}) {
    engine::GameObject& car = MakeCar().gameObject();
    NetworkView* view = nullptr;
    if (where == Where::Root) view = &car.AddComponent<NetworkView>();
    if (where == Where::InactiveChild) {
      engine::GameObject* sync = engine::GameObject::Create("Sync");
      sync->transform().SetParent(&car.transform(), false);
      view = &sync->AddComponent<NetworkView>();
      // Switched off after the view is attached, so only a search that includes inactive children
      // can find it.
      sync->SetActive(false);
    }
    CarRecord record(car);
    ASSERT_TRUE(record);
    EXPECT_EQ(record.nexoView.Get(), view) << static_cast<int>(where);
  }
}

}  // namespace
