/*
 * Copies the driver's health to the name plate's bar once per frame. The references are looked up
 * again at each enable, and Update waits until plate, bar and driver are present.
 */
#include "crime_missions/pursuit_ai.h"

#include "engine/widgets/image.h"
#include "missions/race_car_controller.h"
#include "online/profile.h"
#include "online/profile_holder.h"

void PursuitAI::OnEnable() {
  Profile* plate = GetComponentInChildren<Profile>(true);
  profile.Reset(plate ? plate->GetHolder(true, true) : nullptr);
  raceCar.Reset(GetComponent<RaceCarController>());
}

float PursuitAI::HealthFill(int current, int full) {
  // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0.
  return full == 0 ? 0.0f : static_cast<float>(current) / static_cast<float>(full);
}

void PursuitAI::Update() {
  if (!profile || !profile->healthImage || !raceCar) return;
  profile->healthImage->SetFillAmount(HealthFill(raceCar->CurrentHealth(), raceCar->health));
}
