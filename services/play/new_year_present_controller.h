#pragma once
// The New Year season of the city: while the internet time is before the season's end it shows
// the decorations and, once per UTC day, the present (with the Santa trigger). Without an internet
// time everything stays hidden.
#include <cstdint>
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "services/internet_time.h"

class Present;

namespace engine {
class GameObject;
}

class NewYearPresentController final : public engine::Behaviour {
 public:
  static constexpr const char* LastBonusDayID = "new_year_bonus_day";
  /// The season ends at 2022-01-08 00:00 UTC (ticks).
  static constexpr std::int64_t HollidayEnd = GameTimer::UNIX_EPOCH_TICKS + 1641600000LL * 10000000;

  engine::Ref<Present> presentObject;
  /// Shown and hidden together with the present.
  engine::Ref<engine::GameObject> triggerObject;
  /// The decorations.
  std::vector<engine::Ref<engine::GameObject>> newYearContent;
  InternetTime internetTime;

  /// The UTC day number on which the last present was taken (0: never).
  static std::int32_t LastBonusDay();
  static void SetLastBonusDay(std::int32_t day);

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTime();
  void OnPresentTaken();
  void ShowSeason(bool present, bool content);
  int listener_ = -1;
  engine::Ref<Present> listened_;
};
