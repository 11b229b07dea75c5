#include "ownership/register_ownership.h"

#include "engine/reflect/type_registry.h"
#include "ownership/car_management_v2_ui.h"
#include "ownership/car_manager_v2.h"
#include "ownership/car_seller.h"
#include "ownership/car_seller_ui.h"
#include "ownership/car_service_camera.h"
#include "ownership/car_service_common.h"
#include "ownership/car_service_ui.h"
#include "ownership/car_service_ui_actions_base.h"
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
#include "ownership/show_room_map.h"
#include "ownership/show_room_place.h"

void RegisterOwnershipTypes(engine::TypeRegistry& registry) {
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
  registry.Register<CarServiceUIActionsBase>("CarServiceUIActionsBase");
  registry.Register<CarStatsUI>("CarStatsUI");
  registry.Register<CarServiceCamera>("CarServiceCamera");
}
