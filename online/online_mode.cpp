#include "online/online_mode.h"

void OnlineMode::StartOnline() {
  if (isStarted) return;
  isStarted = true;
  StartRoutine(StartProcessRoutine());
}

void OnlineMode::ExitOnline() {
  if (!isStarted) return;
  StopAllRoutines();
  StartRoutine(EndRoutine());
  isStarted = false;
}
