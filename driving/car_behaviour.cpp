#include "driving/car_behaviour.h"

#include "driving/car_part.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"

void CarBehaviour::Awake() {
  controller = GetComponent<Vexa_CarControllerV3>();
  // The chassis is a part too, so accessories can be sent back to it.
  if (controller && controller->chassis && !controller->chassis->GetComponent<CarPart>())
    controller->chassis->AddComponent<CarPart>().type = CarPartType::CHASIS;
  parts.clear();
  for (CarPart* part : GetComponentsInChildren<CarPart>(true)) parts.emplace_back(part);
  UpdateChasis();
}

void CarBehaviour::SetChasis(ChasisType type) {
  chasisType = type;
  UpdateChasis();
}

void CarBehaviour::UpdateChasis() {
  onChasisStartUpdate.Raise(chasisType);
  if (combinedChasis) combinedChasis->gameObject().SetActive(chasisType == ChasisType::COMBINED);
  if (separatedChasis) separatedChasis->gameObject().SetActive(chasisType == ChasisType::SEPARATED);
  onChasisTypeUpdated.Raise(chasisType);
}

CarPart* CarBehaviour::Get(CarPartType type) const {
  for (const auto& part : parts)
    if (part && part->type == type) return part.Get();
  return nullptr;
}

bool CarBehaviour::IsCarPartOpened(CarPartType type) const {
  CarPart* part = Get(type);
  return part && part->IsOpened();
}

void CarBehaviour::MakeCarPartChild(engine::Transform& obj, CarPartType separate, CarPartType combined) {
  const CarPartType type = chasisType == ChasisType::SEPARATED ? separate : combined;
  CarPart* part = Get(type);
  if (!part) {
    engine::Debug::LogWarning("The car {0} has no part {1} for {2}; it stays where it is", gameObject().Name(),
                              static_cast<int>(type), obj.gameObject().Name());
    return;
  }
  obj.SetParent(&part->transform(), true);
}

void CarBehaviour::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("chasisType", chasisType);
  f("combinedChasis", combinedChasis);
  f("separatedChasis", separatedChasis);
}
