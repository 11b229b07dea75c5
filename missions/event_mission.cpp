/*
 * Draws once in Awake whether the event shows up in this scene load, and reports an appearance to
 * analytics.
 */
#include "missions/event_mission.h"

#include "engine/math/random.h"
#include "engine/platform/analytics.h"
#include "engine/reflect/fields.h"
#include "services/analytics_event.h"
#include "services/analytics_parameter_builder.h"

void EventMission::Describe(engine::Fields& f) {
  TimedMission::Describe(f);
  f("chance", chance);
}

void EventMission::Awake() {
  TimedMission::Awake();
  // The comparison is strict: with a chance of 1 only draws below 1 pass, and with 0 none can.
  eventShown_ = engine::Random::Range(0.0f, 100.0f) < chance;
  if (eventShown_)
    engine::Analytics::Current().CustomEvent(AnalyticsEvent::MISSION_EVENT_SHOWN,
                                             AnalyticsParameterBuilder().Add("event", missionID).Build());
}
