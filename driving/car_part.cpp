#include "driving/car_part.h"

#include "core/global_events.h"
#include "engine/reflect/fields.h"

void CarPart::Awake() { interactive_ = GetComponent<InteractiveCarPart>(); }

void CarPart::OnEnable() {
  if (!interactive_) interactive_ = GetComponent<InteractiveCarPart>();
  if (!interactive_ || subscribed_) return;
  interactive_->onInteractionStateChanged.Subscribe(this, &CarPart::OnInteractionStateChanged);
  subscribed_ = true;
}

void CarPart::OnDisable() {
  if (!subscribed_) return;
  if (interactive_) interactive_->onInteractionStateChanged.Unsubscribe(this, &CarPart::OnInteractionStateChanged);
  subscribed_ = false;
}

void CarPart::OnInteractionStateChanged(bool started) {
  if (started) {
    onBeginOpenStateChange.Raise(this, !isOpened_);
    return;
  }
  isOpened_ = interactive_ && interactive_->IsOpened();
  onOpenStateChanged.Raise(this, isOpened_);
  // The car's enter-and-exit component is not part of the car yet, so the trunk reports none.
  if (type == CarPartType::TRUNK) GlobalEvents::OnCarTrunk(this, nullptr);
}

void CarPart::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  // A component record's "type" key names the component, so the part type has its own key.
  f("type", type);
}
