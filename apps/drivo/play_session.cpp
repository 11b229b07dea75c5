#include "apps/drivo/play_session.h"

int drivo::RunFromCommandLine(int, char**) { return 0; }
