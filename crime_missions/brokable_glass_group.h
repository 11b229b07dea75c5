#pragma once
// One glass case of a jewellery store: a breakable glass with the jewels behind it.
#include "crime_missions/transportable_objects_group.h"
#include "driving/brokable.h"

class BrokableGlassGroup : public Brokable {
 public:
  /// The jewels behind this glass.
  engine::Ref<TransportableObjectsGroup> group;

  void Describe(engine::Fields& f) override;
};
