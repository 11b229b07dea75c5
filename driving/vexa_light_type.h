#pragma once
// What a car lamp shows.

enum class Vexa_LightType { HeadLight = 0, BrakeLight = 1, ReverseLight = 2, Indicator = 3, RunningLight = 4 };
