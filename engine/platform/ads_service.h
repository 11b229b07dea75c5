#pragma once
// The engine's own ads service as the game uses it: initialise it, ask whether the default or a
// named placement is ready, and show it; a named placement reports how the video ended. One
// service per process. Unless another is installed it is the in-process stand-in,
// LocalAdsService, whose readiness and outcome the program or a test chooses; it answers on the
// next frame.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How a shown placement ended.
enum class AdShowResult { Failed = 0, Skipped = 1, Finished = 2 };

class AdsService {
 public:
  virtual ~AdsService() = default;

  /// The service the game talks to: the installed one, else the process's LocalAdsService.
  static AdsService& Current();
  /// Makes `service` current (not owned); null restores the stand-in.
  static void Install(AdsService* service);

  virtual bool IsInitialized() const = 0;
  virtual void Initialize(std::string_view gameId, bool testMode) = 0;
  /// Whether an ad of the default placement is ready.
  virtual bool IsReady() const = 0;
  /// Shows the default placement.
  virtual void Show() = 0;
  virtual bool IsReady(std::string_view placement) const = 0;
  /// Shows a named placement; `result` runs on the main thread once it ends.
  virtual void Show(std::string_view placement, std::function<void(AdShowResult)> result) = 0;
};

/// The in-process ads service: ready or not as told, every video ending as told.
class LocalAdsService final : public AdsService {
 public:
  static LocalAdsService& Instance();

  bool IsInitialized() const override { return !gameId_.empty() || initialized_; }
  void Initialize(std::string_view gameId, bool testMode) override;
  bool IsReady() const override { return ready_; }
  void Show() override;
  bool IsReady(std::string_view placement) const override;
  void Show(std::string_view placement, std::function<void(AdShowResult)> result) override;

  /// Whether placements are ready (default: yes).
  void SetReady(bool ready) { ready_ = ready; }
  /// How the following videos end (default: Finished).
  void SetOutcome(AdShowResult outcome) { outcome_ = outcome; }
  /// Set up by the project's settings (as the engine does by default): counts as initialised.
  void SetInitialized(bool initialized) { initialized_ = initialized; }
  /// The placements shown so far, in order ("" for the default one).
  const std::vector<std::string>& Shown() const { return shown_; }
  const std::string& GameId() const { return gameId_; }
  bool TestMode() const { return testMode_; }

  /// Ready, finishing, project-initialised, nothing shown; answers on their way are dropped.
  void Reset();

 private:
  bool ready_ = true;
  bool initialized_ = true;
  bool testMode_ = false;
  AdShowResult outcome_ = AdShowResult::Finished;
  std::string gameId_;
  std::vector<std::string> shown_;
  unsigned epoch_ = 0;
};

}  // namespace engine
