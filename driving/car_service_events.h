#pragma once
// The service stations' enter and exit signals as driving/ hears them. The stations live above
// (ownership/): their own enter and exit events are these; the thumb controller and each car's cabin
// thumbs manager listen.
#include "core/i_car_service.h"
#include "engine/runtime/world_event.h"

class CarServiceEvents {
 public:
  /// The player's car has entered a station / has left it; the station is the argument.
  static inline engine::WorldEvent<ICarService*> onEnterService;
  static inline engine::WorldEvent<ICarService*> onExitService;
};
