#include "core/game_pause.h"

#include "core/coroutine_utility.h"
#include "engine/audio/audio_listener.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"

namespace {

GamePause* instance = nullptr;
bool paused = false;

constexpr float UNSCALED_UPDATE_TIME = 0.0333333f;

engine::Routine TrackedUnscaledUpdate(std::shared_ptr<int> /*token*/, engine::Ref<engine::GameObject> target) {
  co_await CoroutineUtility::UnscaledTimeUpdate(target, UNSCALED_UPDATE_TIME);
}

engine::Routine ResumeNextFrame(GamePause* pause) {
  co_await engine::Wait::NextFrame();
  pause->SetPause(false);
}

}  // namespace

GamePause* GamePause::Instance() { return instance; }

bool GamePause::Paused() { return paused; }

void GamePause::Describe(engine::Fields& f) {
  MobileBehaviour::Describe(f);
  f("pauseUI", pauseUI);
  f("audioVolumeAtPause", audioVolumeAtPause);
}

void GamePause::SetPause(bool value) {
  paused = value;
  bool online = !PAUSE_IN_MULTIPLAYER && isMultiplayerConnected && isMultiplayerConnected();
  if (online) {
    engine::Time::SetTimeScale(1);
    engine::AudioListener::SetVolume(1);
  } else {
    engine::Time::SetTimeScale(value ? 0.0f : 1.0f);
    engine::AudioListener::SetVolume(value ? audioVolumeAtPause : 1.0f);
  }
  if (pauseUI) pauseUI->SetActive(value);
  if (engine::Time::timeScale() < 0.1f && pauseUI && !UnscaledUpdateRunning())
    StartRoutine(TrackedUnscaledUpdate(unscaledUpdate_, pauseUI));
  onGamePaused.Raise(value);
}

void GamePause::Awake() {
  instance = this;
  SetPause(false);
  carServices.clear();
  for (ICarService* service : engine::FindObjectsOfType<ICarService>()) carServices.emplace_back(service);
}

void GamePause::Start() {
  SetPause(true);
  StartRoutine(ResumeNextFrame(this));
}

void GamePause::OnApplicationFocus(bool focused) {
  if (focused || paused) return;
  for (const auto& service : carServices)
    if (service && service->IsCarInService()) return;
  SetPause(true);
}

void GamePause::OnDestroy() {
  if (instance == this) instance = nullptr;
}
