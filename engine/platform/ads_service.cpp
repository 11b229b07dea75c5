/*
 * Stands in for the ads service by recording each shown placement and, for a named one, posting
 * the outcome to the caller's callback. Reset advances the epoch that a posted answer must match
 * to be delivered.
 */
#include "engine/platform/ads_service.h"

#include "engine/platform/platform_answer.h"

namespace engine {

namespace {
AdsService* installed = nullptr;
}  // namespace

AdsService& AdsService::Current() { return installed ? *installed : LocalAdsService::Instance(); }

void AdsService::Install(AdsService* service) { installed = service; }

LocalAdsService& LocalAdsService::Instance() {
  static LocalAdsService service;
  return service;
}

void LocalAdsService::Initialize(std::string_view gameId, bool testMode) {
  gameId_ = gameId;
  testMode_ = testMode;
}

void LocalAdsService::Show() { shown_.emplace_back(); }

bool LocalAdsService::IsReady(std::string_view) const { return ready_; }

void LocalAdsService::Show(std::string_view placement, std::function<void(AdShowResult)> result) {
  shown_.emplace_back(placement);
  // The outcome is fixed when the video is shown, so a later SetOutcome leaves it alone; an empty
  // callback is allowed.
  PostPlatformAnswer(0, [this, epoch = epoch_, outcome = outcome_, result = std::move(result)] {
    if (epoch == epoch_ && result) result(outcome);
  });
}

void LocalAdsService::Reset() {
  ready_ = true;
  initialized_ = true;
  testMode_ = false;
  outcome_ = AdShowResult::Finished;
  gameId_.clear();
  shown_.clear();
  ++epoch_;
}

}  // namespace engine
