/*
 * Needs flap and dependent part both open; a shut flap decides alone.
 */
#include "driving/dependent_disable_tank.h"

#include "driving/car_part.h"

bool DependentDisableTank::IsOpened() const { return FlapOpened() && dependent->IsOpened(); }
