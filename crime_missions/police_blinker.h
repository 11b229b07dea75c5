#pragma once
// A car's police light bar. So far only its two switches (lights, siren), which the car manager,
// the in-car display's siren toggle and the play-scene driver set; the flashing itself comes
// with the police missions.
#include "driving/i_police_blinker.h"
#include "engine/object/behaviour.h"

class PoliceBlinker : public engine::Behaviour, public IPoliceBlinker {};
