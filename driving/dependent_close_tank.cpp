/*
 * Tests the flap first, so a closed flap never reads dependent.
 */
#include "driving/dependent_close_tank.h"

#include "driving/car_part.h"

bool DependentCloseTank::IsOpened() const { return FlapOpened() && !dependent->IsOpened(); }
