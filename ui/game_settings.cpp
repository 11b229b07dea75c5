#include "ui/game_settings.h"

#include "ui/controls_type_settings.h"
#include "ui/sentsivity_settings.h"

void GameSettings::Apply() {
  SentsivitySettings::Apply();
  ControlsTypeSettings::Apply();
}
