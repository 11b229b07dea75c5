// The saved-game record as text ("save.tz", the cloud copy): any text reads without a crash, and
// a record that reads writes back a text that reads to the same record.
#include "core/game_data.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using drivo::fuzz::Check;
  drivo::fuzz::SetUp();
  const std::string_view text = drivo::fuzz::AsText(data, size);
  GameData record = GameData::FromJson(text);
  std::optional<GameData> direct = engine::JsonUtility::FromJson<GameData>(text);
  Check(!direct || *direct == record, "FromJson reads what the record reader reads");
  const std::string written = GameData::ToJson(record);
  std::optional<GameData> again = engine::JsonUtility::FromJson<GameData>(written);
  Check(again.has_value(), "a written record reads back", written);
  Check(*again == record, "a written record reads back the same", written, GameData::ToJson(*again));
  Check(GameData::ToJson(*again) == written, "a record writes the same text twice", written, GameData::ToJson(*again));
  return 0;
}
