#pragma once
// What a crosswalk phase shows: cars and pedestrians of the phase may go only while it is green.
enum class CrosswalkPhaseState { GREEN = 0, YELLOW = 1, RED = 2 };
