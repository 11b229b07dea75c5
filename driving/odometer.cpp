#include "driving/odometer.h"

#include <algorithm>
#include <cmath>

#include "core/game_data.h"
#include "core/string_extensions.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/log/debug.h"
#include "engine/log/format.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world_local.h"
#include "services/social_constants.h"
#include "services/social_instance.h"

namespace {

struct Totals {
  float distance = -1;  // km of all cars; below 0 until loaded
  int kilometers = 0;   // whole km already credited to the achievements
};

Totals& TotalsOf(const engine::Behaviour& b) { return engine::WorldLocal<Totals>(b.gameObject().world()); }

std::string CarKey(std::string_view id) {
  return StringExtensions::GetStableHashString(engine::Format(Odometer::PASSED_DISTANCE_FORMAT, id));
}

constexpr float kMaxKm = 1e9f;  // far beyond any odometer; keeps whole kilometres in an int

/// A stored distance the counter can use: a damaged value counts from 0 (and stays stored
/// until the next write replaces it).
float StoredKm(std::string_view key, std::string_view what) {
  float km = GameData::GetFloat(key, 0);
  if (km >= 0 && km <= kMaxKm) return km;  // also false for NaN
  engine::Debug::LogWarning("Odometer: stored distance {0} of {1} is not usable; counting from 0", km, what);
  return 0;
}

}  // namespace

float Odometer::DistancePassed() const { return StoredKm(CarKey(carId), carId); }

void Odometer::SetDistancePassed(float km) { GameData::SetFloat(CarKey(carId), km); }

float Odometer::TotalDistancePassed() { return StoredKm(TOTAL_DISTANCE_KEY, TOTAL_DISTANCE_KEY); }

void Odometer::SetTotalDistancePassed(float km) { GameData::SetFloat(TOTAL_DISTANCE_KEY, km); }

void Odometer::ClearDistance(std::string_view id) { GameData::DeleteKey(CarKey(id)); }

float Odometer::mTotalDistancePassed() { return engine::WorldLocal<Totals>().distance; }

int Odometer::mTotalPassedKilometers() { return engine::WorldLocal<Totals>().kilometers; }

void Odometer::Awake() {
  if (!enterExit) enterExit = GetComponentInParent<Vexa_EnterExitCar>();
  self_ = &transform();
  Totals& totals = TotalsOf(*this);
  if (totals.distance < 0) {
    totals.distance = TotalDistancePassed();
    totals.kilometers = static_cast<int>(totals.distance);
  }
}

void Odometer::OnEnable() {
  loadedId_ = carId;
  mDistancePassed = DistancePassed();
  prevPos_ = self_->Position();
}

void Odometer::OnDisable() {
  FollowCarId();
  if (!carId.empty()) SetDistancePassed(mDistancePassed);
  SetTotalDistancePassed(TotalsOf(*this).distance);
}

void Odometer::FollowCarId() {
  // The car's creator names it after the car woke: count on from that car's stored distance.
  if (carId == loadedId_) return;
  loadedId_ = carId;
  mDistancePassed = DistancePassed();
}

void Odometer::FixedUpdate() {
  if (!enterExit || !enterExit->isPlayerIn) return;
  FollowCarId();
  Totals& totals = TotalsOf(*this);
  const engine::Vector3 position = self_->Position();
  const float d = engine::Vector3::Distance(position, prevPos_) / 1000.0f;
  if (std::isfinite(d)) {  // a broken pose must not spoil the sums for good
    mDistancePassed += d;
    totals.distance += d;
  }

  const int whole = static_cast<int>(totals.distance);
  if (whole > totals.kilometers) {
    totals.kilometers = whole;
    SocialInstance* social = SocialInstance::Instance();
    if (social && SocialInstance::Authentificated()) {
      social->IncrementAchievement(SocialConstants::achievement_ar_mileage_10_km, 1, 10);
      social->IncrementAchievement(SocialConstants::achievement_ar_mileage_50_km, 1, 50);
      social->IncrementAchievement(SocialConstants::achievement_ar_mileage_200_km, 1, 200);
      social->IncrementAchievement(SocialConstants::achievement_ar_mileage_1000_km, 1, 1000);
    }
  }
  prevPos_ = position;

  // The step in which game time reaches a multiple of 10 s, counted in whole steps: the
  // remainder of a float time can fall under the step length in two steps running.
  const double step = engine::Time::fixedDeltaTime();
  if (step > 0 && std::llround(engine::Time::time() / step) % std::max(1LL, std::llround(10.0 / step)) == 0) {
    // The car's own distance goes into the record with the total: a save asked for while the
    // car still runs (a scene switch saves before the scene goes) keeps it.
    if (!carId.empty()) SetDistancePassed(mDistancePassed);
    SetTotalDistancePassed(totals.distance);
    // The board keeps thousands of km with two decimals.
    if (SocialInstance* social = SocialInstance::Instance())
      social->ReportScore(SocialConstants::leaderboard_ax_car_mileage, totals.distance / 1000.0f, 2);
  }
}

void Odometer::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("enterExit", enterExit);
  f("carId", carId);
}
