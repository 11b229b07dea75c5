#pragma once
// What a service station's screen does when the player drives in and when the player enters:
// the enter panel shows while the player's car stands in the station's zone, and entering takes
// the car in.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"

class CarServiceBase;

class CarServiceUIActionsBase : public engine::Behaviour {
 public:
  /// The station the actions belong to.
  engine::Ref<CarServiceBase> service;

  void Describe(engine::Fields& f) override;
  /// The enter panel's button calls OnEnterService.
  static void Handlers(engine::HandlerTable& h);

  /// The player's car came into the station's zone (shows the enter panel) or left it (hides it).
  virtual void OnPlayerInCarService(bool inService);
  /// The player enters: the panel hides and the station takes the car in.
  virtual void OnEnterService();
};
