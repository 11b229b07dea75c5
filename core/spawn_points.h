#pragma once
// Points that mark where a mission or a race puts cars; it differs from Points only in its
// editor drawing.
#include "core/points.h"

class SpawnPoints final : public Points {};
