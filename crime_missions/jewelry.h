#pragma once
// The jewellery store of a robbery: its main glass, below it the alarm and the glass cases. The
// thumbs of the jewels inside count the store as their owner when the thumb controller asks.
#include "driving/brokable.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

class Jewelry : public engine::Behaviour {
 public:
  /// The store's main glass.
  engine::Ref<Brokable> mainGlass;

  void Describe(engine::Fields& f) override;
  /// Lets the thumb controller find the store above a thumb.
  static void InstallLookup();
};
