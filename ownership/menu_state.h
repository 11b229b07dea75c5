#pragma once
// Where the decal editor is: nothing open, a category just opened for a new decal, a decal being
// edited, a decal just applied with its category still open, an applied decal being reopened.
#include <cstdint>

enum class MenuState : std::int32_t { Default = 0, PaintingStart = 1, Painting = 2, PaintingNext = 4, ChangePaint = 8 };
