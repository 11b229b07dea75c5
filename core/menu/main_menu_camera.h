#pragma once
// The main menu's showcase camera: the countdown preview's circling shot, unchanged; the menu
// only enables and disables it.
#include "missions/count_down_camera.h"

class MainMenuCamera final : public CountDownCamera {};
