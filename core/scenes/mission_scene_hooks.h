#pragma once
// Installs the driver's services that missions use (current car, previous car, service zones).
void InstallMissionSceneHooks();
