#include "apps/drivo/session_log.h"

#include "apps/drivo/city_report.h"
#include "apps/drivo/online_report.h"
#include "apps/drivo/radio_report.h"
#include "apps/drivo/scenery_report.h"
#include "apps/drivo/street_lights_report.h"
#include "apps/drivo/timeline.h"
#include "ui/environment_controller.h"

namespace drivo {

void SessionLog::Start() {
  engine::Debug::Log("Scene \"{0}\" started with {1} objects", gameObject().scene()->name,
                     gameObject().world().Objects().size());
  nextReport_ = engine::Time::time() + interval;
  showRoom_.Start();
  stations_.Start();
}

void SessionLog::OnDestroy() {
  showRoom_.Stop();
  stations_.Stop();
}

void SessionLog::Update() {
  float now = engine::Time::time();
  // Every frame of a street-light switch, and with each heartbeat.
  StreetLightsState lights;
  bool reportLights = false;
  if (ReadStreetLights(lights)) {
    reportLights = lights.switching || (lightsOn_ >= 0 && lights.on != lightsOn_);
    lightsOn_ = lights.on;
  }
  if (interval > 0 && now >= nextReport_) {
    engine::Debug::Log("Game time {0} s, frame {1}", engine::Format("{0:0.0}", now), engine::Time::frameCount());
    if (std::string city = CityReport(); !city.empty()) engine::Debug::Log("{0}", city);
    for (const std::string& line : {LakeReport(), PropsReport()})
      if (!line.empty()) engine::Debug::Log("{0}", line);
    nextReport_ += interval;
    reportLights = true;
  }
  if (reportLights && lights.lamps > 0) engine::Debug::Log("{0}", StreetLightsReport(lights));
  // The radio whenever its track, playing or audio state changes, and the day's lights whenever
  // they switch: timeline lines, so a script can wait for them.
  if (std::string radio = RadioReport(); radio != radio_) {
    if (!radio.empty()) engine::Debug::Log("{0}", TimelineLine(now, radio));
    radio_ = std::move(radio);
  }
  if (const EnvironmentController* environment = EnvironmentController::Instance()) {
    const int on = environment->IsLightsEnabled() ? 1 : 0;
    if (dayLightsOn_ >= 0 && on != dayLightsOn_) engine::Debug::Log("{0}", TimelineLine(now, on ? "Lights on" : "Lights off"));
    dayLightsOn_ = on;
  }
  // City life's limits whenever they change (the traffic setting, a mission's own): a timeline
  // line.
  if (std::string limits = CityLimitsReport(); limits != cityLimits_) {
    if (!limits.empty()) engine::Debug::Log("{0}", TimelineLine(now, limits));
    cityLimits_ = std::move(limits);
  }
  // The other players' cars whenever what reached them changes.
  if (std::string online = OnlineReport(); online != online_) {
    if (!online.empty()) engine::Debug::Log("{0}", online);
    online_ = std::move(online);
  }
  if (std::string left = leave_.Update(now); !left.empty()) engine::Debug::Log("{0}", TimelineLine(now, left));
  showRoom_.Update();
  stations_.Update();
  if (quitAfter > 0 && now >= quitAfter) engine::Application::Quit();
}

}  // namespace drivo
