#include "apps/drivo/session_log.h"

#include "apps/drivo/city_report.h"
#include "apps/drivo/online_report.h"
#include "apps/drivo/radio_report.h"
#include "apps/drivo/scenery_report.h"
#include "apps/drivo/street_lights_report.h"

namespace drivo {

void SessionLog::Start() {
  engine::Debug::Log("Scene \"{0}\" started with {1} objects", gameObject().scene()->name,
                     gameObject().world().Objects().size());
  nextReport_ = engine::Time::time() + interval;
  showRoom_.Start();
}

void SessionLog::OnDestroy() { showRoom_.Stop(); }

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
  // The radio whenever its track, playing or audio state changes.
  if (std::string radio = RadioReport(); radio != radio_) {
    if (!radio.empty()) engine::Debug::Log("{0}", radio);
    radio_ = std::move(radio);
  }
  // The other players' cars whenever what reached them changes.
  if (std::string online = OnlineReport(); online != online_) {
    if (!online.empty()) engine::Debug::Log("{0}", online);
    online_ = std::move(online);
  }
  showRoom_.Update();
  if (quitAfter > 0 && now >= quitAfter) engine::Application::Quit();
}

}  // namespace drivo
