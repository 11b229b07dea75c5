#include "driving/vexa_enter_exit_car.h"

#include "driving/car_accessories.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/character/character_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"

void Vexa_EnterExitCar::Awake() {
  carController_ = GetComponent<Vexa_CarControllerV3>();
  if (!getOutPosition) {
    engine::GameObject* go = engine::GameObject::Create("Get Out Position");
    go->transform().SetParent(&transform(), false);
    go->transform().SetLocalPosition({-1.5f, 0, 0});
    go->transform().SetLocalRotation(engine::Quaternion::identity);
    getOutPosition = &go->transform();
  }
  musicPlayer_ = GetComponentInChildren<ICarMusicPlayer>(true);
  if (carController_) carController_->canControl = isPlayerIn;
}

void Vexa_EnterExitCar::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("getOutPosition", getOutPosition);
  f("startEngineWhenPlayerIn", startEngineWhenPlayerIn);
  f("isPlayerIn", isPlayerIn);
}
