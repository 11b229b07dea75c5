// The game program: a headless play session on the shipped data.
#include "apps/drivo/play_session.h"

int main(int argc, char** argv) { return drivo::RunFromCommandLine(argc, argv); }
