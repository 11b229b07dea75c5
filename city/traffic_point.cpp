/*
 * Answers which point follows this one, by random draw or list order, and describes the list after
 * the base class's fields.
 */
#include "city/traffic_point.h"

#include "core/drivo_extensions.h"
#include "engine/reflect/fields.h"

TrafficPoint* TrafficPoint::RandomNextPoint() const { return DrivoExtensions::GetRandom(nextPoints).Get(); }

TrafficPoint* TrafficPoint::NextPoint() const { return nextPoints.empty() ? nullptr : nextPoints.front().Get(); }

void TrafficPoint::Describe(engine::Fields& f) {
  CityLifePoint::Describe(f);
  f("nextPoints", nextPoints);
}
