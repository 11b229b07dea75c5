/*
 * Opens and closes a pedestrian crossing and sets up the navigation link between its ends. Awake
 * and Create both go through Initialize, so loaded and newly made crossings get the same link.
 */
#include "city/crosswalk_line.h"

#include "city/city_life_settings.h"
#include "engine/log/debug.h"
#include "engine/navigation/off_mesh_link.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"

namespace {
// Set while Create adds a line whose ends it gives right after.
bool creatingLine = false;
}  // namespace

void CrosswalkLine::SetAvailableToCross(bool available) {
  // Stored before the event is raised, so listeners that read the field see the new value.
  AvailableToCross = available;
  onStateChanged.Raise(this, available);
}

void CrosswalkLine::Initialize() {
  if (!from || !to) {
    if (creatingLine) return;
    engine::Debug::LogWarning("Crosswalk line {0} has no ends; it carries no link", gameObject().Name());
    return;
  }
  const CityLifeSettings* settings = CityLifeSettings::Instance();
  // Kerb to kerb in the crossing area, both ways, its ends following the two transforms.
  auto* link = GetComponent<engine::OffMeshLink>();
  // An existing link is reused, so calling Initialize again updates it and does not add a second
  // one.
  if (!link) link = &gameObject().AddComponent<engine::OffMeshLink>();
  link->startTransform.Reset(from.Get());
  link->endTransform.Reset(to.Get());
  link->area = settings ? settings->crosswalkArea : 0;
  link->biDirectional = true;
  link->autoUpdatePositions = true;
  link->UpdatePositions();
  navLink_.Reset(link);
}

CrosswalkLine& CrosswalkLine::Create(engine::Transform& fromEnd, engine::Transform& toEnd) {
  // Adding the component can run Awake at once, before the ends are set; the flag keeps that early
  // Initialize quiet.
  creatingLine = true;
  CrosswalkLine& line = fromEnd.gameObject().AddComponent<CrosswalkLine>();
  creatingLine = false;
  line.from.Reset(&fromEnd);
  line.to.Reset(&toEnd);
  line.Initialize();
  return line;
}

void CrosswalkLine::Awake() { Initialize(); }

void CrosswalkLine::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("from", from);
  f("to", to);
}
