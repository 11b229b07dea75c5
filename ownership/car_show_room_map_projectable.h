#pragma once
// The map marker of a show-room: a button that shows its cars in the maps' cars window, kept in
// the map with a badge counting the new cars while there are any.
#include "city/map_projectable.h"
#include "engine/object/ref.h"

class CarShowRoom;
class CarsWindowUI;

class CarShowRoomMapProjectable final : public MapProjectable {
 public:
  /// The show-room among its parents, found on first use.
  engine::Ref<CarShowRoom> showRoom;
  /// The cars window, found on the maps.
  engine::Ref<CarsWindowUI> carsWindow;

  /// Shows the show-room's cars in the cars window.
  void OnInteract();

  void Describe(engine::Fields& f) override;
  void OnEnable() override;

 protected:
  void OnApplyProjection(engine::GameObject& marker) override;
};
