#pragma once
// Tints its image by a gradient that follows the toggle above it on and off.
#include "engine/widgets/image.h"
#include "ui/toggle_tint.h"

class ToggleImage final : public ToggleTint<engine::Image> {};
