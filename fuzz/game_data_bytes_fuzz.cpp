// The saved-game record as the cloud slot's bytes: any bytes read without a crash (text that is
// not UTF-8 gives the empty record), and what reads writes back bytes that read the same.
#include "core/game_data.h"
#include "engine/text/utf8.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using drivo::fuzz::Check;
  if (size == 0) return 0;  // zero bytes mean "the local record": not an outside input
  drivo::fuzz::SetUp();
  GameData record = GameData::FromBytes({data, size});
  if (!engine::IsValidUtf8(drivo::fuzz::AsText(data, size)))
    Check(record == GameData(), "bytes that are not UTF-8 give the empty record");
  const std::string written = GameData::ToJson(record);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(written.data());
  GameData again = GameData::FromBytes({bytes, written.size()});
  Check(again == record, "written bytes read back the same", written, GameData::ToJson(again));
  return 0;
}
