#include "services/app_rater.h"

#include "core/game_data.h"
#include "core/gui_group.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world_local.h"

namespace {
struct CurrentRater {
  engine::Ref<AppRater> rater;
};
}  // namespace

AppRater* AppRater::Instance() { return engine::WorldLocal<CurrentRater>().rater.Get(); }

bool AppRater::Rated() { return GameData::GetInt(RATED_KEY, 0) == 1; }

void AppRater::SetRated(bool rated) { GameData::SetInt(RATED_KEY, rated ? 1 : 0); }

void AppRater::Show() {
  if (mainUI) mainUI->Show();
}

void AppRater::Hide() {
  if (mainUI) mainUI->Hide();
}

void AppRater::Describe(engine::Fields& f) { f("mainUI", mainUI); }

void AppRater::Handlers(engine::HandlerTable& h) {
  h("Show", &AppRater::Show);
  h("Hide", &AppRater::Hide);
}

void AppRater::OnEnable() { engine::WorldLocal<CurrentRater>(gameObject().world()).rater.Reset(this); }

void AppRater::OnDisable() {
  auto& current = engine::WorldLocal<CurrentRater>(gameObject().world()).rater;
  if (current.Get() == this) current.Reset();
}
