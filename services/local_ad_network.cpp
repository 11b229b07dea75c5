/*
 * These functions hold no ad logic of their own: they fan one setting out to three in-process
 * networks, the ads service, Adcove and Clipbay, and add up what those report. The chosen video
 * result and the interstitial log live in file-level variables, so they are shared by the whole
 * process until Reset.
 */
#include "services/local_ad_network.h"

#include <string>

#include "engine/platform/adcove_client.h"
#include "engine/platform/ads_service.h"
#include "engine/platform/clipbay_client.h"

namespace {
RewardedVideoResult next = RewardedVideoResult::Completed;
std::vector<LocalAdNetwork::InterstitialRequest> interstitials;
}  // namespace

// The ads service can tell all three results apart, but the other two take only a yes or no.
// Skipped therefore reaches them as false, just as Failed does.
void LocalAdNetwork::SetNextResult(RewardedVideoResult result) {
  next = result;
  const bool completes = result == RewardedVideoResult::Completed;
  engine::LocalAdsService::Instance().SetOutcome(completes ? engine::AdShowResult::Finished
                                                 : result == RewardedVideoResult::Skipped ? engine::AdShowResult::Skipped
                                                                                          : engine::AdShowResult::Failed);
  engine::LocalAdcove::Instance().SetRewardSucceeds(completes);
  engine::ClipbayClient::Local().rewardCompletes = completes;
}

RewardedVideoResult LocalAdNetwork::NextResult() { return next; }

void LocalAdNetwork::SetReady(bool ready) {
  engine::LocalAdsService::Instance().SetReady(ready);
  engine::LocalAdcove::Instance().SetFill(ready);
  engine::ClipbayClient::Local().fill = ready;
}

void LocalAdNetwork::SetLoadDelay(float seconds) {
  engine::LocalAdcove::Instance().SetLoadDelay(seconds);
  engine::ClipbayClient::Local().loadDelay = seconds;
}

int LocalAdNetwork::VideosShown() {
  int named = 0;
  // Entries with an empty placement are left out: shown placements "a", "" and "b" add 2.
  for (const std::string& placement : engine::LocalAdsService::Instance().Shown())
    if (!placement.empty()) ++named;
  return named + engine::LocalAdcove::Instance().RewardedShown() + engine::ClipbayClient::Local().videosShown;
}

void LocalAdNetwork::NoteInterstitialRequest(AdsType type, bool ignoreAdsTimer) {
  interstitials.push_back({type, ignoreAdsTimer});
}

// The reference is to the live list, so later requests and clears show through it.
const std::vector<LocalAdNetwork::InterstitialRequest>& LocalAdNetwork::Interstitials() { return interstitials; }

void LocalAdNetwork::ClearInterstitials() { interstitials.clear(); }

void LocalAdNetwork::Reset() {
  next = RewardedVideoResult::Completed;
  interstitials.clear();
  engine::LocalAdsService::Instance().Reset();
  engine::LocalAdcove::Instance().Reset();
  engine::ClipbayClient::ResetLocal();
}
