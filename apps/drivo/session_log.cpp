#include "apps/drivo/session_log.h"

namespace drivo {

void SessionLog::Start() {
  engine::Debug::Log("Scene \"{0}\" started with {1} objects", gameObject().scene()->name,
                     gameObject().world().Objects().size());
  nextReport_ = engine::Time::time() + interval;
}

void SessionLog::Update() {
  float now = engine::Time::time();
  if (interval > 0 && now >= nextReport_) {
    engine::Debug::Log("Game time {0} s, frame {1}", engine::Format("{0:0.0}", now), engine::Time::frameCount());
    nextReport_ += interval;
  }
  if (quitAfter > 0 && now >= quitAfter) engine::Application::Quit();
}

}  // namespace drivo
