/*
 * Reads the icon from the current engine UI data on every call.
 */
#include "car_model/fuel_image_switcher.h"

#include "driving/engine_ui_settings.h"

engine::Sprite* FuelImageSwitcher::GetSprite() { return EngineUISettings::CurrentData().fuelIcon; }
