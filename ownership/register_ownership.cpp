/*
 * Connects the ownership code to the rest of the program in two ways: it fills hooks that the info
 * button and the hide manager call, and it registers the component types under their string names.
 * The hooks let those UI classes ask about cars and garages through plain functions and strings.
 * The query hook walks the current objects afresh on each call, while the two subscription hooks
 * listen to world events and hand back a function that ends the listening.
 */
#include "ownership/register_ownership.h"

#include "engine/reflect/type_registry.h"
#include "ownership/car_management_v2_ui.h"
#include "ownership/car_manager_v2.h"
#include "ownership/car_seller.h"
#include "ownership/car_seller_ui.h"
#include "ownership/car_service_camera.h"
#include "ownership/car_service_common.h"
#include "ownership/car_service_ui.h"
#include "ownership/button_event.h"
#include "ownership/car_service_categories_holder_common.h"
#include "ownership/car_service_categories_holder_paint.h"
#include "ownership/car_service_categories_holder_sound.h"
#include "ownership/car_service_category.h"
#include "ownership/car_service_paint.h"
#include "ownership/car_service_sound.h"
#include "ownership/car_service_trigger_events.h"
#include "ownership/car_service_ui_actions_common.h"
#include "ownership/car_service_ui_actions_paint.h"
#include "ownership/car_service_ui_actions_sound.h"
#include "ownership/car_service_ui_holder.h"
#include "ownership/performance_button_holder.h"
#include "ownership/service_apply_button.h"
#include "ownership/service_button.h"
#include "ownership/car_show_room.h"
#include "ownership/car_show_room_map_projectable.h"
#include "ownership/car_show_room_marker_holder.h"
#include "ownership/car_stats_ui.h"
#include "ownership/cars_window_ui.h"
#include "ownership/garage.h"
#include "ownership/garage_car_image.h"
#include "ownership/garage_door.h"
#include "ownership/garage_map_projectable.h"
#include "ownership/garage_map_toggle.h"
#include "ownership/garage_place.h"
#include "ownership/garage_show_room_map_projectable.h"
#include "ownership/garage_simple_map_projectable.h"
#include "ownership/garage_ui.h"
#include "ownership/numerate_text.h"
#include "ownership/brush_button.h"
#include "ownership/decal_category_button.h"
#include "ownership/paint_car_service_camera.h"
#include "ownership/paint_ui.h"
#include "ownership/show_room_map.h"
#include "ownership/show_room_place.h"
#include "car_model/car_settings.h"
#include "engine/runtime/world.h"
#include "ownership/drag_manager.h"
#include "ownership/drag_obj.h"
#include "ownership/draggable_decal.h"
#include "ownership/paint_adapter.h"
#include "ownership/paint_touch_screen.h"
#include "ownership/scroll_decals_manager.h"
#include "ui/hide_manager.h"
#include "ui/info_button_ui.h"

