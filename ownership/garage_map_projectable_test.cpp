/*
 * Checks how map markers follow a garage's lock, and which maps a marker appears on. The fixture
 * builds one map, an inactive toggle template and a two-colour gradient; Mark attaches a marker
 * type to a garage, and Unlock changes the lock and sends the event. The tests then read colours
 * and clickability from the marker object the map holds.
 */
#include "ownership/garage_map_projectable.h"

#include <gtest/gtest.h>

#include "city/interactive_map.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/toggle.h"
#include "ownership/garage_map_toggle.h"
#include "ownership/garage_show_room_map_projectable.h"
#include "ownership/garage_simple_map_projectable.h"
#include "ownership/ownership_test_support.h"

namespace {

class GarageMarkersTest : public OwnershipTest {
 protected:
  void SetUp() override {
    OwnershipTest::SetUp();
    engine::GameObject* root = engine::GameObject::Create("Map");
    root->AddComponent<engine::RectTransform>();
    map = &root->AddComponent<InteractiveMap>();
    // A toggle template: its target image, its check image and the places text.
    toggleTemplate = Child(*root, "ToggleTemplate", {});
    toggleTemplate->SetActive(false);
    toggleTemplate->AddComponent<engine::RectTransform>();
    auto& target = toggleTemplate->AddComponent<engine::Image>();
    engine::GameObject* check = Child(*toggleTemplate, "Check", {});
    check->AddComponent<engine::RectTransform>();
    auto& checkImage = check->AddComponent<engine::Image>();
    auto& toggle = toggleTemplate->AddComponent<engine::Toggle>();
    toggle.targetGraphic = &target;
    toggle.graphic = &checkImage;
    toggleTemplate->AddComponent<GarageMapToggle>();
    // The ends differ in red, green and alpha: 0 gives red at half alpha, 1 gives green at full. A
    // marker that took the wrong end therefore fails the comparison.
    gradient.SetKeys({{engine::Color(1, 0, 0, 1), 0}, {engine::Color(0, 1, 0, 1), 1}}, {{0.5f, 0}, {1, 1}});
  }
  template <class Marker>
  Marker& Mark(Garage& garage, engine::GameObject* templ = nullptr) {
    // Switched off while the marker is added and filled in, so OnEnable runs with its map, colour
    // and template already set.
    garage.gameObject().SetActive(false);
    auto& marker = garage.gameObject().AddComponent<Marker>();
    marker.mainMap = map;
    marker.color = gradient;
    marker.customTemplate = templ;
    garage.gameObject().SetActive(true);
    return marker;
  }
  static void ExpectColor(const engine::Color& a, const engine::Color& b) {
    EXPECT_NEAR(a.r, b.r, 1e-5f);
    EXPECT_NEAR(a.g, b.g, 1e-5f);
    EXPECT_NEAR(a.b, b.b, 1e-5f);
    EXPECT_NEAR(a.a, b.a, 1e-5f);
  }
  // SetUnlocked only stores the value, so the event is raised by hand; unlike Garage::Unlock this
  // neither saves nor opens the door.
  void Unlock(Garage& garage) {
    garage.SetUnlocked(true);
    Garage::onGarageUnlocked.Raise(&garage);
    world.Step();
  }

  InteractiveMap* map = nullptr;
  engine::GameObject* toggleTemplate = nullptr;
  engine::Gradient gradient;
};

TEST_F(GarageMarkersTest, AShowRoomMarkerOfALockedGarageIsDrawnAtAThirdOfItsColourAndCannotBeChosen) {
  Garage& garage = MakeGarage("shop", 20000, 2);
  auto& marker = Mark<GarageShowRoomMapProjectable>(garage, toggleTemplate);
  // Looks the toggle up on each call, because unlocking may replace the marker object.
  auto toggleOf = [&] { return map->MarkerObject(marker)->GetComponent<engine::Toggle>(); };
  ASSERT_NE(map->MarkerObject(marker), nullptr);
  EXPECT_EQ(map->MarkerObject(marker)->GetComponent<GarageMapToggle>()->Garage(), &garage);
  // The locked colour's red of 1 is drawn as 0.3, while the check image keeps the gradient's other
  // end at full strength.
  ExpectColor(toggleOf()->targetGraphic->color, gradient.Evaluate(0) * 0.3f);
  ExpectColor(toggleOf()->graphic->color, gradient.Evaluate(1));
  EXPECT_FALSE(toggleOf()->Interactable());
  Unlock(garage);
  ExpectColor(toggleOf()->targetGraphic->color, gradient.Evaluate(0));
  EXPECT_TRUE(toggleOf()->Interactable());
}

TEST_F(GarageMarkersTest, ASimpleMarkerTakesTheGradientsEndsByTheLock) {
  Garage& garage = MakeGarage("shop", 20000, 1);
  auto& marker = Mark<GarageSimpleMapProjectable>(garage);
  // A price above 0 leaves the lock to the stored value, so the marker starts at the gradient's 0
  // end.
  ExpectColor(map->MarkerObject(marker)->GetComponent<engine::Image>()->color, gradient.Evaluate(0));
  Unlock(garage);
  ExpectColor(map->MarkerObject(marker)->GetComponent<engine::Image>()->color, gradient.Evaluate(1));
}

TEST_F(GarageMarkersTest, AMarkerForEveryMapWithoutADriverKeepsItsOwnMaps) {
  engine::GameObject* other = engine::GameObject::Create("Other");
  other->AddComponent<engine::RectTransform>();
  auto& second = other->AddComponent<InteractiveMap>();
  engine::GameObject* go = engine::GameObject::Create("Place");
  go->SetActive(false);
  auto& marker = go->AddComponent<MapProjectable>();
  marker.applyToAllMaps = true;
  marker.additionalMaps = {engine::Ref<InteractiveMap>(&second)};
  go->SetActive(true);
  // Stops the test unless the list holds one map, as the next line reads its first entry.
  ASSERT_EQ(marker.additionalMaps.size(), 1u);
  EXPECT_EQ(marker.additionalMaps[0].Get(), &second);
  EXPECT_EQ(marker.mainMap.Get(), nullptr);
  EXPECT_NE(second.MarkerObject(marker), nullptr);
  EXPECT_EQ(map->MarkerObject(marker), nullptr);
}

}  // namespace
