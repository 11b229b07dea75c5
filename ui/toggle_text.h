#pragma once
// Tints its label by a gradient that follows the toggle above it on and off.
#include "engine/widgets/text.h"
#include "ui/toggle_tint.h"

class ToggleText final : public ToggleTint<engine::Text> {};
