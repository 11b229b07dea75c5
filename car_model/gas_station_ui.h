#pragma once
// The dialogs of a gas station: the buy dialog with the price and the gauge, and the refuelling
// panel that follows the level and ends with the completion text.
#include "core/gui_group.h"
#include "driving/engine_type.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

class GasStation;

class GasStationUI final : public engine::Behaviour {
 public:
  engine::Ref<GUIGroup> buyDialog;
  engine::Ref<GUIGroup> buyUI;
  engine::Ref<GUIGroup> refuellingUI;
  engine::Ref<GUIGroup> refuellingText;
  engine::Ref<GUIGroup> refuelCompleteText;
  engine::Ref<engine::Button> okButton;
  engine::Ref<engine::Text> priceText;
  /// The fuel gauge (a filled picture).
  engine::Ref<engine::Image> gasolineImage;
  engine::Ref<engine::Image> refuelImage;
  engine::Ref<engine::Text> refuellingHeagerText;
  engine::Ref<engine::Text> refuelInProgressText;
  engine::Ref<engine::Text> refuelCompleteMessageText;
  engine::Ref<engine::Text> refuelButtonText;
  engine::Ref<GasStation> gasStation;

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;

  /// Binds the dialogs to the station and words them for the engine type.
  void Attach(GasStation* station, EngineType engineType);
  void OnPistolGotInCar();
  /// The buy button.
  void OnRefuelPressed();
  void OnAbortRefuelling();
  void OnRefuelStarted();
  void OnRefuelComplete();
  void RefreshRefuellingUI();
};
