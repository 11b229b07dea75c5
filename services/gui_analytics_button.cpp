/*
 * Ties the button on the same object to one analytics event while the component is enabled: the
 * listener added in OnEnable is removed in OnDisable, so repeated enabling does not pile up
 * events.
 */
#include "services/gui_analytics_button.h"

#include "engine/object/game_object.h"
#include "engine/platform/analytics.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/button.h"
#include "services/analytics_parameter_builder.h"

void GUIAnalyticsButton::Describe(engine::Fields& f) {
  f("eventName", eventName);
  f("arg", arg);
}

void GUIAnalyticsButton::OnEnable() {
  // Without a button on the object nothing is attached and no event is sent.
  if (auto* button = gameObject().GetComponent<engine::Button>()) button->onClick.AddListener(this, &GUIAnalyticsButton::OnClick);
}

void GUIAnalyticsButton::OnDisable() {
  if (auto* button = gameObject().GetComponent<engine::Button>())
    button->onClick.RemoveListener(this, &GUIAnalyticsButton::OnClick);
}

void GUIAnalyticsButton::OnClick() {
  if (arg.empty())
    engine::Analytics::Current().CustomEvent(eventName);
  else
    engine::Analytics::Current().CustomEvent(eventName, AnalyticsParameterBuilder().Add("arg", arg).Build());
}
