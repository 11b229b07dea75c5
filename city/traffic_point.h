#pragma once
// A node of the traffic road graph. Cars drive from point to point; each point lists where a car
// may go next (a junction lists several, a dead end none). A two-way road is two chains, one per
// direction. A crosswalk controller marks the points in front of its crossings and opens and
// closes them with its phases.
#include <vector>

#include "city/city_life_point.h"
#include "engine/object/ref.h"

class TrafficPoint final : public CityLifePoint {
 public:
  /// Where a car may drive from here.
  std::vector<engine::Ref<TrafficPoint>> nextPoints;
  /// The point stands in front of a crossing (set by the crosswalk controller that lists it).
  bool IsCrosswalk = false;
  /// Cars may pass the point now: true exactly while its crosswalk phase is green, and for ever
  /// on a point no controller lists.
  bool IsCurrentCrosswalkPhase = true;

  /// Whether any next point is listed.
  bool HasNextPoint() const { return !nextPoints.empty(); }
  /// A uniformly drawn next point; null at a dead end.
  TrafficPoint* RandomNextPoint() const;
  /// The first next point; null at a dead end.
  TrafficPoint* NextPoint() const;

  void Describe(engine::Fields& f) override;
};