// Nothing is looked up while this runs: the lambdas find the manager, the catalogue and the world
// only when they are called, so registration can come before any of those exist.
void RegisterOwnershipTypes(engine::TypeRegistry& registry) {
  // The info button lists the owned cars that stand in no garage place; it and the map legend
  // refresh when a car is unlocked or placed and when a garage is unlocked.
  InfoButtonUI::hooks().carsOutsideGarage = [] {
    // Declared before the checks so that the early return and the normal end give back the same
    // vector.
    std::vector<std::string> ids;
    CarManagerV2* manager = engine::FindObjectOfType<CarManagerV2>(true);
    CarSettings* catalogue = CarSettings::Instance();
    // Without a manager or a catalogue the answer is an empty list, the same as when every owned
    // car has a place.
    if (!manager || !catalogue) return ids;
    // FindPlaceOf's rule, without its error line: a car without a place is what is asked here.
    auto placed = [manager](const std::string& id) {
      // Captures the manager pointer by value and is used only inside this call, so the pointer is
      // not kept from one query to the next.
      for (const auto& garage : manager->garages) {
        // A locked garage is passed over with all its places, so a car recorded only there still
        // counts as standing outside. Empty garage references are skipped by the same test.
        if (!garage || !garage->Unlocked()) continue;
        // Places are matched by car id, and the first match ends the search. An empty place
        // reference is skipped.
        for (const auto& place : garage->Places)
          if (place && place->Car() == id) return true;
      }
      return false;
    };
    // The two availability tests come first, so the garages are searched only for cars that pass
    // both. The ids keep the catalogue's order: with cars A, B and C available and B in an
    // unlocked garage, the result is A, C.
    for (const CarState& car : catalogue->cars)
      if (car.PrimaryAvailable() && car.Available() && !placed(car.id)) ids.push_back(car.id);
    return ids;
  };
  // The handler takes no arguments, so each listener drops the event's own and just calls it. Both
  // listeners hold their own copy of the handler, which therefore outlives this call.
  InfoButtonUI::hooks().subscribeCarChanges = [](std::function<void()> handler) -> std::function<void()> {
    // Events are reached per world, so the world is fixed here and reused for the removal; asking
    // for the current world again later could reach a different one.
    engine::World& world = engine::World::Current();
    // Each token belongs to the event that issued it, so the two are kept apart and must not be
    // swapped when unsubscribing.
    const int unlocked = CarManagerV2::onCarUnlocked.In(world).Subscribe([handler](const CarState*) { handler(); });
    const int placed = CarManagerV2::onCarPlacesToGarage.In(world).Subscribe([handler](const CarState*, GaragePlace*) { handler(); });
    // The caller has to keep this function and call it to stop the notifications. It refers to the
    // world itself, not to the local name, so it works after the hook has returned, but it has to
    // be called while that world still exists.
    return [&world, unlocked, placed] {
      CarManagerV2::onCarUnlocked.In(world).Unsubscribe(unlocked);
      CarManagerV2::onCarPlacesToGarage.In(world).Unsubscribe(placed);
    };
  };
  // Same contract as the car subscription above, but it listens for an unlocked garage instead of
  // an unlocked car; the placement event is common to both, and each subscription has its own
  // token for it.
  HideManager::hooks().subscribeGarageChanges = [](std::function<void()> handler) -> std::function<void()> {
    engine::World& world = engine::World::Current();
    const int garage = Garage::onGarageUnlocked.In(world).Subscribe([handler](Garage*) { handler(); });
    const int placed = CarManagerV2::onCarPlacesToGarage.In(world).Subscribe([handler](const CarState*, GaragePlace*) { handler(); });
    // Removes both listeners together, so one call of the returned function ends the whole
    // subscription.
    return [&world, garage, placed] {
      Garage::onGarageUnlocked.In(world).Unsubscribe(garage);
      CarManagerV2::onCarPlacesToGarage.In(world).Unsubscribe(placed);
    };
  };
  // Each row pairs a type with a string spelled exactly like the class. The compiler doesn't check
  // that match, so renaming a class leaves its string as it was until it is edited too.
  registry.Register<CarManagerV2>("CarManagerV2");
  registry.Register<Garage>("Garage");
  registry.Register<GaragePlace>("GaragePlace");
  registry.Register<GarageDoor>("GarageDoor");
  registry.Register<GarageUI>("GarageUI");
  registry.Register<GarageMapToggle>("GarageMapToggle");
  registry.Register<GarageMapProjectable>("GarageMapProjectable");
  registry.Register<GarageShowRoomMapProjectable>("GarageShowRoomMapProjectable");
  registry.Register<GarageSimpleMapProjectable>("GarageSimpleMapProjectable");
  registry.Register<CarsWindowUI>("CarsWindowUI");
  registry.Register<CarShowRoom>("CarShowRoom");
  registry.Register<ShowRoomPlace>("ShowRoomPlace");
  registry.Register<CarShowRoomMapProjectable>("CarShowRoomMapProjectable");
  registry.Register<CarShowRoomMarkerHolder>("CarShowRoomMarkerHolder");
  registry.Register<CarManagementV2UI>("CarManagementV2UI");
  registry.Register<GarageCarImage>("GarageCarImage");
  registry.Register<NumerateText>("NumerateText");
  registry.Register<ShowRoomMap>("ShowRoomMap");
  registry.Register<CarSeller>("CarSeller");
  registry.Register<CarSellerUI>("CarSellerUI");
  registry.Register<CarServiceUI>("CarServiceUI");
  registry.Register<CarServiceCommon>("CarServiceCommon");
  registry.Register<CarServiceSound>("CarServiceSound");
  registry.Register<CarServiceUIActionsCommon>("CarServiceUIActionsCommon");
  registry.Register<CarServiceUIActionsSound>("CarServiceUIActionsSound");
  registry.Register<CarServiceCategory>("CarServiceCategory");
  // The base is registered beside the holders for the common, sound and paint services, under a
  // name of its own.
  registry.Register<CarServiceCategoriesHolderBase>("CarServiceCategoriesHolderBase");
  registry.Register<CarServiceCategoriesHolderCommon>("CarServiceCategoriesHolderCommon");
  registry.Register<CarServiceCategoriesHolderSound>("CarServiceCategoriesHolderSound");
  registry.Register<CarServiceTriggerEvents>("CarServiceTriggerEvents");
  registry.Register<CarServiceUIHolder>("CarServiceUIHolder");
  registry.Register<ServiceButton>("ServiceButton");
  registry.Register<ServiceApplyButton>("ServiceApplyButton");
  registry.Register<PerformanceButtonHolder>("PerformanceButtonHolder");
  registry.Register<ButtonEvent>("ButtonEvent");
  registry.Register<CarStatsUI>("CarStatsUI");
  registry.Register<CarServiceCamera>("CarServiceCamera");
  registry.Register<PaintAdapter>("PaintAdapter");
  registry.Register<PaintTouchScreen>("PaintTouchScreen");
  registry.Register<DragObj>("DragObj");
  registry.Register<DragManager>("DragManager");
  registry.Register<ScrollDecalsManager>("ScrollDecalsManager");
  registry.Register<DraggableDecal>("DraggableDecal");
  registry.Register<CarServicePaint>("CarServicePaint");
  registry.Register<CarServiceUIActionsPaint>("CarServiceUIActionsPaint");
  registry.Register<CarServiceCategoriesHolderPaint>("CarServiceCategoriesHolderPaint");
  registry.Register<PaintCarServiceCamera>("PaintCarServiceCamera");
  registry.Register<PaintUI>("PaintUI");
  registry.Register<BrushButton>("BrushButton");
  registry.Register<DecalCategoryButton>("DecalCategoryButton");
}
