#pragma once
// Installs the event tables of the achievements and the analytics hub.
void RegisterServicesPlay();
