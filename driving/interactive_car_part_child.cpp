/*
 * Subscribes to the parent part while enabled and answers its start signals with an interaction of
 * its own.
 */
#include "driving/interactive_car_part_child.h"

void InteractiveCarPartChild::OnEnable() {
  InteractiveCarPart::OnEnable();
  if (!parent) {
    WarnMissingOnce("parent part");
    return;
  }
  if (listened_) return;
  // Remembers the part actually subscribed to, so OnDisable unsubscribes from the right one even
  // if parent has changed since.
  listened_ = parent;
  listened_->onInteractionStateChanged.Subscribe(this, &InteractiveCarPartChild::OnParentInteractionStateChanged);
}

void InteractiveCarPartChild::OnDisable() {
  StopAllRoutines();
  if (listened_)
    listened_->onInteractionStateChanged.Unsubscribe(this, &InteractiveCarPartChild::OnParentInteractionStateChanged);
  listened_.Reset();
  InteractiveCarPart::OnDisable();
}

// Finish signals are ignored, and a part already open stays open when its parent opens.
void InteractiveCarPartChild::OnParentInteractionStateChanged(bool started) {
  // At its start signal the parent still reports the state it leaves.
  if (started && listened_ && listened_->IsOpened() == IsOpened()) Interact();
}

void InteractiveCarPartChild::Describe(engine::Fields& f) {
  InteractiveCarPart::Describe(f);
  f("parent", parent);
}
