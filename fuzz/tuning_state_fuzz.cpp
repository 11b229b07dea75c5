// A car's tuning record, from a save or from a peer in a room: any text reads without a crash;
// a record that reads is within its limits and writes back a text that reads to the same record.
#include "car_model/tuning_state.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using drivo::fuzz::Check;
  drivo::fuzz::SetUp();
  std::optional<TuningState> state = TuningState::FromJson(drivo::fuzz::AsText(data, size));
  if (!state) return 0;
  Check(state->textDecals.Count() <= TuningState::TEXT_DECALS_LIMIT, "text decals within their limit");
  Check(state->imageDecals.Count() <= TuningState::IMAGE_DECALS_LIMIT, "image decals within their limit");
  (void)state->AverageTear();
  const std::string written = state->Serialize();
  std::optional<TuningState> again = TuningState::FromJson(written);
  Check(again.has_value(), "a written record reads back", written);
  Check(again->Serialize() == written, "a written record reads back the same", written, again->Serialize());
  Check(state->Clone().Serialize() == written, "a clone is the same record", written);
  return 0;
}
