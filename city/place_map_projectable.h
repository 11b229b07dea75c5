#pragma once
// A map marker with the base looks only: a place of the city (a station, a spot of interest).
#include "city/map_projectable.h"

class PlaceMapProjectable final : public MapProjectable {};
