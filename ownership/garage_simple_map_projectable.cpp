/*
 * Colours a garage's map marker by its lock and refreshes it whenever a garage is unlocked.
 */
#include "ownership/garage_simple_map_projectable.h"

#include "engine/object/game_object.h"
#include "engine/widgets/image.h"
#include "ownership/garage.h"

void GarageSimpleMapProjectable::OnEnable() {
  // Found before the base class runs, so a marker coloured during that call can already read the
  // lock.
  garage_ = GetComponent<Garage>();
  MapProjectable::OnEnable();
  Garage::onGarageUnlocked.Subscribe(this, &GarageSimpleMapProjectable::OnGarageUnlocked);
}

void GarageSimpleMapProjectable::OnDisable() {
  MapProjectable::OnDisable();
  Garage::onGarageUnlocked.Unsubscribe(this, &GarageSimpleMapProjectable::OnGarageUnlocked);
}

void GarageSimpleMapProjectable::OnGarageUnlocked(Garage*) { Refresh(); }

void GarageSimpleMapProjectable::OnApplyProjection(engine::GameObject& marker) {
  MapProjectable::OnApplyProjection(marker);
  // Without a garage the marker gets the locked colour.
  if (auto* image = marker.GetComponent<engine::Image>())
    image->color = color.Evaluate(garage_ && garage_->Unlocked() ? 1.0f : 0.0f);
}
