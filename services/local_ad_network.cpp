#include "services/local_ad_network.h"

#include "engine/runtime/main_thread.h"

namespace {
RewardedVideoResult next = RewardedVideoResult::Completed;
int shown = 0;
}  // namespace

void LocalAdNetwork::SetNextResult(RewardedVideoResult result) { next = result; }

RewardedVideoResult LocalAdNetwork::NextResult() { return next; }

void LocalAdNetwork::ShowRewardedVideo(std::function<void(RewardedVideoResult)> finished) {
  ++shown;
  RewardedVideoResult result = next;
  engine::MainThread::Post([finished = std::move(finished), result] {
    if (finished) finished(result);
  });
}

int LocalAdNetwork::VideosShown() { return shown; }
