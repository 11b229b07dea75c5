#pragma once
// The map marker of a world object (a garage, a parked car, a station, a mission start). While
// enabled it has one marker object on each of its maps, which the maps place, scale and turn
// every frame. Derived markers change how the object looks (OnApplyProjection) and when it
// exists; Refresh makes the objects anew so that a changed icon, colour or flag takes effect.
#include <vector>

#include "engine/math/gradient.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "ui/map_designation.h"

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine
class InteractiveMap;

class MapProjectable : public engine::Behaviour {
 public:
  /// The marker goes on every map the play-scene driver lists.
  bool applyToAllMaps = false;
  engine::Ref<InteractiveMap> mainMap;
  std::vector<engine::Ref<InteractiveMap>> additionalMaps;
  /// Recorded in the map's list of static markers.
  bool staticMarker = false;
  /// Kept inside the visible disc of a dynamic map, on top of the drawing order.
  bool holdInMap = false;
  /// The marker turns with the object's heading.
  bool calculateRotation = false;
  /// Degrees added to the heading.
  float rotationOffset = 0;
  /// Colours of the marker; the base marker takes the colour at the end (1).
  engine::Gradient color;
  engine::Sprite* icon = nullptr;
  /// Template of the marker object; unset: the map's own.
  engine::Ref<engine::GameObject> customTemplate;
  float markerScale = 1;
  MapDesignation designation = MapDesignation::None;

  MapProjectable();

  /// Whether the marker objects exist.
  bool IsProjeted() const { return isProjected_; }
  /// The object's own placement, whose world position the maps read.
  engine::Transform* SelfTransform() const;
  /// Makes the marker objects on the main map and every additional one.
  void Project();
  /// The marker object on one map (the existing one when it has one); null for no map.
  engine::GameObject* Project(InteractiveMap* map);
  /// Removes the marker objects from every map.
  void StopProjection();
  /// When projected: removes and makes them anew.
  virtual void Refresh();
  /// The first component of type T below the main map (inactive ones included), else below the
  /// first additional map that has one.
  template <class T>
  T* GetComponentOnMaps() const;

  void Describe(engine::Fields& f) override;
  /// Keeps the placement and finds the maps (below); a derived Awake should call it, and a
  /// marker whose Awake did not run finds its maps at its first projection.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// Called with each new or reused marker object: nothing in the base.
  virtual void OnCreateProjection(engine::GameObject& marker);
  /// Gives the object its looks: scale, an image coloured at the gradient's end, the icon.
  virtual void OnApplyProjection(engine::GameObject& marker);
  /// The maps a marker goes on, main first.
  std::vector<InteractiveMap*> Maps() const;

 private:
  // The creation step's choice of maps: the driver's list for a marker of every map, else the
  // scene's first map when none is set.
  void FindMaps();

  bool isProjected_ = false;
  bool mapsFound_ = false;
  engine::Ref<engine::Transform> selfTransform_;
};

#include "city/interactive_map.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

template <class T>
T* MapProjectable::GetComponentOnMaps() const {
  for (InteractiveMap* map : Maps())
    if (T* found = map->template GetComponentInChildren<T>(true)) return found;
  return nullptr;
}
