/*
 * Hands the jewelry lookup a function that climbs from a transform to the store above it and
 * answers with that store's transform, or null when there is none.
 */
#include "crime_missions/jewelry.h"

#include "driving/jewelry_lookup.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"

void Jewelry::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("mainGlass", mainGlass);
}

void Jewelry::InstallLookup() {
  JewelryLookup::Install([](engine::Transform& from, bool includeInactive) -> engine::Transform* {
    Jewelry* store = from.GetComponentInParent<Jewelry>(includeInactive);
    return store ? &store->transform() : nullptr;
  });
}
