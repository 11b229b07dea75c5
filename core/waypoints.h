#pragma once
// Points that mark a closed route driven in order, from the last point back to the first; it
// differs from Points only in its editor drawing.
#include "core/points.h"

class Waypoints final : public Points {};
