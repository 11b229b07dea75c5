/*
 * Keeps a pause flag and the current pause object per world, and passes each pause change through
 * SetPause, which writes the flag, sets time scale and volume, toggles the panel and raises the
 * event last. Awake registers the object and starts from the running state. Start then pauses
 * until a routine resumes on the next frame, and losing focus can pause later.
 */
#include "core/game_pause.h"

#include "core/coroutine_utility.h"
#include "engine/audio/audio_listener.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"

namespace {

// A world's pause: the play scene's pause object and whether the game is paused.
struct PauseState {
  engine::Ref<GamePause> instance;
  bool paused = false;
};

constexpr float UNSCALED_UPDATE_TIME = 0.0333333f;

// The token is taken by value so the coroutine frame owns a copy: the use count stays above 1
// until the routine ends, which is what UnscaledUpdateRunning tests.
engine::Routine TrackedUnscaledUpdate(std::shared_ptr<int> /*token*/, engine::Ref<engine::GameObject> target) {
  co_await CoroutineUtility::UnscaledTimeUpdate(target, UNSCALED_UPDATE_TIME);
}

engine::Routine ResumeNextFrame(GamePause* pause) {
  co_await engine::Wait::NextFrame();
  pause->SetPause(false);
}

}  // namespace

GamePause* GamePause::Instance() { return engine::WorldLocal<PauseState>().instance.Get(); }

bool GamePause::Paused() { return engine::WorldLocal<PauseState>().paused; }

void GamePause::Describe(engine::Fields& f) {
  MobileBehaviour::Describe(f);
  f("pauseUI", pauseUI);
  f("audioVolumeAtPause", audioVolumeAtPause);
}

void GamePause::SetPause(bool value) {
  engine::WorldLocal<PauseState>(gameObject().world()).paused = value;
  // The hook is tested before it is called, because calling an empty std::function throws.
  bool online = !PAUSE_IN_MULTIPLAYER && isMultiplayerConnected && isMultiplayerConnected();
  if (online) {
    engine::Time::SetTimeScale(1);
    engine::AudioListener::SetVolume(1);
  } else {
    engine::Time::SetTimeScale(value ? 0.0f : 1.0f);
    engine::AudioListener::SetVolume(value ? audioVolumeAtPause : 1.0f);
  }
  if (pauseUI) pauseUI->SetActive(value);
  // Reads back the scale set above: an offline pause gives 0 and passes, while a resume or an
  // online pause gives 1 and starts nothing.
  if (engine::Time::timeScale() < 0.1f && pauseUI && !UnscaledUpdateRunning())
    StartRoutine(TrackedUnscaledUpdate(unscaledUpdate_, pauseUI));
  onGamePaused.Raise(value);
}

void GamePause::Awake() {
  engine::WorldLocal<PauseState>(gameObject().world()).instance.Reset(this);
  SetPause(false);
  carServices.clear();
  for (ICarService* service : engine::FindObjectsOfType<ICarService>()) carServices.emplace_back(service);
}

void GamePause::Start() {
  SetPause(true);
  StartRoutine(ResumeNextFrame(this));
}

void GamePause::OnApplicationFocus(bool focused) {
  // Regaining focus never resumes the game, and a loss while already paused raises no second
  // event.
  if (focused || engine::WorldLocal<PauseState>(gameObject().world()).paused) return;
  for (const auto& service : carServices)
    if (service && service->IsCarInService()) return;
  SetPause(true);
}

void GamePause::OnDestroy() {
  engine::Ref<GamePause>& instance = engine::WorldLocal<PauseState>(gameObject().world()).instance;
  // A later pause object may have registered itself in the meantime, and its entry must survive
  // this one's destruction.
  if (instance.Get() == this) instance.Reset();
}
