/*
 * Fills two labels with numbers, then shows the popup.
 */
#include "services/play/get_present_ui.h"

#include <string>

#include "core/timed_popup.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/text.h"

void GetPresentUI::Describe(engine::Fields& f) {
  f("popup", popup);
  f("money", money);
  f("blueprints", blueprints);
}

void GetPresentUI::SetDataAndShow(int coins, int blueprintCount) {
  // Each reference is tested by itself, so a scene may leave out any of the three.
  if (money) money->text = std::to_string(coins);
  if (blueprints) blueprints->text = std::to_string(blueprintCount);
  if (popup) popup->Show();
}
