#include "driving/car_part.h"

#include "core/global_events.h"
#include "driving/car_part_thumb.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"

void CarPart::Awake() {
  interactive_ = GetComponent<InteractiveCarPart>();
  if (type != CarPartType::TRUNK) return;
  car_ = GetComponentInParent<Vexa_EnterExitCar>(true);
  if (!car_)
    engine::Debug::LogWarning("The trunk {0} has no get-in component in its parents; its trunk events name no car",
                              gameObject().Name());
}

void CarPart::OnEnable() {
  // A part added at run time (the chassis) wakes after its interactive object may have gone.
  if (!interactive_) interactive_ = GetComponent<InteractiveCarPart>();
  if (!interactive_ || listened_) return;
  listened_ = interactive_;
  listened_->onInteractionStateChanged.Subscribe(this, &CarPart::OnInteractionStateChanged);
}

void CarPart::OnDisable() {
  if (listened_) listened_->onInteractionStateChanged.Unsubscribe(this, &CarPart::OnInteractionStateChanged);
  listened_.Reset();
}

void CarPart::OnInteractionStateChanged(bool started) {
  if (started) {
    onBeginOpenStateChange.Raise(this, !isOpened_);
    return;
  }
  isOpened_ = interactive_ && interactive_->IsOpened();
  onOpenStateChanged.Raise(this, isOpened_);
  if (type == CarPartType::TRUNK) GlobalEvents::OnCarTrunk(this, car_.Get());
}

void CarPart::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  // A component record's "type" key names the component: in files these fields go in a "fields" record.
  f("type", type);
  f("carPartThumb", carPartThumb);
}
